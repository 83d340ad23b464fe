#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

// The program's pictures are PNG files, decoded with libpng directly (see
// DecodePng): reading them never loads or lists Qt's image plugins, and may
// be done on any thread, before the application object exists. A null
// image when the file is missing or not a PNG file.
QImage DecodePictureFile(const QString& path);

// Pictures decoded ahead of time, for ReadPicture() to hand out once each;
// main thread only.
void KeepDecodedPictures(QHash<QString, QImage> pictures);

// The picture decoded ahead of time for this path, if any (once), else
// DecodePictureFile(path). Main thread only.
QImage ReadPicture(const QString& path);

// The plain (not "@2x") PNG files of a folder, the pictures a window drawn
// at its natural size shows.
QStringList PlainPictures(const QString& folder);

// An icon of a picture file and, on a high-density screen, of its
// "name@2x.png" beside it, as QIcon makes one of a file.
QIcon PictureIcon(const QString& path);

// A picture drawn at its natural size from the top-left corner, never
// stretched, reporting clicks and pointer moves. The source is the resource
// path of a PNG file. The picture is taken on first paint, not at
// construction, to keep start-up short (from ReadPicture(), so possibly
// decoded at start on the start-up thread), and decoded again when the
// screen's pixel ratio changes. On a high-density screen a "name@2x.png"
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
