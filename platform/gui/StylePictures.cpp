#include "platform/gui/StylePictures.h"

#include "platform/gui/Picture.h"

#include <QFileInfo>
#include <QPixmap>
#include <QPixmapCache>
#include <QtGui/private/qhexstring_p.h>
#include <qpa/qplatformpixmap.h>

namespace {

// The frame of a group box.
constexpr const char* GroupBoxFrame = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";

// The key under which QPixmap(fileName) looks a file's picture up in the cache.
QString FilePixmapKey(const QFileInfo& file)
{
    return QLatin1String("qt_pixmap") % file.absoluteFilePath()
        % HexString<uint>(static_cast<uint>(file.lastModified().toSecsSinceEpoch()))
        % HexString<quint64>(static_cast<quint64>(file.size()))
        % HexString<uint>(QPlatformPixmap::PixmapType);
}

} // namespace

QStringList StylePictureFiles()
{
    const QString frame = QString::fromLatin1(GroupBoxFrame);
    return QFileInfo::exists(frame) ? QStringList{frame} : QStringList{};
}

void CacheStylePictures()
{
    const QFileInfo file(QString::fromLatin1(GroupBoxFrame));
    if (!file.exists())
        return;  // another Qt: the style reads its picture itself, as usual
    const QImage image = ReadPicture(file.filePath());
    if (!image.isNull())
        QPixmapCache::insert(FilePixmapKey(file), QPixmap::fromImage(image));
}
