#pragma once

#include "ui_UnidadAcercaDe.h"

#include <QDialog>

// Who publishes the program. Shown modally from the main window's header;
// one instance, hidden between showings.
class TFormAcercaDe : public QDialog, public Ui::TFormAcercaDe {
    Q_OBJECT
public:
    explicit TFormAcercaDe(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool etiquetasAjustadas_ = false;
};

extern TFormAcercaDe* FormAcercaDe;
