/*
 * Paints a rectangle from three stored values and turns mouse moves into a signal. Each setter
 * stores its value and calls update(), which queues a repaint, so several changes in a row can
 * share one paintEvent.
 */
#include "platform/gui/Shape.h"

#include <QMouseEvent>
#include <QPainter>

TShape::TShape(QWidget* parent) : QWidget(parent)
{
    // Moves without a pressed button are reported too.
    setMouseTracking(true);
}

void TShape::setBrushColor(const QColor& color)
{
    brushColor_ = color;
    update();
}

void TShape::setPenColor(const QColor& color)
{
    penColor_ = color;
    update();
}

void TShape::setPenWidth(int width)
{
    penWidth_ = width;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), brushColor_);
    // Zero or a negative width leaves just the fill.
    if (penWidth_ <= 0)
        return;
    // The outline lies inside the shape's rectangle, penWidth pixels thick.
    const int w = width();
    const int h = height();
    const int p = penWidth_;
    painter.fillRect(0, 0, w, p, penColor_);
    painter.fillRect(0, h - p, w, p, penColor_);
    painter.fillRect(0, 0, p, h, penColor_);
    // With a width of 10 and a pen of 2, this covers columns 8 and 9.
    painter.fillRect(w - p, 0, p, h, penColor_);
}

void TShape::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMove(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}
