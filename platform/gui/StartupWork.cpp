#include "platform/gui/StartupWork.h"

#include "platform/gui/Picture.h"

#include <QDir>

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <utility>

TStartupWork::TStartupWork(QStringList pictures) : paths_(std::move(pictures))
{
    try {
        thread_ = std::thread([this] {
            FcInit();
            for (const QString& path : std::as_const(paths_))
                decoded_.insert(path, DecodePictureFile(path));
        });
    } catch (const std::system_error&) {
        // No thread to spare: each is done when first needed.
    }
}

TStartupWork::~TStartupWork()
{
    Wait();
}

void TStartupWork::Wait()
{
    if (!thread_.joinable())
        return;
    thread_.join();
    KeepDecodedPictures(std::move(decoded_));
    decoded_.clear();
}

QStringList PlainPictures(const QString& folder)
{
    QStringList pictures;
    const QDir dir(folder);
    // Matched by hand: a name filter would compile a regular expression,
    // which maps the PCRE library's code for this alone.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        if (name.endsWith(QLatin1String(".png")) && !name.contains(QLatin1Char('@')))
            pictures << dir.filePath(name);
    return pictures;
}
