// Saves a picture of the main window, rendered offscreen, for the docs:
//   ferquil_screenshot [file]   (default docs/screenshot.png)
#include "ui/UnidadAcercaDe.h"
#include "ui/UnidadFerquil.h"

#include "platform/gui/Application.h"

#include <QPixmap>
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
    QCoreApplication::processEvents();
    const bool saved = FormLeyOhm->grab().save(file);
    delete FormLeyOhm;
    if (!saved) {
        QTextStream(stderr) << "Cannot write " << file << '\n';
        return 1;
    }
    return 0;
}
