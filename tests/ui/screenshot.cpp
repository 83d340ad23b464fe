// Saves a picture of the main window, rendered offscreen, for the docs:
//   ferquil_screenshot [file [value...]]   (default docs/screenshot.png)
// Each value is typed into the focused field with real key presses and
// followed by Enter, as a user enters a calculation first. The docs' picture:
//   LANG=es_ES.UTF-8 ferquil_screenshot docs/screenshot.png 25 1.5
#include "ui/UnidadAcercaDe.h"
#include "ui/UnidadFerquil.h"

#include "platform/gui/Application.h"

#include <QPixmap>
#include <QTest>
#include <QTextStream>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString file = arguments.size() > 1 ? arguments.at(1) : QStringLiteral("docs/screenshot.png");

    FormLeyOhm = new TFormLeyOhm;
    FormAcercaDe = new TFormAcercaDe(FormLeyOhm);
    FormLeyOhm->show();
    FormLeyOhm->activateWindow();
    if (!QTest::qWaitForWindowActive(FormLeyOhm)) {
        QTextStream(stderr) << "The window did not become active\n";
        return 1;
    }
    for (const QString& value : arguments.mid(2)) {
        QTest::keyClicks(QApplication::focusWidget(), value);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCoreApplication::processEvents();
    const bool saved = FormLeyOhm->grab().save(file);
    delete FormLeyOhm;
    if (!saved) {
        QTextStream(stderr) << "Cannot write " << file << '\n';
        return 1;
    }
    return 0;
}
