#include "app/ProgramEntry.h"
#include "ProgramInfo.h"

#include "platform/gui/Application.h"
#include "platform/gui/MainWindowShow.h"
#include "platform/gui/StartupWork.h"
#include "platform/rtl/Exceptions.h"

#include <QWidget>

#include <memory>

int EjecutarPrograma(int& argc, char** argv, const TPasosCreacion& pasos)
{
    // Declared in this order so the windows are destroyed before the
    // application object.
    std::unique_ptr<TApplication> application;
    std::unique_ptr<QWidget> principal;
    try {
        // Reads the font configuration while the application connects to
        // the display.
        TStartupWork startupWork;
        application = std::make_unique<TApplication>(argc, argv, &startupWork);
        QApplication::setApplicationVersion(QStringLiteral(FERQUIL_VERSION));
        QGuiApplication::setDesktopFileName(QStringLiteral(FERQUIL_APP_ID));
        principal.reset(pasos.CrearVentanaPrincipal());
        pasos.CrearAcercaDe(principal.get());
        ShowMainWindow(principal.get());
        application->exec();
    } catch (const Exception& e) {
        if (application)
            application->ShowException(e);
    }
    return 0;
}
