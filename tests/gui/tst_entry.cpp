/*
 * Runs the program's whole start-up through EjecutarPrograma, giving it one step that creates the
 * main window and one that creates the About window. Two tests make a step throw and check the
 * error box; the third lets the event loop start, looks at the windows from inside it and closes
 * the program. What is seen during the run is copied into local variables and checked after
 * EjecutarPrograma returns.
 */
#include "app/ProgramEntry.h"
#include "platform/gui/Application.h"
#include "platform/rtl/Exceptions.h"
#include "tests/support/ModalBoxReader.h"
#include "ui/UnidadAcercaDe.h"
#include "ui/UnidadFerquil.h"

#include <QTest>

#include <memory>

namespace {

// Static, since QApplication keeps references to argc and argv for as long as it lives.
int argc = 1;
// Differs from the executable's real name, so the caption expected below shows that the title is
// not taken from here.
char programName[] = "ferquil";
char* argv[] = {programName, nullptr};

// The program's own creation steps.
QWidget* createMainWindow()
{
    // Returned for the start-up and also kept in the global, through which the last test looks at
    // the window.
    return FormLeyOhm = new TFormLeyOhm;
}

void createAboutWindow(QWidget* principal)
{
    FormAcercaDe = new TFormAcercaDe(principal);
}

} // namespace

// Each test runs the whole start-up with its own application object.
class TestEntry : public QObject {
    Q_OBJECT
private slots:
    void failureCreatingTheMainWindowIsReportedAndNoWindowShows();
    void failureCreatingTheAboutWindowIsReportedAndNoWindowShows();
    void startsWithTheMainWindowShownAndTheAboutWindowHidden();
};

void TestEntry::failureCreatingTheMainWindowIsReportedAndNoWindowShows()
{
    // Filled only inside the failing step, when the application object already exists.
    std::unique_ptr<ModalBoxReader> reader;
    std::optional<BoxSeen> seen;
    const int code = EjecutarPrograma(argc, argv, {
        [&]() -> QWidget* {
            reader = std::make_unique<ModalBoxReader>();
            throw Exception("No se pudo crear la ventana");
        },
        [](QWidget*) { QFAIL("the About window must not be created"); },
    });
    // Null if the step never ran; checked before it is used.
    QVERIFY(reader);
    seen = reader->seen();
    reader.reset();
    // A failure that has been reported to the user still ends with code 0.
    QCOMPARE(code, 0);
    QVERIFY(seen.has_value());
    QCOMPARE(seen->text, QStringLiteral("No se pudo crear la ventana."));
    QCOMPARE(seen->caption, QStringLiteral("tst_entry"));  // this program file's name
    QCOMPARE(seen->icon, QMessageBox::Critical);
    QCOMPARE(seen->buttons, 1);
    QCOMPARE(seen->visibleWindows, 0);
}

void TestEntry::failureCreatingTheAboutWindowIsReportedAndNoWindowShows()
{
    std::unique_ptr<ModalBoxReader> reader;
    const int code = EjecutarPrograma(argc, argv, {
        createMainWindow,
        [&](QWidget*) {
            reader = std::make_unique<ModalBoxReader>();
            throw EOverflow();
        },
    });
    const std::optional<BoxSeen> seen = reader->seen();
    reader.reset();
    QCOMPARE(code, 0);
    QVERIFY(seen.has_value());
    QCOMPARE(seen->text, QStringLiteral("Floating point overflow."));
    // The main window had already been created when the second step failed, so it must not be
    // shown until both steps have succeeded.
    QCOMPARE(seen->visibleWindows, 0);
}

void TestEntry::startsWithTheMainWindowShownAndTheAboutWindowHidden()
{
    bool mainShown = false;
    bool aboutHidden = false;
    QString mainTitle;
    QString aboutTitle;
    QList<QSize> iconSizes;
    bool closedByTest = false;
    bool timedOut = false;
    const int code = EjecutarPrograma(argc, argv, {
        createMainWindow,
        [&](QWidget* principal) {
            createAboutWindow(principal);
            // Runs once the loop has started.
            QTimer::singleShot(0, principal, [&] {
                mainShown = FormLeyOhm->isVisible();
                aboutHidden = FormAcercaDe != nullptr && !FormAcercaDe->isVisible();
                mainTitle = FormLeyOhm->windowTitle();
                aboutTitle = FormAcercaDe->windowTitle();
                iconSizes = QApplication::windowIcon().availableSizes();
                // Closing the main window is expected to end the loop and let EjecutarPrograma
                // return.
                closedByTest = FormLeyOhm->close();
            });
            // Should the close not end the loop, fail instead of hanging.
            QTimer::singleShot(10000, QApplication::instance(), [&] {
                timedOut = true;
                QApplication::quit();
            });
        },
    });
    QCOMPARE(code, 0);
    QVERIFY(mainShown);
    QVERIFY(aboutHidden);
    QCOMPARE(mainTitle, QStringLiteral("Ferquil"));
    QCOMPARE(aboutTitle, QStringLiteral("información"));
    QVERIFY2(iconSizes.contains(QSize(32, 32)), "the application icon is the computer picture");
    QVERIFY(closedByTest);
    // Needed besides the exit code, because quit also ends the loop with 0.
    QVERIFY(!timedOut);
}

// Creates no application object: each test gets one from EjecutarPrograma, and Qt allows only one
// at a time.
QTEST_APPLESS_MAIN(TestEntry)

#include "tst_entry.moc"
