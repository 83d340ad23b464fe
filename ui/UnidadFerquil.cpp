#include "ui/UnidadFerquil.h"

#include "ui/UnidadAcercaDe.h"
#include "ui/WindowStyle.h"

#include "core/Materials.h"
#include "core/NumberText.h"
#include "platform/gui/Accessible.h"
#include "platform/gui/Announcement.h"
#include "platform/gui/Application.h"
#include "platform/gui/EventGuard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <array>
#include <string>

TFormLeyOhm* FormLeyOhm = nullptr;

namespace {

constexpr char Escape = 27;
constexpr char Enter = 13;

// The progress bar's position and the text beside it always change together.
constexpr std::array<const char*, 3> TextosProgreso = {"0%", "50%", "100%"};
constexpr int ProgresoListo = 0;
constexpr int ProgresoPrimerValor = 1;
constexpr int ProgresoResultado = 2;

// What a screen reader calls the two entry fields in each mode: the quantity
// each one holds, as the labels beside them say with their units.
struct TNombresCampos {
    const char* Campo1;
    const char* Campo2;
    const char* Resultado;
};
constexpr std::array<TNombresCampos, 3> NombresCampos = {{
    {"Longitud", "Sección", "Resistencia"},     // mdLongitudSeccion
    {"Resistencia", "Sección", "Longitud"},     // mdResistenciaSeccion
    {"Longitud", "Resistencia", "Sección"},     // mdLongitudResistencia
}};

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
    // The substituted face is wider than the one the window was drawn with:
    // a mode caption widens rather than lose its last letters.
    for (QRadioButton* boton : {RadioButton1, RadioButton2, RadioButton3})
        boton->resize(std::max(boton->width(), boton->sizeHint().width()), boton->height());
    // Typed text is the user's own: no inline completion, no new list entries.
    ComboBox1->setCompleter(nullptr);
    // The mode buttons lie inside the group's frame without being its
    // children, so a reader learns the group they belong to from them.
    for (QRadioButton* boton : {RadioButton1, RadioButton2, RadioButton3})
        boton->setAccessibleDescription(RadioGroup1->title());
    ColocarFocoRadios();
    NombrarCampos(ModoActual());
    Edit1->setFocus();

    bindEvents();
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
    connect(ComboBox1, &QComboBox::editTextChanged, this, [this] {
        textoMaterialCambiado_ = true;
        QTimer::singleShot(0, this, [this] { textoMaterialCambiado_ = false; });
        RunGuarded([this] { ComboBox1Change(); });
    });
    // Picking the entry already shown changes no text, yet it is a choice too.
    connect(ComboBox1, &QComboBox::activated, this, [this] {
        if (!textoMaterialCambiado_)
            RunGuarded([this] { ComboBox1Change(); });
    });
    connect(Image1, &TPicture::clicked, this, Guarded(this, &TFormLeyOhm::Image1Click));
    connect(Image1, &TPicture::mouseMove, this, Guarded(this, &TFormLeyOhm::Image1MouseMove));
    connect(Shape2, &TShape::mouseMove, this, Guarded(this, &TFormLeyOhm::Shape2MouseMove));
    // The information picture takes no focus: from the keyboard, F1 opens
    // the About window, with no tab stop added.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            Guarded(this, &TFormLeyOhm::Image1Click));

    // Tab reaches only the checked one of the three radio buttons.
    for (QRadioButton* boton : {RadioButton1, RadioButton2, RadioButton3}) {
        connect(boton, &QRadioButton::toggled, this, &TFormLeyOhm::ColocarFocoRadios);
        boton->installEventFilter(this);
    }
}

bool TFormLeyOhm::eventFilter(QObject* watched, QEvent* event)
{
    // The arrow keys move the choice among the mode buttons as the desktop
    // does: the focus moves first and the button is checked after, so that the
    // mode handler decides where the focus ends up. (Qt would check first and
    // move the focus afterwards, undoing the handler's move to Edit1.)
    const std::array<QRadioButton*, 3> botones = {RadioButton1, RadioButton2, RadioButton3};
    const auto boton = std::find(botones.begin(), botones.end(), watched);
    if (boton != botones.end() && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<const QKeyEvent*>(event);
        std::ptrdiff_t paso = 0;
        if (tecla->modifiers() == Qt::NoModifier || tecla->modifiers() == Qt::KeypadModifier) {
            if (tecla->key() == Qt::Key_Down || tecla->key() == Qt::Key_Right)
                paso = 1;
            else if (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Left)
                paso = 2;
        }
        if (paso != 0) {
            QRadioButton* siguiente = botones[static_cast<std::size_t>((boton - botones.begin() + paso) % 3)];
            siguiente->setFocus(Qt::TabFocusReason);
            siguiente->setChecked(true);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormLeyOhm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        CentreOnDesktop(this);
    QWidget::showEvent(event);
}

TModoDatos TFormLeyOhm::ModoActual() const
{
    if (RadioButton1->isChecked())
        return mdLongitudSeccion;
    if (RadioButton2->isChecked())
        return mdResistenciaSeccion;
    return mdLongitudResistencia;
}

void TFormLeyOhm::ColocarFocoRadios()
{
    for (QRadioButton* boton : {RadioButton1, RadioButton2, RadioButton3})
        boton->setFocusPolicy(boton->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TFormLeyOhm::NombrarCampos(TModoDatos modo)
{
    const TNombresCampos& nombres = NombresCampos.at(static_cast<std::size_t>(modo));
    Edit1->setAccessibleName(QString::fromUtf8(nombres.Campo1));
    Edit2->setAccessibleName(QString::fromUtf8(nombres.Campo2));
}

void TFormLeyOhm::PonerProgreso(int posicion)
{
    ProgressBar1->setValue(posicion);
    SetLabelText(LabelBar, QString::fromLatin1(TextosProgreso.at(static_cast<std::size_t>(posicion))));
}

void TFormLeyOhm::FormCreate()
{
    Formula1->show();
    Formula2->hide();
    Formula3->hide();
    // Copper, the material box's design text.
    estado_.Resistividad = TablaMateriales[0].Resistividad;
}

bool TFormLeyOhm::AceptarValor(TKeyEdit* campo, char Key, double& dato, std::string_view unidad)
{
    if (Key == Escape) {
        close();
        return false;
    }
    if (Key != Enter)
        return false;
    const double valor = LeerNumero(Bytes(campo->text()));
    if (!(valor > 0)) {
        campo->setText(QString());
        Anunciar(QString::fromUtf8("Valor no válido"));
        return false;
    }
    dato = valor;
    campo->setText(Texto(TextoGeneral(dato, Ajustes())) + Texto(unidad));
    return true;
}

void TFormLeyOhm::Edit1KeyPress(char Key)
{
    if (!AceptarValor(Edit1, Key, estado_.Dato1, TextosModo(ModoActual()).Unidad1))
        return;
    PonerProgreso(ProgresoPrimerValor);
    Edit2->setFocus();
}

void TFormLeyOhm::Edit2KeyPress(char Key)
{
    if (!AceptarValor(Edit2, Key, estado_.Dato2, TextosModo(ModoActual()).Unidad2))
        return;
    SetLabelText(LabelResultado, Texto(CalcularResultado(estado_, ModoActual(), Ajustes())));
    PonerProgreso(ProgresoResultado);
    const char* magnitud = NombresCampos.at(static_cast<std::size_t>(ModoActual())).Resultado;
    EnfocarAnunciando(BNuevosDatos, QString::fromUtf8(magnitud) + QLatin1String(": ") + LabelResultado->text());
}

void TFormLeyOhm::ElegirModo(const QRadioButton* boton, TModoDatos modo)
{
    if (!boton->isChecked())
        return;
    // The focus moves before the fields are emptied: news of a field's text
    // that reaches a reader ahead of its focus news silences the move.
    EnfocarAnunciando(Edit1, boton->text());
    const TTextosModo& textos = TextosModo(modo);
    SetLabelText(Label1, Texto(textos.Etiqueta1));
    SetLabelText(Label2, Texto(textos.Etiqueta2));
    SetLabelText(Label3, Texto(textos.Etiqueta3));
    NombrarCampos(modo);
    SetLabelText(LabelResultado, QString());
    Edit1->setText(QString());
    Edit2->setText(QString());
    PonerProgreso(ProgresoListo);
    Formula1->setVisible(textos.Formula == 1);
    Formula2->setVisible(textos.Formula == 2);
    Formula3->setVisible(textos.Formula == 3);
}

void TFormLeyOhm::RadioButton1Click()
{
    ElegirModo(RadioButton1, mdLongitudSeccion);
}

void TFormLeyOhm::RadioButton2Click()
{
    ElegirModo(RadioButton2, mdResistenciaSeccion);
}

void TFormLeyOhm::RadioButton3Click()
{
    ElegirModo(RadioButton3, mdLongitudResistencia);
}

void TFormLeyOhm::BNuevosDatosClick()
{
    // Focus first, as when a mode is chosen.
    Edit1->setFocus();
    Edit1->setText(QString());
    Edit2->setText(QString());
    SetLabelText(LabelResultado, QString());
    PonerProgreso(ProgresoListo);
}

void TFormLeyOhm::BSalirClick()
{
    close();
}

void TFormLeyOhm::ComboBox1Change()
{
    SeleccionarMaterial(Bytes(ComboBox1->currentText()), estado_.Resistividad);
    SetLabelText(LabelResistividad, Texto(TextoGeneral(estado_.Resistividad, Ajustes())));
    const double conductividad = 1.0 / estado_.Resistividad;
    SetLabelText(LabelConductividad, Texto(TextoMagnitud(conductividad, Ajustes())));
    EnfocarAnunciando(Edit1, ComboBox1->currentText() + QLatin1String(": resistividad ") + LabelResistividad->text()
                                 + QLatin1String(", conductividad ") + LabelConductividad->text());
}

void TFormLeyOhm::EnfocarAnunciando(QWidget* destino, const QString& texto)
{
    FocusAnnouncing(destino, texto);
}

void TFormLeyOhm::Anunciar(const QString& texto)
{
    Announce(this, texto);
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
