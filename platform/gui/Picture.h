#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture drawn at its natural size from the top-left corner, never
// stretched, reporting clicks and pointer moves. The source is a resource
// path; an icon file gives its image of iconSize (32 by default). The file is
// decoded on first paint, not at construction, to keep start-up short, and
// again when the screen's pixel ratio changes. On a high-density screen a
// "name@2x.ext" beside the file is drawn instead, at the same size.
class TPicture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)
    Q_PROPERTY(int iconSize READ iconSize WRITE setIconSize)
public:
    explicit TPicture(QWidget* parent = nullptr);

    QString source() const { return source_; }
    void setSource(const QString& source);
    int iconSize() const { return iconSize_; }
    void setIconSize(int size);

    // The decoded picture (decodes it if not yet done); null when missing.
    const QPixmap& pixmap() const;

    // Whether a click does something, i.e. someone listens to clicked().
    bool isClickable() const;

signals:
    void clicked();
    void mouseMove(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString source_;
    int iconSize_ = 32;
    mutable QPixmap pixmap_;
    mutable qreal decodedRatio_ = 0;  // 0: not decoded yet
    bool pressed_ = false;
};
