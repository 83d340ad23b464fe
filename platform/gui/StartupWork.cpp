#include "platform/gui/StartupWork.h"

#include "platform/gui/FontConfiguration.h"
#include "platform/gui/Picture.h"

#include <system_error>
#include <utility>

TStartupWork::TStartupWork(QStringList pictures) : paths_(std::move(pictures))
{
    try {
        thread_ = std::thread([this] {
            LoadFontConfiguration();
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
