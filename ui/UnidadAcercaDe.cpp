#include "ui/UnidadAcercaDe.h"

#include "ui/WindowStyle.h"

#include <QKeyEvent>
#include <QShowEvent>

TFormAcercaDe* FormAcercaDe = nullptr;

TFormAcercaDe::TFormAcercaDe(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | FixedWindowButtons);
    UsePixelFonts(this);
    // The labels are fitted to their text when the window first shows: it
    // starts hidden, and measuring its text would load a font the main
    // window does not use.
}

void TFormAcercaDe::keyPressEvent(QKeyEvent* event)
{
    // The window has no keys of its own: it closes from its title bar only,
    // where a dialog would otherwise close on Escape.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormAcercaDe::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        if (!etiquetasAjustadas_) {
            FitLabelsToText(this);
            etiquetasAjustadas_ = true;
        }
        CentreOnDesktop(this);
    }
    QDialog::showEvent(event);
}
