// The pictures the program loads are PNG files made from the pictures the
// windows were designed with (icons and JPEG pictures, kept beside these
// tests). Run once as is and once with QT_SCALE_FACTOR=2: at either density
// every picture, and the window icon, has the same pixels, transparency
// included, as the designed file decoded the way the windows decoded it; and
// reading them loads no image plugin.
#include "tests/ui/WindowFixture.h"

#include "platform/gui/Picture.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QTemporaryFile>
#include <QTest>

#include <memory>

namespace {

QImage Comparable(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The position of the first pixel that differs, for the failure message.
QString FirstDifference(const QImage& shown, const QImage& designed)
{
    if (shown.size() != designed.size())
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(shown.width()).arg(shown.height()).arg(designed.width()).arg(designed.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != designed.pixel(x, y))
                return QStringLiteral("pixel %1,%2: %3 against %4")
                    .arg(x).arg(y).arg(shown.pixel(x, y), 8, 16).arg(designed.pixel(x, y), 8, 16);
    return QString();
}

// The image plugins mapped into this process.
QStringList LoadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (path.contains(QLatin1String("/imageformats/")) && !plugins.contains(path))
            plugins << path;
    }
    return plugins;
}

// The plain (not "@2x") pictures of the windows.
QStringList PlainPictures()
{
    QStringList pictures;
    const QDir dir(QStringLiteral(":/pictures"));
    for (const QString& name : dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        if (!name.contains(QLatin1Char('@')))
            pictures << dir.filePath(name);
    return pictures;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    // First: the tests after it load the designed files through the plugins.
    void picturesLoadNoImagePlugin();
    void pictureHasTheDesignedPixels_data();
    void pictureHasTheDesignedPixels();
    void windowIconHasTheDesignedPixels();
    void damagedPictureReadsAsNothing();
};

void TestPictures::picturesLoadNoImagePlugin()
{
    // Every picture the windows draw, and the window icon. (Qt's own style
    // may read pictures of its own through the plugins.)
    const QStringList pictures = PlainPictures();
    QCOMPARE(pictures.size(), 8);
    for (const QString& file : pictures) {
        TPicture picture;
        picture.setSource(file);
        QVERIFY2(!picture.pixmap().isNull(), qPrintable(file));
        QVERIFY2(!PictureIcon(file).pixmap(QSize(32, 32)).isNull(), qPrintable(file));
    }
    const QStringList plugins = LoadedImagePlugins();
    QVERIFY2(plugins.isEmpty(), qPrintable(plugins.join(QLatin1String(", "))));
}

void TestPictures::pictureHasTheDesignedPixels_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("designed");  // the picture as designed, in its format
    QTest::addColumn<int>("iconEdge");      // the size shown of an icon; 0: not an icon
    QTest::newRow("logo") << "logo" << "jpg" << 0;
    QTest::newRow("formula1") << "formula1" << "jpg" << 0;
    QTest::newRow("formula2") << "formula2" << "jpg" << 0;
    QTest::newRow("formula3") << "formula3" << "jpg" << 0;
    QTest::newRow("conductividad") << "conductividad" << "jpg" << 0;
    QTest::newRow("information") << "information" << "ico" << 32;
    QTest::newRow("enter") << "enter" << "ico" << 32;
}

void TestPictures::pictureHasTheDesignedPixels()
{
    if (!TestsCanReadTheDesignPictures)
        QSKIP(DesignPicturesUnreadableHere);
    QFETCH(QString, stem);
    QFETCH(QString, designed);
    QFETCH(int, iconEdge);
    TPicture picture;
    picture.setSource(QStringLiteral(":/pictures/%1.png").arg(stem));
    const qreal ratio = picture.devicePixelRatioF();
    const int scale = qRound(ratio);

    // As the windows drew it: an icon's image of the shown size at the
    // screen's ratio, or the JPEG picture made for the ratio.
    QImage want;
    if (iconEdge > 0) {
        want = QIcon(QStringLiteral(":/pictures/%1.%2").arg(stem, designed))
                   .pixmap(QSize(iconEdge, iconEdge), ratio).toImage();
    } else {
        const QString suffix = scale > 1 ? QStringLiteral("@%1x").arg(scale) : QString();
        want = QImageReader(QStringLiteral(":/pictures/%1%2.%3").arg(stem, suffix, designed)).read();
    }
    QVERIFY(!want.isNull());
    const QImage shown = picture.pixmap().toImage();
    QVERIFY(!shown.isNull());
    const QString difference = FirstDifference(Comparable(shown), Comparable(want));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPictures::windowIconHasTheDesignedPixels()
{
    if (!TestsCanReadTheDesignPictures)
        QSKIP(DesignPicturesUnreadableHere);
    const QIcon shown = PictureIcon(QStringLiteral(":/pictures/computer.png"));
    const QIcon designed(QStringLiteral(":/pictures/computer.ico"));
    // The title bar's size and the desktop's larger ones, at both densities.
    for (const int edge : {16, 32, 48, 64}) {
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage have = shown.pixmap(QSize(edge, edge), ratio).toImage();
            const QImage want = designed.pixmap(QSize(edge, edge), ratio).toImage();
            const QString difference = FirstDifference(Comparable(have), Comparable(want));
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QStringLiteral("%1 px at %2: %3").arg(edge).arg(ratio).arg(difference)));
        }
    }
}

void TestPictures::damagedPictureReadsAsNothing()
{
    QFile file(QStringLiteral(":/pictures/logo.png"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    QByteArray wrongData = whole;
    wrongData[wrongData.size() / 2] = static_cast<char>(wrongData[wrongData.size() / 2] ^ 0x55);
    // Bytes no PNG reader takes, and a JPEG picture in a file named .png.
    QFile jpeg(QStringLiteral(":/pictures/logo.jpg"));
    QVERIFY(jpeg.open(QIODevice::ReadOnly));
    for (const QByteArray& bytes : {QByteArray(), whole.left(8), whole.left(whole.size() / 2), wrongData,
                                    QByteArray("not a picture"), jpeg.readAll()}) {
        QTemporaryFile damaged(QDir::tempPath() + QStringLiteral("/damaged-XXXXXX.png"));
        QVERIFY(damaged.open());
        damaged.write(bytes);
        damaged.close();
        QVERIFY(ReadPicture(damaged.fileName()).isNull());
    }
    QVERIFY(ReadPicture(QStringLiteral(":/pictures/missing.png")).isNull());
}

std::unique_ptr<QObject> MakePicturesTest()
{
    return std::make_unique<TestPictures>();
}

#include "tst_pictures.moc"
