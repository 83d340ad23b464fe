#include "platform/gui/Picture.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

TPicture::TPicture(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void TPicture::setSource(const QString& source)
{
    source_ = source;
    decoded_ = false;
    pixmap_ = QPixmap();
    update();
}

void TPicture::setIconSize(int size)
{
    iconSize_ = size;
    decoded_ = false;
    update();
}

const QPixmap& TPicture::pixmap() const
{
    if (!decoded_) {
        decoded_ = true;
        if (source_.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive)) {
            // An icon file holds several sizes: take the one asked for, at
            // the screen's pixel ratio.
            pixmap_ = QIcon(source_).pixmap(QSize(iconSize_, iconSize_), devicePixelRatioF());
        } else {
            pixmap_ = QPixmap(source_);
        }
    }
    return pixmap_;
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
