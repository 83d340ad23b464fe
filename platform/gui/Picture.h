#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

// Reads one of the program's pictures, a PNG file, with Qt's own PNG reader.
// The format is named and never guessed: a guessing reader would offer the
// file to every image plugin first, loading each of them. A null image when
// the file is missing or damaged.
QImage ReadPicture(const QString& path);

// An icon of a picture file and, on a high-density screen, of its
// "name@2x.png" beside it, as QIcon makes one of a file.
QIcon PictureIcon(const QString& path);

// A picture drawn at its natural size from the top-left corner, never
// stretched, reporting clicks and pointer moves. The source is the resource
// path of a PNG file. The picture is read on first paint, not at
// construction, to keep start-up short, and read again when the screen's
// pixel ratio changes. On a high-density screen a "name@2x.png"
// beside the file is drawn instead, at the same size.
class TPicture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)
public:
    explicit TPicture(QWidget* parent = nullptr);

    QString source() const { return source_; }
    void setSource(const QString& source);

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
    mutable QPixmap pixmap_;
    mutable qreal decodedRatio_ = 0;  // 0: not decoded yet
    bool pressed_ = false;
};
