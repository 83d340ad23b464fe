#include "platform/gui/Picture.h"

#include "platform/gui/PngDecoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QResource>

#include <cmath>

namespace {

// The high-density variant of a picture file drawn for a pixel ratio: the
// nearest "name@Nx.ext" at or below the ratio rounded up, as Qt looks up
// icons; the file itself when there is none.
QString VariantFor(const QString& path, qreal ratio, int& scale)
{
    scale = 1;
    const QFileInfo file(path);
    for (int n = static_cast<int>(std::ceil(ratio)); n >= 2; --n) {
        const QString variant = file.path() + QLatin1Char('/') + file.completeBaseName()
            + QStringLiteral("@%1x.").arg(n) + file.suffix();
        if (QFileInfo::exists(variant)) {
            scale = n;
            return variant;
        }
    }
    return path;
}

QHash<QString, QImage>& KeptPictures()
{
    static QHash<QString, QImage> kept;
    return kept;
}

} // namespace

void KeepDecodedPictures(QHash<QString, QImage> pictures)
{
    KeptPictures().insert(pictures);
}

QImage ReadPicture(const QString& path)
{
    const QImage kept = KeptPictures().take(path);
    return kept.isNull() ? DecodePictureFile(path) : kept;
}

QImage DecodePictureFile(const QString& path)
{
    // A picture stored in the program's resources uncompressed is decoded
    // where it lies; anything else is read into memory first.
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return DecodePng(QByteArrayView(resource.data(), resource.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return DecodePng(file.readAll());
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

QIcon PictureIcon(const QString& path)
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(ReadPicture(path)));
    // As QIcon does for a file: the variant for the screens' density, if any.
    int scale = 1;
    const QString variant = VariantFor(path, qApp->devicePixelRatio(), scale);
    if (scale > 1) {
        // The high-density image stands for the plain one's size.
        QPixmap pixmap = QPixmap::fromImage(ReadPicture(variant));
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

TPicture::TPicture(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void TPicture::setSource(const QString& source)
{
    source_ = source;
    decodedRatio_ = 0;
    pixmap_ = QPixmap();
    update();
}

const QPixmap& TPicture::pixmap() const
{
    const qreal ratio = devicePixelRatioF();
    if (decodedRatio_ != ratio) {
        decodedRatio_ = ratio;
        int scale = 1;
        const QString file = ratio > 1 ? VariantFor(source_, ratio, scale) : source_;
        if (file != source_)
            KeptPictures().remove(source_);  // decoded for a plain screen, unused here
        pixmap_ = QPixmap::fromImage(ReadPicture(file));
        // Drawn at the size of the plain file, whatever the variant.
        pixmap_.setDevicePixelRatio(scale);
    }
    return pixmap_;
}

bool TPicture::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TPicture::clicked));
}

void TPicture::paintEvent(QPaintEvent*)
{
    if (pixmap().isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap_);
}

void TPicture::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TPicture::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
    else
        QWidget::mouseReleaseEvent(event);
}

void TPicture::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMove(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}
