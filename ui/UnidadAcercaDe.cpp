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
    FitLabelsToText(this);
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
    if (!event->spontaneous())
        CentreOnDesktop(this);
    QDialog::showEvent(event);
}
