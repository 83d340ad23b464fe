// The main window on a screen of any pixel density: run once as is and once
// with QT_SCALE_FACTOR=2. The window keeps its size in logical pixels and is
// drawn with as many device pixels as the scale asks; every picture comes
// from the file made for that density, pixel for pixel, and text grows with
// the window.
#include "tests/ui/WindowFixture.h"

#include "platform/gui/Picture.h"

#include <QImageReader>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

int Scale()
{
    return static_cast<int>(std::lround(FormLeyOhm->devicePixelRatioF()));
}

// The picture file made for the scale: "name@2x.ext" at 2, the file itself at 1.
QString FileFor(const QString& file, int scale)
{
    if (scale == 1)
        return QStringLiteral(":/pictures/") + file;
    const int dot = int(file.lastIndexOf('.'));
    return QStringLiteral(":/pictures/%1@%2x%3").arg(file.left(dot)).arg(scale).arg(file.mid(dot));
}

// The image of the given size in a file; an icon file holds several.
QImage ImageOfSize(const QString& path, int edge)
{
    QImageReader reader(path);
    if (edge == 0)
        return reader.read();
    do {
        const QImage image = reader.read();
        if (image.width() == edge && image.height() == edge)
            return image;
    } while (reader.jumpToNextImage());
    return QImage();
}

// Pixels of the picture that are opaque and differ on screen.
int Mismatches(const QImage& shot, QPoint at, const QImage& picture)
{
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb want = picture.pixel(x, y);
            if (qAlpha(want) != 255)
                continue;  // the window shows through an icon's transparent parts
            if (shot.pixel(at.x() + x, at.y() + y) != want)
                ++wrong;
        }
    }
    return wrong;
}

// The box of the pixels in area that differ from the background.
QRect Ink(const QImage& image, const QRect& area, QColor background)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int d = qAbs(c.red() - background.red()) + qAbs(c.green() - background.green())
                + qAbs(c.blue() - background.blue());
            if (d > 96)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT
private slots:
    void init() { CreateWindows(); }
    void cleanup() { DestroyWindowsCheckingNoStrayModal(); }

    void windowScalesAsAWhole();
    void picturesComeFromTheFileForTheScale_data();
    void picturesComeFromTheFileForTheScale();
    void textGrowsWithTheScale_data();
    void textGrowsWithTheScale();
};

void TestHighDpi::windowScalesAsAWhole()
{
    // The scale asked for from outside is the one in force.
    const int asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR") : 1;
    QCOMPARE(Scale(), asked);
    QCOMPARE(FormLeyOhm->size(), QSize(385, 479));
    QCOMPARE(FormLeyOhm->Formula1->geometry(), QRect(216, 160, 73, 41));
    const QImage shot = FormLeyOhm->grab().toImage();
    QCOMPARE(shot.size(), QSize(385, 479) * asked);
    // The header band's outline and fill land on the scaled places.
    QCOMPARE(shot.pixelColor(8 * asked, 8 * asked), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(12 * asked, 50 * asked), QColor(clBackground));
}

void TestHighDpi::picturesComeFromTheFileForTheScale_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("iconEdge");  // 0: not an icon
    QTest::addColumn<QString>("mode");
    QTest::newRow("Formula1") << "Formula1" << "formula1.jpg" << 0 << "RadioButton1";
    QTest::newRow("Formula2") << "Formula2" << "formula2.jpg" << 0 << "RadioButton2";
    QTest::newRow("Formula3") << "Formula3" << "formula3.jpg" << 0 << "RadioButton3";
    QTest::newRow("Image6 conductivity") << "Image6" << "conductividad.jpg" << 0 << "RadioButton1";
    QTest::newRow("Image3 logo") << "Image3" << "logo.jpg" << 0 << "RadioButton1";
    QTest::newRow("Image1 information icon") << "Image1" << "information.ico" << 32 << "RadioButton1";
    QTest::newRow("Image2 Enter icon") << "Image2" << "enter.ico" << 32 << "RadioButton1";
    QTest::newRow("Image4 Enter icon") << "Image4" << "enter.ico" << 32 << "RadioButton1";
    QTest::newRow("Image5 Enter icon") << "Image5" << "enter.ico" << 32 << "RadioButton1";
}

void TestHighDpi::picturesComeFromTheFileForTheScale()
{
    if (!TestsCanReadTheDesignPictures)
        QSKIP(DesignPicturesUnreadableHere);
    QFETCH(QString, picture);
    QFETCH(QString, file);
    QFETCH(int, iconEdge);
    QFETCH(QString, mode);
    auto* button = FormLeyOhm->findChild<QRadioButton*>(mode);
    if (!button->isChecked())
        Click(button);
    const TPicture* shown = FormLeyOhm->findChild<TPicture*>(picture);
    QVERIFY(shown && shown->isVisible());

    const int scale = Scale();
    const QImage plain = ImageOfSize(FileFor(file, 1), iconEdge);
    const QImage want = ImageOfSize(FileFor(file, scale), iconEdge * scale);
    QVERIFY(!plain.isNull());
    QVERIFY(!want.isNull());
    QCOMPARE(want.size(), plain.size() * scale);
    if (scale > 1) {
        // The variant is drawn anew, not the plain picture enlarged, so the
        // comparison below tells the two apart.
        const QImage enlarged = plain.scaled(want.size()).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(Mismatches(enlarged, QPoint(0, 0), want.convertToFormat(QImage::Format_ARGB32)) > 0);
    }

    const QImage shot = FormLeyOhm->grab().toImage();
    const QPoint at = shown->pos() * scale;
    QVERIFY(QRect(QPoint(0, 0), shot.size()).contains(QRect(at, want.size())));
    QCOMPARE(Mismatches(shot, at, want), 0);
    // Drawn at the picture's natural size in logical pixels.
    QCOMPARE(shown->pixmap().deviceIndependentSize().toSize(), plain.size());
}

void TestHighDpi::textGrowsWithTheScale_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("Label14 title") << "Label14";
    QTest::newRow("Label3 large") << "Label3";
    QTest::newRow("Label5 window font") << "Label5";
}

void TestHighDpi::textGrowsWithTheScale()
{
    QFETCH(QString, label);
    const QLabel* shown = FormLeyOhm->findChild<QLabel*>(label);
    QVERIFY(shown);
    const int scale = Scale();
    const QColor background = shown->palette().color(shown->backgroundRole());

    // The same text drawn one device pixel per logical pixel.
    QImage plain(shown->size(), QImage::Format_ARGB32);
    plain.fill(background);
    {
        QPainter painter(&plain);
        painter.setFont(shown->font());
        painter.setPen(shown->palette().color(QPalette::WindowText));
        painter.drawText(plain.rect(), int(shown->alignment()), shown->text());
    }
    const QRect plainInk = Ink(plain, plain.rect(), background);
    QVERIFY(plainInk.height() >= 6);

    const QImage shot = FormLeyOhm->grab().toImage();
    const QRect ink = Ink(shot, QRect(shown->pos() * scale, shown->size() * scale), background);
    // Glyphs are hinted for their size, so allow a pixel or two either way.
    const QString sizes = QStringLiteral("%1x%2 on screen, %3x%4 at one pixel per pixel")
                              .arg(ink.width()).arg(ink.height()).arg(plainInk.width()).arg(plainInk.height());
    QVERIFY2(qAbs(ink.height() - scale * plainInk.height()) <= 2 * scale, qPrintable(sizes));
    QVERIFY2(qAbs(ink.width() - scale * plainInk.width()) <= 3 * scale, qPrintable(sizes));
}

std::unique_ptr<QObject> MakeHighDpiTest()
{
    return std::make_unique<TestHighDpi>();
}

#include "tst_hidpi.moc"
