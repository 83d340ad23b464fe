#include "platform/gui/Picture.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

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

} // namespace

QImage ReadPicture(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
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
