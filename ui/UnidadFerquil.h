#pragma once

#include "ui_UnidadFerquil.h"

#include "core/DataEntry.h"

#include <QRgb>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QButtonGroup;

// The desktop colour of the classic Windows scheme: the header band's fill.
// Qt's palette has no role for the desktop, so the program names it here.
constexpr QRgb clBackground = qRgb(0x00, 0x80, 0x80);

// The program's one working window: the two entry fields, the mode choice,
// the material box, the result and the progress of the data entry.
class TFormLeyOhm : public QWidget, public Ui::TFormLeyOhm {
    Q_OBJECT
public:
    explicit TFormLeyOhm(QWidget* parent = nullptr);

    const TEstadoCalculo& Estado() const { return entrada_.Estado(); }

    void FormCreate();
    void Edit1KeyPress(char Key);
    void Edit2KeyPress(char Key);
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void BNuevosDatosClick();
    void BSalirClick();
    void ComboBox1Change();
    void Image1Click();
    void Image1MouseMove();
    void Shape2MouseMove();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void bindEvents();
    // Draws the data entry's state, setting only what differs from what is
    // on show, then does what the action does once; a calculation's failure
    // is raised last, for the error box.
    void Dibujar(const TEfectos& efectos);
    void DibujarCampos(const TVista& vista, const TEfectos& efectos);
    void ElegirModo(QAbstractButton* boton);
    void ColocarFocoRadios();
    void MoverFoco(TFoco destino, const QString& anuncio);

    // The three mode buttons, each with its mode as id.
    QButtonGroup* modos_ = nullptr;
    TEntradaDatos entrada_;
    // The state as last drawn; none before the first drawing.
    std::optional<TVista> dibujada_;
};

extern TFormLeyOhm* FormLeyOhm;
