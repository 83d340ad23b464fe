// The window keeps its style whatever the desktop asks for. CTest runs this
// group with QT_STYLE_OVERRIDE=windows, which would otherwise give every
// window Qt's "windows" style: the program sets Fusion itself, so its window
// is drawn exactly as Fusion draws it, while its colours still follow the
// palette the desktop hands over.
#include "tests/ui/WindowFixture.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

QImage Shot()
{
    return FormLeyOhm->grab().toImage();
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

// The window drawn with a new instance of the style for the whole
// application; Fusion is back afterwards.
QImage ShotWithStyle(const QString& style)
{
    QStyle* drawing = QStyleFactory::create(style);
    if (!drawing)
        return {};
    QApplication::setStyle(drawing);
    const QImage shot = Shot();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return shot;
}

} // namespace

class TestStyle : public QObject {
    Q_OBJECT
private slots:
    void init() { CreateWindows(); }
    void cleanup() { DestroyWindowsCheckingNoStrayModal(); }

    void windowIsDrawnAsFusionDrawsItWhateverTheDesktopAsks();
    void coloursFollowADarkDesktopPalette();
    void progressBarKeepsItsFillWhileAnotherWindowIsActive_data();
    void progressBarKeepsItsFillWhileAnotherWindowIsActive();
};

void TestStyle::windowIsDrawnAsFusionDrawsItWhateverTheDesktopAsks()
{
    QCOMPARE(qgetenv("QT_STYLE_OVERRIDE"), QByteArray("windows"));
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    // A result on show, the focus on a button.
    EnterValue(QStringLiteral("25"));
    EnterValue(QStringLiteral("1.5"));
    const QImage shown = Shot();
    const QImage fusion = ShotWithStyle(QStringLiteral("Fusion"));
    const QImage windows = ShotWithStyle(QStringLiteral("Windows"));
    QCOMPARE(DifferingPixels(shown, fusion), 0);
    // The comparison sees a change of style: the group frame, the fields,
    // the box and the progress bar would all change.
    QVERIFY(!windows.isNull());
    QVERIFY2(DifferingPixels(shown, windows) > 1000, qPrintable(QString::number(DifferingPixels(shown, windows))));
}

void TestStyle::coloursFollowADarkDesktopPalette()
{
    const QPalette before = QApplication::palette();
    // A dark palette as a desktop's theme (qt6ct's "darker", Adwaita:dark)
    // hands it to the application before any window exists.
    QPalette dark(QColor(0x20, 0x20, 0x20), QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    DestroyWindows();
    QApplication::setPalette(dark);
    CreateWindows();
    const QImage shot = Shot();
    DestroyWindows();
    QApplication::setPalette(before);
    CreateWindows();

    // clBtnFace: the window's background, right of the header band.
    QCOMPARE(shot.pixelColor(381, 95), dark.color(QPalette::Window));
    // clWindowText: "Estado Introducción de datos:" is drawn light on dark.
    const QRect label = FormLeyOhm->Label4->geometry();
    int light = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x)
            light += qGray(shot.pixel(x, y)) > 0xC0;
    QVERIFY2(light > 20, qPrintable(QString::number(light)));
}

void TestStyle::progressBarKeepsItsFillWhileAnotherWindowIsActive_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("filledPercent");
    QTest::newRow("one value") << QStringList{QStringLiteral("25")} << 50;
    QTest::newRow("a result") << QStringList{QStringLiteral("25"), QStringLiteral("1.5")} << 100;
}

// Windows gives inactive windows a highlight colour equal to their
// background, the colour the bar's fill is drawn in: the bar must look the
// same while the About window is open as before.
void TestStyle::progressBarKeepsItsFillWhileAnotherWindowIsActive()
{
    QFETCH(QStringList, values);
    QFETCH(int, filledPercent);
    const QPalette before = QApplication::palette();
    QPalette desktop = before;
    desktop.setColor(QPalette::Active, QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
    desktop.setColor(QPalette::Inactive, QPalette::Highlight, desktop.color(QPalette::Inactive, QPalette::Window));
    DestroyWindows();
    QApplication::setPalette(desktop);
    CreateWindows();

    for (const QString& value : values)
        EnterValue(value);
    const TFormLeyOhm* f = FormLeyOhm;
    const QImage active = f->ProgressBar1->grab().toImage();
    QImage inactive;
    bool mainWindowInactive = false;
    ModalWindowWatcher watcher([&](QWidget* window) {
        mainWindowInactive = !f->isActiveWindow();
        inactive = f->ProgressBar1->grab().toImage();
        window->close();
    });
    Click(f->Image1);
    const bool seen = watcher.seen();
    DestroyWindows();
    QApplication::setPalette(before);
    CreateWindows();

    QVERIFY2(seen, "the About window did not show");
    QVERIFY(mainWindowInactive);
    // The fill reaches as far across as the entry has come, in a colour
    // that stands out from the window's background.
    const QColor background = desktop.color(QPalette::Active, QPalette::Window);
    const int middle = active.height() / 2;
    int filled = 0;
    for (int x = 0; x < active.width(); ++x)
        filled += qAbs(qGray(active.pixel(x, middle)) - qGray(background.rgb())) > 40;
    QVERIFY2(qAbs(filled * 100 / active.width() - filledPercent) <= 3,
             qPrintable(QStringLiteral("%1 of %2 pixels filled").arg(filled).arg(active.width())));
    QCOMPARE(inactive.size(), active.size());
    QCOMPARE(DifferingPixels(inactive, active), 0);
}

std::unique_ptr<QObject> MakeStyleTest()
{
    return std::make_unique<TestStyle>();
}

#include "tst_style.moc"
