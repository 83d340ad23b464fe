#pragma once

#include "ui_UnidadFerquil.h"

#include "core/Calculation.h"
#include "core/Modes.h"

#include <QRgb>
#include <QWidget>

#include <string_view>

class QRadioButton;

// The desktop colour of the classic Windows scheme: the header band's fill.
// Qt's palette has no role for the desktop, so the program names it here.
constexpr QRgb clBackground = qRgb(0x00, 0x80, 0x80);

// The program's one working window: the two entry fields, the mode choice,
// the material box, the result and the progress of the data entry.
class TFormLeyOhm : public QWidget, public Ui::TFormLeyOhm {
    Q_OBJECT
public:
    explicit TFormLeyOhm(QWidget* parent = nullptr);

    TModoDatos ModoActual() const;
    const TEstadoCalculo& Estado() const { return estado_; }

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindEvents();
    // What both entry fields do with a key: Escape closes the window; Enter
    // stores a value above 0 in dato and writes it back with its unit, or
    // empties the field. True when a value was accepted.
    bool AceptarValor(TKeyEdit* campo, char Key, double& dato, std::string_view unidad);
    void ElegirModo(const QRadioButton* boton, TModoDatos modo);
    void PonerProgreso(int posicion);
    // The entry fields' names for screen readers follow the mode's labels.
    void NombrarCampos(TModoDatos modo);
    void ColocarFocoRadios();
    // What a screen reader is told after an action, with nothing shown: the
    // text is spoken with the control the focus moves to, or, where the
    // focus stays, on its own.
    void EnfocarAnunciando(QWidget* destino, const QString& texto);
    void Anunciar(const QString& texto);

    TEstadoCalculo estado_;
    // A pick from the list whose text is already shown changes no text;
    // this tells such a pick apart from one that did.
    bool textoMaterialCambiado_ = false;
};

extern TFormLeyOhm* FormLeyOhm;
