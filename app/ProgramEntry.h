#pragma once

#include <functional>

class QWidget;

// The two window-creation steps of start-up: the program passes the real
// windows, tests their own. The first returns the main window, which the
// entry then owns; the About window is its child.
struct TPasosCreacion {
    std::function<QWidget*()> CrearVentanaPrincipal;
    std::function<void(QWidget* principal)> CrearAcercaDe;
};

// Initialises the application object, creates the main window then the
// About window, shows the main window and runs the loop until it closes.
// An Exception from these steps is reported in the error box and no window
// is shown. Returns 0 always.
int EjecutarPrograma(int& argc, char** argv, const TPasosCreacion& pasos);
