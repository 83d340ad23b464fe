/*
 * Declares a widget whose two colours and outline width are Qt properties, so they can also be set
 * by name through the meta-object system; painting reads them afresh each time.
 */
#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with an outline, reporting pointer moves over it.
class TShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
    Q_PROPERTY(int penWidth READ penWidth WRITE setPenWidth)
public:
    explicit TShape(QWidget* parent = nullptr);

    QColor brushColor() const { return brushColor_; }
    void setBrushColor(const QColor& color);
    QColor penColor() const { return penColor_; }
    void setPenColor(const QColor& color);
    int penWidth() const { return penWidth_; }
    void setPenWidth(int width);

signals:
    // The position is relative to the widget's top left corner, rounded to whole pixels.
    void mouseMove(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QColor brushColor_ = Qt::white;
    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
};
