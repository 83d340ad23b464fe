#include "ui/UnidadFerquil.h"

#include "ui/CopiaResultado.h"
#include "ui/UnidadAcercaDe.h"
#include "ui/WindowStyle.h"

#include "core/Materials.h"
#include "platform/gui/Accessible.h"
#include "platform/gui/Announcement.h"
#include "platform/gui/Application.h"
#include "platform/gui/EventGuard.h"
#include "platform/gui/RadioArrows.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

TFormLeyOhm* FormLeyOhm = nullptr;

namespace {

QString Texto(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

std::string Bytes(const QString& texto)
{
    return texto.toUtf8().toStdString();
}

const TFormatSettings& Ajustes()
{
    return Application->FormatSettings();
}

} // namespace

TFormLeyOhm::TFormLeyOhm(QWidget* parent) : QWidget(parent)
{
    InstallAccessibleInterfaces();
    setupUi(this);
    setWindowFlags(Qt::Window | FixedWindowButtons);
    UsePixelFonts(this);
    FitLabelsToText(this);

    Shape2->setBrushColor(QColor(clBackground));
    for (QLabel* etiqueta : {Label14, LabelAcercaDe}) {
        QPalette paleta = etiqueta->palette();
        paleta.setColor(QPalette::Window, QColor(clBackground));
        etiqueta->setPalette(paleta);
        etiqueta->setAutoFillBackground(true);
    }
    modos_ = new QButtonGroup(this);
    modos_->addButton(RadioButton1, mdLongitudSeccion);
    modos_->addButton(RadioButton2, mdResistenciaSeccion);
    modos_->addButton(RadioButton3, mdLongitudResistencia);
    // The installed look-alike is wider than the face the window was drawn in:
    // a mode caption widens rather than lose its last letters.
    for (QAbstractButton* boton : modos_->buttons())
        boton->resize(std::max(boton->width(), boton->sizeHint().width()), boton->height());
    for (const TMaterial& material : TablaMateriales)
        ComboBox1->addItem(Texto(material.Nombre));
    // Typed text is the user's own: no inline completion, no new list entries.
    ComboBox1->setCompleter(nullptr);
    // The mode buttons lie inside the group's frame without being its
    // children, so a reader learns the group they belong to from them.
    for (QAbstractButton* boton : modos_->buttons())
        boton->setAccessibleDescription(RadioGroup1->title());
    ColocarFocoRadios();

    bindEvents();
    new TCopiaResultado(this, LabelResultado, entrada_);  // a child: the window owns it
    // Not guarded: a failure here is a failure to create the window, which
    // the program entry reports.
    FormCreate();
}

void TFormLeyOhm::bindEvents()
{
    connect(Edit1, &TKeyEdit::keyPress, this, Guarded(this, &TFormLeyOhm::Edit1KeyPress));
    connect(Edit2, &TKeyEdit::keyPress, this, Guarded(this, &TFormLeyOhm::Edit2KeyPress));
    connect(RadioButton1, &QRadioButton::toggled, this, Guarded(this, &TFormLeyOhm::RadioButton1Click));
    connect(RadioButton2, &QRadioButton::toggled, this, Guarded(this, &TFormLeyOhm::RadioButton2Click));
    connect(RadioButton3, &QRadioButton::toggled, this, Guarded(this, &TFormLeyOhm::RadioButton3Click));
    connect(BNuevosDatos, &QPushButton::clicked, this, Guarded(this, &TFormLeyOhm::BNuevosDatosClick));
    connect(BSalir, &QPushButton::clicked, this, Guarded(this, &TFormLeyOhm::BSalirClick));
    // The material box changes by the user's edits of its text and by picks
    // from its list, the entry already shown included; a pick sets the
    // text itself, so it is no edit.
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, Guarded(this, &TFormLeyOhm::ComboBox1Change));
    connect(ComboBox1, &QComboBox::activated, this, Guarded(this, &TFormLeyOhm::ComboBox1Change));
    connect(Image1, &TPicture::clicked, this, Guarded(this, &TFormLeyOhm::Image1Click));
    connect(Image1, &TPicture::mouseMove, this, Guarded(this, &TFormLeyOhm::Image1MouseMove));
    connect(Shape2, &TShape::mouseMove, this, Guarded(this, &TFormLeyOhm::Shape2MouseMove));
    // The information picture takes no focus: from the keyboard, F1 opens
    // the About window, with no tab stop added.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            Guarded(this, &TFormLeyOhm::Image1Click));

    // Tab reaches only the checked one of the mode buttons; the arrow keys
    // move the choice among them, leaving the focus where the mode handler
    // puts it.
    for (QAbstractButton* boton : modos_->buttons())
        connect(boton, &QAbstractButton::toggled, this, &TFormLeyOhm::ColocarFocoRadios);
    new TRadioArrows(modos_);  // a child of the group
}

void TFormLeyOhm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        CentreOnDesktop(this);
    QWidget::showEvent(event);
}

void TFormLeyOhm::ColocarFocoRadios()
{
    for (QAbstractButton* boton : modos_->buttons())
        boton->setFocusPolicy(boton->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TFormLeyOhm::Dibujar(const TEfectos& efectos)
{
    const TVista& vista = entrada_.Vista();
    // Whether a part differs from the state last drawn; every part does on
    // the first drawing. An empty optional keeps the design's text.
    const auto cambia = [&](const auto TVista::*parte) { return !dibujada_ || (*dibujada_).*parte != vista.*parte; };
    // The mode buttons and the material box are the user's to change too:
    // they are compared with what they show.
    if (modos_->checkedId() != vista.Modo) {
        // Shows the mode without choosing it again.
        QAbstractButton* boton = modos_->button(vista.Modo);
        const QSignalBlocker callado(boton);
        boton->setChecked(true);
        ColocarFocoRadios();
    }
    // A text typed or pasted that names a material makes its entry the
    // list's current one, before the focus leaves the box: the box would
    // otherwise do so itself as it loses the focus, and report that as one
    // more pick.
    const int fila = static_cast<int>(vista.Material);
    if (ComboBox1->currentIndex() != fila && ComboBox1->currentText() == ComboBox1->itemText(fila)) {
        const QSignalBlocker callado(ComboBox1);
        ComboBox1->setCurrentIndex(fila);
    }
    if (cambia(&TVista::Etiquetas) && vista.Etiquetas) {
        SetLabelText(Label1, Texto(vista.Etiquetas->Etiqueta1));
        SetLabelText(Label2, Texto(vista.Etiquetas->Etiqueta2));
        SetLabelText(Label3, Texto(vista.Etiquetas->Etiqueta3));
    }
    if (cambia(&TVista::NombresCampos)) {
        Edit1->setAccessibleName(Texto(vista.NombresCampos.Campo1));
        Edit2->setAccessibleName(Texto(vista.NombresCampos.Campo2));
    }
    if (cambia(&TVista::Resultado) && vista.Resultado)
        SetLabelText(LabelResultado, Texto(*vista.Resultado));
    DibujarCampos(vista, efectos);
    if (cambia(&TVista::Progreso) && vista.Progreso) {
        ProgressBar1->setValue(vista.Progreso->Posicion);
        SetLabelText(LabelBar, Texto(vista.Progreso->Texto));
    }
    if (cambia(&TVista::Formula)) {
        const std::array<TPicture*, NumeroModos> formulas = {Formula1, Formula2, Formula3};
        for (std::size_t i = 0; i < formulas.size(); ++i)
            formulas[i]->setVisible(static_cast<int>(i) + 1 == vista.Formula);
    }
    if (cambia(&TVista::Resistividad))
        SetLabelText(LabelResistividad, Texto(vista.Resistividad));
    if (cambia(&TVista::Conductividad))
        SetLabelText(LabelConductividad, Texto(vista.Conductividad));
    dibujada_ = vista;
    if (efectos.Cerrar)
        close();
    if (efectos.Fallo)
        std::rethrow_exception(efectos.Fallo);
}

// The user types in the fields too: each is written when the action says
// so, and the focus moves between their writes.
void TFormLeyOhm::DibujarCampos(const TVista& vista, const TEfectos& efectos)
{
    // A field's new text reaches a screen reader as news of its caret, and
    // such news for a field ahead of its focus news makes the reader pass
    // over the focus news. So the field that has the focus takes its text
    // before the focus moves, and the others after.
    const std::array<std::pair<TKeyEdit*, const std::string*>, 2> textos = {
        {{efectos.EscribeCampo1 ? Edit1 : nullptr, &vista.Texto1},
         {efectos.EscribeCampo2 ? Edit2 : nullptr, &vista.Texto2}}};
    QWidget* const foco = focusWidget();
    for (const auto& [campo, texto] : textos)
        if (campo && campo == foco)
            campo->setText(Texto(*texto));
    MoverFoco(efectos.Foco, Texto(efectos.Anuncio));
    for (const auto& [campo, texto] : textos)
        if (campo && campo != foco)
            campo->setText(Texto(*texto));
}

void TFormLeyOhm::MoverFoco(TFoco destino, const QString& anuncio)
{
    // A screen reader speaks the announcement with the control the focus
    // moves to; where the focus stays, on its own. Nothing is shown.
    switch (destino) {
    case foSinCambio:
        Announce(this, anuncio);
        break;
    case foEdit1:
        FocusAnnouncing(Edit1, anuncio);
        break;
    case foEdit2:
        FocusAnnouncing(Edit2, anuncio);
        break;
    case foNuevosDatos:
        FocusAnnouncing(BNuevosDatos, anuncio);
        break;
    }
}

void TFormLeyOhm::FormCreate()
{
    Dibujar(entrada_.Iniciar(Ajustes()));
}

void TFormLeyOhm::Edit1KeyPress(char Key)
{
    Dibujar(entrada_.Tecla(caEdit1, Key, Bytes(Edit1->text()), Ajustes()));
}

void TFormLeyOhm::Edit2KeyPress(char Key)
{
    Dibujar(entrada_.Tecla(caEdit2, Key, Bytes(Edit2->text()), Ajustes()));
}

void TFormLeyOhm::ElegirModo(QAbstractButton* boton)
{
    if (boton->isChecked())
        Dibujar(entrada_.ElegirModo(static_cast<TModoDatos>(modos_->id(boton))));
}

void TFormLeyOhm::RadioButton1Click()
{
    ElegirModo(RadioButton1);
}

void TFormLeyOhm::RadioButton2Click()
{
    ElegirModo(RadioButton2);
}

void TFormLeyOhm::RadioButton3Click()
{
    ElegirModo(RadioButton3);
}

void TFormLeyOhm::BNuevosDatosClick()
{
    Dibujar(entrada_.NuevosDatos());
}

void TFormLeyOhm::BSalirClick()
{
    close();
}

void TFormLeyOhm::ComboBox1Change()
{
    Dibujar(entrada_.Material(Bytes(ComboBox1->currentText()), Ajustes()));
}

void TFormLeyOhm::Image1Click()
{
    FormAcercaDe->exec();
}

void TFormLeyOhm::Image1MouseMove()
{
    SetFontColour(LabelAcercaDe, QGuiApplication::palette().color(QPalette::ToolTipBase));
}

void TFormLeyOhm::Shape2MouseMove()
{
    SetFontColour(LabelAcercaDe, Qt::black);
}
