// The data entry driven as the window drives it: each row is what the user
// does, one action after another, and then everything the window shows.
#include "core/DataEntry.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

const TFormatSettings kComma{',', '.'};
const TFormatSettings kPoint{'.', ','};

// The three quantity labels, joined with " / ", and the fields' names for a
// screen reader, joined likewise. Written with escapes so that a source read
// in the wrong encoding shows.
const char* const kEtiquetasDiseno =
    "Longitud(L) [m]: / Secci\xC3\xB3n(S) [mm2]: / Resistencia(R) [Ohms.]:";
const char* const kEtiquetasLS = "Longitud(L) [m]: / Secci\xC3\xB3n(S) [mm2]: / Resistencia(R) [Ohms]:";
const char* const kEtiquetasRS = "Resistencia(R) [Ohms]: / Secci\xC3\xB3n(S) [mm2]: / Longitud(L) [m]:";
const char* const kEtiquetasLR = "Longitud(L) [m]: / Resistencia(R) [Ohms]: / Secci\xC3\xB3n(S) [mm2]:";
const char* const kNombresLS = "Longitud, metros / Secci\xC3\xB3n, mil\xC3\xADmetros cuadrados";
const char* const kNombresRS = "Resistencia, ohmios / Secci\xC3\xB3n, mil\xC3\xADmetros cuadrados";
const char* const kNombresLR = "Longitud, metros / Resistencia, ohmios";

// Everything the user sees and hears, and the values the entry keeps.
// The defaults are the window just opened under a "," locale.
struct Vista {
    std::string Edit1{};
    std::string Edit2{};
    std::string Resultado = "[]";
    std::string Barra = "[]";
    int Progreso = 0;
    TFoco Foco = foEdit1;
    std::string Etiquetas = kEtiquetasDiseno;
    std::string Nombres = kNombresLS;
    int Formula = 1;
    std::string Resistividad = "0,01786";
    std::string Conductividad = "55,99";
    bool Cerrada = false;
    std::string Anuncio{};
    std::string Error{};  // the error box of the last action
    double Dato1 = 0;
    double Dato2 = 0;
    // What the entry holds as the result on show, and its mode.
    std::string ResultadoEntrada{};
    TModoDatos Modo = mdLongitudSeccion;
    bool operator==(const Vista&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Vista& v)
{
    return os << "Edit1 \"" << v.Edit1 << "\", Edit2 \"" << v.Edit2 << "\", result \"" << v.Resultado
              << "\", bar " << v.Progreso << " \"" << v.Barra << "\", focus " << v.Foco << ", labels \""
              << v.Etiquetas << "\", names \"" << v.Nombres << "\", formula " << v.Formula
              << ", material \"" << v.Resistividad << "\" \"" << v.Conductividad << "\", closed "
              << v.Cerrada << ", said \"" << v.Anuncio << "\", error \"" << v.Error << "\", Dato1 "
              << v.Dato1 << ", Dato2 " << v.Dato2 << ", entry's result \"" << v.ResultadoEntrada
              << "\", mode " << v.Modo;
}

// One thing the user does.
struct Accion {
    enum Tipo { Teclear, Intro, IntroSobreLoMostrado, Esc, Modo, Nuevos, Material, Separadores };
    Tipo Que;
    TCampo Campo = caEdit1;
    std::string Texto{};  // typed, or the material box's text
    TModoDatos ModoElegido = mdLongitudSeccion;
    TFormatSettings Ajustes{};
};

// Types the text into the field, replacing what it showed, key by key.
Accion Teclea(TCampo campo, std::string texto) { return {Accion::Teclear, campo, std::move(texto)}; }
// Types the text, replacing what the field showed, then Enter.
Accion Entra(TCampo campo, std::string texto) { return {Accion::Intro, campo, std::move(texto)}; }
// Enter on whatever the field shows.
Accion IntroOtraVez(TCampo campo) { return {Accion::IntroSobreLoMostrado, campo}; }
Accion Escape(TCampo campo) { return {Accion::Esc, campo}; }
Accion Elige(TModoDatos modo) { return {Accion::Modo, caEdit1, {}, modo}; }
Accion NuevosDatos() { return {Accion::Nuevos}; }
Accion Material(std::string texto) { return {Accion::Material, caEdit1, std::move(texto)}; }
Accion Separadores(TFormatSettings ajustes) { return {Accion::Separadores, caEdit1, {}, {}, ajustes}; }

// The window around the entry: the controls as they show, the checked mode
// and the user's separators, changed by what the entry answers.
class Ventana {
public:
    explicit Ventana(const TFormatSettings& ajustes) : ajustes_(ajustes)
    {
        vista_.Resistividad.clear();
        vista_.Conductividad.clear();
        vista_.Nombres.clear();
        vista_.Formula = 0;
        vista_.Foco = foSinCambio;
        Aplicar(entrada_.Iniciar(ajustes_));
    }

    void Hacer(const Accion& accion)
    {
        vista_.Error.clear();
        switch (accion.Que) {
        case Accion::Teclear:
            Campo(accion.Campo).clear();
            for (const char c : accion.Texto)
                Tecla(accion.Campo, c);
            break;
        case Accion::Intro:
            Campo(accion.Campo) = accion.Texto;
            Tecla(accion.Campo, 13);
            break;
        case Accion::IntroSobreLoMostrado:
            Tecla(accion.Campo, 13);
            break;
        case Accion::Esc:
            Tecla(accion.Campo, 27);
            break;
        case Accion::Modo:
            Aplicar(entrada_.ElegirModo(accion.ModoElegido));
            break;
        case Accion::Nuevos:
            Aplicar(entrada_.NuevosDatos());
            break;
        case Accion::Material:
            Aplicar(entrada_.Material(accion.Texto, ajustes_));
            break;
        case Accion::Separadores:
            ajustes_ = accion.Ajustes;
            break;
        }
    }

    Vista Mostrada() const
    {
        Vista v = vista_;
        v.Dato1 = entrada_.Estado().Dato1;
        v.Dato2 = entrada_.Estado().Dato2;
        v.ResultadoEntrada = entrada_.Resultado();
        v.Modo = entrada_.Modo();
        return v;
    }

private:
    std::string& Campo(TCampo campo) { return campo == caEdit1 ? vista_.Edit1 : vista_.Edit2; }

    // The handler sees the text before the key; the field takes a
    // printable key afterwards.
    void Tecla(TCampo campo, char key)
    {
        Aplicar(entrada_.Tecla(campo, key, Campo(campo), ajustes_));
        if (static_cast<unsigned char>(key) >= ' ')
            Campo(campo) += key;
    }

    void Aplicar(const TRespuesta& r)
    {
        if (r.Texto1)
            vista_.Edit1 = *r.Texto1;
        if (r.Texto2)
            vista_.Edit2 = *r.Texto2;
        if (r.Resultado)
            vista_.Resultado = *r.Resultado;
        if (r.Progreso) {
            vista_.Progreso = r.Progreso->Posicion;
            vista_.Barra = r.Progreso->Texto;
        }
        if (r.Formula)
            vista_.Formula = *r.Formula;
        if (r.Etiquetas) {
            vista_.Etiquetas = std::string(r.Etiquetas->Etiqueta1) + " / " + std::string(r.Etiquetas->Etiqueta2)
                + " / " + std::string(r.Etiquetas->Etiqueta3);
        }
        if (r.NombresCampos)
            vista_.Nombres = std::string(r.NombresCampos->Campo1) + " / " + std::string(r.NombresCampos->Campo2);
        if (r.Resistividad)
            vista_.Resistividad = *r.Resistividad;
        if (r.Conductividad)
            vista_.Conductividad = *r.Conductividad;
        if (r.Foco != foSinCambio)
            vista_.Foco = r.Foco;
        vista_.Cerrada = vista_.Cerrada || r.Cerrar;
        vista_.Anuncio = r.Anuncio;
        if (r.Fallo) {
            try {
                std::rethrow_exception(r.Fallo);
            } catch (const Exception& e) {
                vista_.Error = e.Message();
            }
        }
    }

    TEntradaDatos entrada_;
    TFormatSettings ajustes_;
    Vista vista_;
};

struct Caso {
    std::string Name;
    TFormatSettings Ajustes;
    std::vector<Accion> Acciones;
    Vista Esperada;
};

void PrintTo(const Caso& caso, std::ostream* os)
{
    *os << caso.Name;
}

class EntradaDatosTest : public testing::TestWithParam<Caso> {};

TEST_P(EntradaDatosTest, ShowsWhatTheActionsLeadTo)
{
    Ventana ventana(GetParam().Ajustes);
    for (const Accion& accion : GetParam().Acciones)
        ventana.Hacer(accion);
    EXPECT_EQ(ventana.Mostrada(), GetParam().Esperada);
}

// 25 m and 1.5 mm² of copper: the calculation most rows start from.
const std::vector<Accion> kTipico = {Entra(caEdit1, "25"), Entra(caEdit2, "1.5")};

std::vector<Accion> TrasTipico(std::vector<Accion> mas)
{
    std::vector<Accion> acciones = kTipico;
    acciones.insert(acciones.end(), mas.begin(), mas.end());
    return acciones;
}

// What the typical calculation shows under a "." locale.
Vista TipicaBajoPunto()
{
    return {.Edit1 = "25 m", .Edit2 = "1.5 mm2", .Resultado = "0.30 Ohms", .Barra = "100%", .Progreso = 2,
            .Foco = foNuevosDatos, .Resistividad = "0.01786", .Conductividad = "55.99",
            .Anuncio = "Resistencia: 0.30 Ohms", .Dato1 = 25, .Dato2 = 1.5, .ResultadoEntrada = "0.30 Ohms"};
}

// What the typical calculation shows under a "," locale.
Vista Tipica()
{
    return {.Edit1 = "25 m", .Edit2 = "1,5 mm2", .Resultado = "0,30 Ohms", .Barra = "100%", .Progreso = 2,
            .Foco = foNuevosDatos, .Anuncio = "Resistencia: 0,30 Ohms", .Dato1 = 25, .Dato2 = 1.5, .ResultadoEntrada = "0,30 Ohms"};
}

std::vector<Caso> Flujo()
{
    return {
        {"StartUnderComma", kComma, {}, {.Foco = foEdit1}},
        // Under a "." locale the window opens with the same texts a pick of copper writes.
        {"StartUnderPoint", kPoint, {}, {.Resistividad = "0.01786", .Conductividad = "55.99"}},
        {"TypingChangesNothingElse", kComma, {Teclea(caEdit1, "25")}, {.Edit1 = "25"}},
        {"FirstValue", kComma, {Entra(caEdit1, "25")},
         {.Edit1 = "25 m", .Barra = "50%", .Progreso = 1, .Foco = foEdit2, .Dato1 = 25}},
        {"TypicalCalculation", kComma, kTipico, Tipica()},
        {"TypicalCalculationUnderPoint", kPoint, kTipico, TipicaBajoPunto()},
        // The user types numbers as the window writes them.
        {"TypicalCalculationWithADecimalComma", kComma, {Entra(caEdit1, "25"), Entra(caEdit2, "1,5")}, Tipica()},
        {"NewDataClearsTheFields", kComma, TrasTipico({NuevosDatos()}),
         {.Edit1 = "", .Edit2 = "", .Resultado = "", .Barra = "0%", .Dato1 = 25, .Dato2 = 1.5}},
        {"DecimalCommaWithAUnit", kComma, {Entra(caEdit1, "2,5 m")},
         {.Edit1 = "2,5 m", .Barra = "50%", .Progreso = 1, .Foco = foEdit2, .Dato1 = 2.5}},
        {"EnterAgainInTheFirstFieldWithAResultOnShow", kComma, TrasTipico({IntroOtraVez(caEdit1)}),
         {.Edit1 = "25 m", .Edit2 = "1,5 mm2", .Resultado = "0,30 Ohms", .Barra = "50%", .Progreso = 1,
          .Foco = foEdit2, .Dato1 = 25, .Dato2 = 1.5, .ResultadoEntrada = "0,30 Ohms"}},
        {"SecondValueFirstComputesWithZero", kComma, {Entra(caEdit2, "4")},
         {.Edit2 = "4 mm2", .Resultado = "0,00E+00 Ohms", .Barra = "100%", .Progreso = 2,
          .Foco = foNuevosDatos, .Anuncio = "Resistencia: 0,00E+00 Ohms", .Dato2 = 4, .ResultadoEntrada = "0,00E+00 Ohms"}},
        {"RejectedFirstValueKeepsTheEarlierOne", kComma,
         {Entra(caEdit1, "10"), Entra(caEdit1, "-4"), Entra(caEdit2, "2")},
         {.Edit2 = "2 mm2", .Resultado = "0,09 Ohms", .Barra = "100%", .Progreso = 2, .Foco = foNuevosDatos,
          .Anuncio = "Resistencia: 0,09 Ohms", .Dato1 = 10, .Dato2 = 2, .ResultadoEntrada = "0,09 Ohms"}},
        {"EscapeInTheFirstFieldCloses", kComma, {Teclea(caEdit1, "12"), Escape(caEdit1)},
         {.Edit1 = "12", .Cerrada = true}},
        {"EscapeInTheSecondFieldCloses", kComma, {Teclea(caEdit2, "3"), Escape(caEdit2)},
         {.Edit2 = "3", .Cerrada = true}},
        {"LongPasteIsReadLikeAnyText", kComma,
         {Entra(caEdit1, std::string(1 << 20, '7')), Entra(caEdit2, std::string(1 << 20, 'x'))},
         {.Edit1 = "INF m", .Barra = "50%", .Progreso = 1, .Foco = foEdit2, .Anuncio = "Valor no v\xC3\xA1lido",
          .Dato1 = std::numeric_limits<double>::infinity()}},
    };
}

// Enter on the program's own echo keeps the value it was written from, to
// the last bit; anything else is read by the typing rules.
std::vector<Caso> Ecos()
{
    // More digits than an echo shows: read back, the echo would be another number.
    const char* const largo = "0.1234567890123456789";
    const double valorLargo = 0.1234567890123456789;
    const double valorEco = 0.123456789012346;  // what the echo shows of it
    return {
        {"EchoOfTheSecondValueUnderComma", kComma, TrasTipico({IntroOtraVez(caEdit2)}), Tipica()},
        {"EchoOfTheSecondValueUnderPoint", kPoint, TrasTipico({IntroOtraVez(caEdit2)}),
         {.Edit1 = "25 m", .Edit2 = "1.5 mm2", .Resultado = "0.30 Ohms", .Barra = "100%", .Progreso = 2,
          .Foco = foNuevosDatos, .Resistividad = "0.01786", .Conductividad = "55.99",
          .Anuncio = "Resistencia: 0.30 Ohms", .Dato1 = 25, .Dato2 = 1.5, .ResultadoEntrada = "0.30 Ohms"}},
        {"EchoKeepsEveryBitUnderComma", kComma, {Entra(caEdit1, largo), IntroOtraVez(caEdit1)},
         {.Edit1 = "0,123456789012346 m", .Barra = "50%", .Progreso = 1, .Foco = foEdit2, .Dato1 = valorLargo}},
        {"EchoKeepsEveryBitUnderPoint", kPoint, {Entra(caEdit1, largo), IntroOtraVez(caEdit1)},
         {.Edit1 = "0.123456789012346 m", .Barra = "50%", .Progreso = 1, .Foco = foEdit2,
          .Resistividad = "0.01786", .Conductividad = "55.99", .Dato1 = valorLargo}},
        {"EchoOfTheSecondFieldKeepsEveryBit", kPoint, {Entra(caEdit2, "1e-7"), Entra(caEdit1, largo),
                                                      IntroOtraVez(caEdit1), IntroOtraVez(caEdit2)},
         {.Edit1 = "0.123456789012346 m", .Edit2 = "1E-7 mm2", .Resultado = "22,049.40 Ohms", .Barra = "100%",
          .Progreso = 2, .Foco = foNuevosDatos, .Resistividad = "0.01786", .Conductividad = "55.99",
          .Anuncio = "Resistencia: 22,049.40 Ohms", .Dato1 = valorLargo, .Dato2 = 1e-7, .ResultadoEntrada = "22,049.40 Ohms"}},
        // The echo written under "," is written afresh under the new separators.
        {"EchoAfterTheSeparatorsChanged", kComma, TrasTipico({Separadores(kPoint), IntroOtraVez(caEdit2)}),
         {.Edit1 = "25 m", .Edit2 = "1.5 mm2", .Resultado = "0.30 Ohms", .Barra = "100%", .Progreso = 2,
          .Foco = foNuevosDatos, .Anuncio = "Resistencia: 0.30 Ohms", .Dato1 = 25, .Dato2 = 1.5, .ResultadoEntrada = "0.30 Ohms"}},
        // An echo the user edited, or typed again, is read as typed: the
        // value has the echo's digits only.
        {"EditedEchoIsReadAsTyped", kComma, {Entra(caEdit1, largo), Entra(caEdit1, "0,123456789012346 mm")},
         {.Edit1 = "0,123456789012346 m", .Barra = "50%", .Progreso = 1, .Foco = foEdit2, .Dato1 = valorEco}},
        {"EchoTypedAfterARefusalIsReadAsTyped", kComma,
         {Entra(caEdit1, largo), Entra(caEdit1, "abc"), Entra(caEdit1, "0,123456789012346 m")},
         {.Edit1 = "0,123456789012346 m", .Barra = "50%", .Progreso = 1, .Foco = foEdit2, .Dato1 = valorEco}},
        {"EchoIsForgottenOnNewData", kComma,
         {Entra(caEdit1, largo), NuevosDatos(), Entra(caEdit1, "0,123456789012346 m")},
         {.Edit1 = "0,123456789012346 m", .Edit2 = "", .Resultado = "", .Barra = "50%", .Progreso = 1,
          .Foco = foEdit2, .Dato1 = valorEco}},
        {"EnterOnTheEmptiedFieldIsRefused", kComma, {Entra(caEdit1, "25"), NuevosDatos(), IntroOtraVez(caEdit1)},
         {.Edit1 = "", .Edit2 = "", .Resultado = "", .Barra = "0%", .Anuncio = "Valor no v\xC3\xA1lido",
          .Dato1 = 25}},
        {"EchoIsForgottenOnAModeChange", kComma,
         {Entra(caEdit1, largo), Elige(mdLongitudResistencia), Entra(caEdit1, "0,123456789012346 m")},
         {.Edit1 = "0,123456789012346 m", .Edit2 = "", .Resultado = "", .Barra = "50%", .Progreso = 1,
          .Foco = foEdit2, .Etiquetas = kEtiquetasLR, .Nombres = kNombresLR, .Formula = 3, .Dato1 = valorEco,
          .Modo = mdLongitudResistencia}},
    };
}

// Values that are not above zero empty their own field and change nothing else.
std::vector<Caso> Rechazos()
{
    const std::pair<const char*, const char*> textos[] = {
        {"Zero", "0"}, {"Negative", "-3"},     {"Letters", "abc"}, {"Empty", ""},
        {"NaN", "+NAN"}, {"MinusInfinity", "-INF"}, {"Point", "."}, {"Hexadecimal", "0x10"},
    };
    std::vector<Caso> casos;
    // A comma the number cannot take would leave another number: "1,500"
    // is not 1 under a "." locale, nor "1.234,5" 1.234 under a "," one.
    const std::tuple<const char*, TFormatSettings, const char*> comas[] = {
        {"CommaThenDigitsUnderPoint", kPoint, "1,500"}, {"DecimalCommaUnderPoint", kPoint, "1,5 mm2"},
        {"CommaAfterAPointUnderComma", kComma, "1.234,5"}, {"TwoCommasUnderComma", kComma, "1,,5"},
        {"SecondCommaUnderComma", kComma, "1,5,3"},
    };
    for (const auto& [nombre, ajustes, texto] : comas) {
        Vista v = ajustes.DecimalSeparator == ',' ? Tipica() : TipicaBajoPunto();
        v.Edit2.clear();
        v.Anuncio = "Valor no v\xC3\xA1lido";
        casos.push_back({std::string("Edit2Refuses") + nombre, ajustes, TrasTipico({Entra(caEdit2, texto)}), v});
    }
    for (const TCampo campo : {caEdit1, caEdit2}) {
        for (const auto& [nombre, texto] : textos) {
            Vista v = Tipica();
            (campo == caEdit1 ? v.Edit1 : v.Edit2).clear();
            v.Anuncio = "Valor no v\xC3\xA1lido";
            casos.push_back({std::string(campo == caEdit1 ? "Edit1" : "Edit2") + "Refuses" + nombre, kComma,
                             TrasTipico({Entra(campo, texto)}), v});
        }
    }
    return casos;
}

std::vector<Caso> Modos()
{
    return {
        {"ChooseResistenciaSeccion", kComma, TrasTipico({Elige(mdResistenciaSeccion)}),
         {.Edit1 = "", .Edit2 = "", .Resultado = "", .Barra = "0%", .Etiquetas = kEtiquetasRS,
          .Nombres = kNombresRS, .Formula = 2, .Anuncio = "Resistencia y Secci\xC3\xB3n", .Dato1 = 25,
          .Dato2 = 1.5, .Modo = mdResistenciaSeccion}},
        {"ChooseLongitudResistencia", kComma, {Elige(mdLongitudResistencia)},
         {.Edit1 = "", .Edit2 = "", .Resultado = "", .Barra = "0%", .Etiquetas = kEtiquetasLR,
          .Nombres = kNombresLR, .Formula = 3, .Anuncio = "Longitud y Resistencia", .Modo = mdLongitudResistencia}},
        // The labels of the mode lack the full stop of the design text.
        {"BackToLongitudSeccion", kComma, {Elige(mdResistenciaSeccion), Elige(mdLongitudSeccion)},
         {.Edit1 = "", .Edit2 = "", .Resultado = "", .Barra = "0%", .Etiquetas = kEtiquetasLS,
          .Anuncio = "Longitud y Secci\xC3\xB3n"}},
        {"SecondValueFirstInResistenciaSeccion", kComma, {Elige(mdResistenciaSeccion), Entra(caEdit2, "4")},
         {.Edit1 = "", .Edit2 = "4 mm2", .Resultado = "0,00E+00 m", .Barra = "100%", .Progreso = 2,
          .Foco = foNuevosDatos, .Etiquetas = kEtiquetasRS, .Nombres = kNombresRS, .Formula = 2,
          .Anuncio = "Longitud: 0,00E+00 m", .Dato2 = 4, .ResultadoEntrada = "0,00E+00 m", .Modo = mdResistenciaSeccion}},
        {"SecondValueFirstInLongitudResistencia", kComma, {Elige(mdLongitudResistencia), Entra(caEdit2, "4")},
         {.Edit1 = "", .Edit2 = "4 Ohms", .Resultado = "0,00E+00 mm2", .Barra = "100%", .Progreso = 2,
          .Foco = foNuevosDatos, .Etiquetas = kEtiquetasLR, .Nombres = kNombresLR, .Formula = 3,
          .Anuncio = "Secci\xC3\xB3n: 0,00E+00 mm2", .Dato2 = 4, .ResultadoEntrada = "0,00E+00 mm2", .Modo = mdLongitudResistencia}},
        // Neither new data nor a mode change forgets the accepted values.
        {"ModeChangeAndNewDataKeepTheAcceptedValues", kComma,
         TrasTipico({NuevosDatos(), Entra(caEdit2, "1.5"), Elige(mdLongitudResistencia), Entra(caEdit2, "2")}),
         {.Edit1 = "", .Edit2 = "2 Ohms", .Resultado = "0,22 mm2", .Barra = "100%", .Progreso = 2,
          .Foco = foNuevosDatos, .Etiquetas = kEtiquetasLR, .Nombres = kNombresLR, .Formula = 3,
          .Anuncio = "Secci\xC3\xB3n: 0,22 mm2", .Dato1 = 25, .Dato2 = 2, .ResultadoEntrada = "0,22 mm2", .Modo = mdLongitudResistencia}},
    };
}

// A calculation in each mode with each material, as the window shows it.
struct Calculo {
    const char* Name;
    TModoDatos Modo;
    const char* Material;
    const char* Primero;
    const char* Segundo;
    double Dato1;
    double Dato2;
    const char* Eco1;
    const char* Eco2;
    const char* Resultado;
    const char* Resistividad;
    const char* Conductividad;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

const Calculo kCalculos[] = {
    {"CopperResistance", mdLongitudSeccion, "Cobre", "25", "1.5", 25, 1.5, "25 m", "1,5 mm2", "0,30 Ohms", "0,01786",
     "55,99"},
    {"CopperLength", mdResistenciaSeccion, "Cobre", "2", "1.5", 2, 1.5, "2 Ohms", "1,5 mm2", "167,97 m", "0,01786",
     "55,99"},
    {"CopperSection", mdLongitudResistencia, "Cobre", "100", "0.5", 100, 0.5, "100 m", "0,5 Ohms", "3,57 mm2",
     "0,01786", "55,99"},
    {"TinyResistanceInExponentForm", mdLongitudSeccion, "Cobre", "1", "100000", 1, 100000, "1 m", "100000 mm2",
     "1,79E-07 Ohms", "0,01786", "55,99"},
    {"CopperTenMetres", mdLongitudSeccion, "Cobre", "10", "1.5", 10, 1.5, "10 m", "1,5 mm2", "0,12 Ohms", "0,01786",
     "55,99"},
    {"ConstantanResistance", mdLongitudSeccion, "Constant\xC3\xA1n", "10", "2", 10, 2, "10 m", "2 mm2", "2,50 Ohms",
     "0,5", "2,00"},
    {"IronGroupedResistance", mdLongitudSeccion, "Hierro", "1234.5", "0.01", 1234.5, 0.01, "1234,5 m", "0,01 mm2",
     "12.345,00 Ohms", "0,1", "10,00"},
    {"BronzeResistance", mdLongitudSeccion, "Bronce", "50", "2", 50, 2, "50 m", "2 mm2", "0,50 Ohms", "0,02", "50,00"},
    {"GoldLength", mdResistenciaSeccion, "Oro", "1", "1", 1, 1, "1 Ohms", "1 mm2", "42,92 m", "0,0233", "42,92"},
    {"LeadLength", mdResistenciaSeccion, "Plomo", "0.21", "1", 0.21, 1, "0,21 Ohms", "1 mm2", "1,00 m", "0,21", "4,76"},
    {"PlatinumHugeLength", mdResistenciaSeccion, "Platino", "1e6", "1e3", 1000000.0, 1000.0, "1000000 Ohms", "1000 mm2",
     "8,33333E9 m", "0,12", "8,33"},
    {"AluminiumSection", mdLongitudResistencia, "Aluminio", "100", "3", 100, 3, "100 m", "3 Ohms", "0,95 mm2",
     "0,02857", "35,00"},
    {"TinSection", mdLongitudResistencia, "Esta\xC3\xB1o", "1e3", "5", 1000.0, 5, "1000 m", "5 Ohms", "22,00 mm2",
     "0,11", "9,09"},
    {"InfiniteLength", mdLongitudSeccion, "Cobre", "1e999", "2", kInf, 2, "INF m", "2 mm2", "INF Ohms", "0,01786",
     "55,99"},
};

const char* const kEtiquetasModo[] = {kEtiquetasLS, kEtiquetasRS, kEtiquetasLR};
const char* const kNombresModo[] = {kNombresLS, kNombresRS, kNombresLR};
const char* const kCalculadaModo[] = {"Resistencia: ", "Longitud: ", "Secci\xC3\xB3n: "};

std::vector<Caso> Calculos()
{
    std::vector<Caso> casos;
    for (const Calculo& c : kCalculos) {
        const std::string resultado = c.Resultado;
        const std::string numero = resultado.substr(0, resultado.find(' '));
        casos.push_back({c.Name, kComma,
                         {Elige(c.Modo), Material(c.Material), Entra(caEdit1, c.Primero), Entra(caEdit2, c.Segundo)},
                         {.Edit1 = c.Eco1, .Edit2 = c.Eco2, .Resultado = resultado, .Barra = "100%", .Progreso = 2,
                          .Foco = foNuevosDatos, .Etiquetas = kEtiquetasModo[c.Modo], .Nombres = kNombresModo[c.Modo],
                          .Formula = c.Modo + 1, .Resistividad = c.Resistividad, .Conductividad = c.Conductividad,
                          .Anuncio = kCalculadaModo[c.Modo] + resultado, .Dato1 = c.Dato1,
                          .Dato2 = c.Dato2, .ResultadoEntrada = resultado, .Modo = c.Modo}});
    }
    return casos;
}

std::vector<Caso> Materiales()
{
    return {
        // The result on show is not recomputed; only the labels and the focus change.
        {"MaterialAfterAResult", kComma, TrasTipico({Material("Bronce")}),
         {.Edit1 = "25 m", .Edit2 = "1,5 mm2", .Resultado = "0,30 Ohms", .Barra = "100%", .Progreso = 2,
          .Foco = foEdit1, .Resistividad = "0,02", .Conductividad = "50,00",
          .Anuncio = "Bronce: resistividad 0,02, conductividad 50,00", .Dato1 = 25, .Dato2 = 1.5, .ResultadoEntrada = "0,30 Ohms"}},
        {"NextCalculationUsesTheNewMaterial", kComma,
         TrasTipico({Material("Constant\xC3\xA1n"), IntroOtraVez(caEdit1), Entra(caEdit2, "1.5")}),
         {.Edit1 = "25 m", .Edit2 = "1,5 mm2", .Resultado = "8,33 Ohms", .Barra = "100%", .Progreso = 2,
          .Foco = foNuevosDatos, .Resistividad = "0,5", .Conductividad = "2,00",
          .Anuncio = "Resistencia: 8,33 Ohms", .Dato1 = 25, .Dato2 = 1.5, .ResultadoEntrada = "8,33 Ohms"}},
        // A text that names no material keeps the one in force and says which.
        {"PartialNameKeepsTheMaterial", kComma, {Material("Oro"), Material("Oroc")},
         {.Resistividad = "0,0233", .Conductividad = "42,92",
          .Anuncio = "Oro: resistividad 0,0233, conductividad 42,92"}},
        {"LowerCaseNameKeepsCopper", kComma, {Material("cobre")},
         {.Anuncio = "Cobre: resistividad 0,01786, conductividad 55,99"}},
        {"PartialNameThenCalculation", kComma, {Material("Oro"), Material("c"), Entra(caEdit1, "25"),
                                                 Entra(caEdit2, "1.5")},
         {.Edit1 = "25 m", .Edit2 = "1,5 mm2", .Resultado = "0,39 Ohms", .Barra = "100%", .Progreso = 2,
          .Foco = foNuevosDatos, .Resistividad = "0,0233", .Conductividad = "42,92",
          .Anuncio = "Resistencia: 0,39 Ohms", .Dato1 = 25, .Dato2 = 1.5, .ResultadoEntrada = "0,39 Ohms"}},
        {"CopperAgainUnderPoint", kComma, {Separadores(kPoint), Material("Cobre")},
         {.Resistividad = "0.01786", .Conductividad = "55.99",
          .Anuncio = "Cobre: resistividad 0.01786, conductividad 55.99"}},
    };
}

// A failed calculation: the echo of the second value is on show, the result,
// the progress and the focus are as before, the error box says why, and the
// kept values are as the failure left them.
std::vector<Caso> Fallos()
{
    const char* const overflow = "Floating point overflow";
    const char* const invalid = "Invalid floating point operation";
    const double inf = std::numeric_limits<double>::infinity();
    return {
        {"OverflowShowsTheSecondValue", kComma, {Entra(caEdit1, "1E300"), Entra(caEdit2, "1E-300")},
         {.Edit1 = "1E300 m", .Edit2 = "1E-300 mm2", .Barra = "50%", .Progreso = 1, .Foco = foEdit2,
          .Error = overflow, .Dato1 = 1e300, .Dato2 = 1e-300}},
        {"InfinityOverInfinityInLongitudSeccion", kComma, {Entra(caEdit1, "+INF"), Entra(caEdit2, "+INF")},
         {.Edit1 = "INF m", .Edit2 = "INF mm2", .Barra = "50%", .Progreso = 1, .Foco = foEdit2, .Error = invalid,
          .Dato1 = inf, .Dato2 = inf}},
        {"InfinityOverInfinityInLongitudResistencia", kComma,
         {Elige(mdLongitudResistencia), Entra(caEdit1, "+INF"), Entra(caEdit2, "+INF")},
         {.Edit1 = "INF m", .Edit2 = "INF Ohms", .Resultado = "", .Barra = "50%", .Progreso = 1, .Foco = foEdit2,
          .Etiquetas = kEtiquetasLR, .Nombres = kNombresLR, .Formula = 3, .Error = invalid, .Dato1 = inf,
          .Dato2 = inf, .Modo = mdLongitudResistencia}},
        {"ZeroTimesInfinityWithNoFirstValue", kComma, {Elige(mdResistenciaSeccion), Entra(caEdit2, "+INF")},
         {.Edit1 = "", .Edit2 = "INF mm2", .Resultado = "", .Barra = "0%", .Etiquetas = kEtiquetasRS,
          .Nombres = kNombresRS, .Formula = 2, .Error = invalid, .Dato2 = inf, .Modo = mdResistenciaSeccion}},
        // The quotient overflows only when it is rounded to double.
        {"OverflowByRoundingInResistenciaSeccion", kComma,
         {Elige(mdResistenciaSeccion), Material("Constant\xC3\xA1n"), Entra(caEdit1, "4.4942328848787505e+307"),
          Entra(caEdit2, "1.9999999787625777")},
         {.Edit1 = "4,49423288487875E307 Ohms", .Edit2 = "1,99999997876258 mm2", .Resultado = "", .Barra = "50%",
          .Progreso = 1, .Foco = foEdit2, .Etiquetas = kEtiquetasRS, .Nombres = kNombresRS, .Formula = 2,
          .Resistividad = "0,5", .Conductividad = "2,00", .Error = overflow, .Dato1 = 4.4942328848787505e+307,
          .Dato2 = 1.9999999787625777, .Modo = mdResistenciaSeccion}},
        {"FailureKeepsTheResultOnShow", kComma,
         TrasTipico({Entra(caEdit1, "1E300"), Entra(caEdit2, "1E-300")}),
         {.Edit1 = "1E300 m", .Edit2 = "1E-300 mm2", .Resultado = "0,30 Ohms", .Barra = "50%", .Progreso = 1,
          .Foco = foEdit2, .Error = overflow, .Dato1 = 1e300, .Dato2 = 1e-300, .ResultadoEntrada = "0,30 Ohms"}},
        {"WindowGoesOnAfterAFailure", kComma,
         {Entra(caEdit1, "1E300"), Entra(caEdit2, "1E-300"), Entra(caEdit1, "10"), Entra(caEdit2, "4")},
         {.Edit1 = "10 m", .Edit2 = "4 mm2", .Resultado = "0,04 Ohms", .Barra = "100%", .Progreso = 2,
          .Foco = foNuevosDatos, .Anuncio = "Resistencia: 0,04 Ohms", .Dato1 = 10, .Dato2 = 4, .ResultadoEntrada = "0,04 Ohms"}},
    };
}

std::string NombreDeCaso(const testing::TestParamInfo<Caso>& info)
{
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Flujo, EntradaDatosTest, testing::ValuesIn(Flujo()), NombreDeCaso);
INSTANTIATE_TEST_SUITE_P(Ecos, EntradaDatosTest, testing::ValuesIn(Ecos()), NombreDeCaso);
INSTANTIATE_TEST_SUITE_P(Rechazos, EntradaDatosTest, testing::ValuesIn(Rechazos()), NombreDeCaso);
INSTANTIATE_TEST_SUITE_P(Modos, EntradaDatosTest, testing::ValuesIn(Modos()), NombreDeCaso);
INSTANTIATE_TEST_SUITE_P(Calculos, EntradaDatosTest, testing::ValuesIn(Calculos()), NombreDeCaso);
INSTANTIATE_TEST_SUITE_P(Materiales, EntradaDatosTest, testing::ValuesIn(Materiales()), NombreDeCaso);
INSTANTIATE_TEST_SUITE_P(Fallos, EntradaDatosTest, testing::ValuesIn(Fallos()), NombreDeCaso);

// The failure reaches the window as the exception the calculation raised,
// so the same error box reports it.
TEST(EntradaDatos, FailureCarriesTheCalculationsException)
{
    TEntradaDatos entrada;
    entrada.Iniciar(kComma);
    entrada.Tecla(caEdit1, 13, "1E300", kComma);
    const TRespuesta overflow = entrada.Tecla(caEdit2, 13, "1E-300", kComma);
    ASSERT_TRUE(overflow.Fallo);
    EXPECT_THROW(std::rethrow_exception(overflow.Fallo), EOverflow);
    entrada.ElegirModo(mdLongitudResistencia);
    entrada.Tecla(caEdit1, 13, "+INF", kComma);
    const TRespuesta invalid = entrada.Tecla(caEdit2, 13, "+INF", kComma);
    ASSERT_TRUE(invalid.Fallo);
    EXPECT_THROW(std::rethrow_exception(invalid.Fallo), EInvalidOp);
    EXPECT_FALSE(entrada.HayResultado());
}

// The window checks the mode button and marks the list entry the entry
// answers; both start at the first.
TEST(EntradaDatos, AnswersTheModeAndTheMaterialInForce)
{
    TEntradaDatos entrada;
    const TRespuesta inicio = entrada.Iniciar(kComma);
    EXPECT_EQ(inicio.Modo, mdLongitudSeccion);
    EXPECT_EQ(inicio.Material, 0u);
    EXPECT_EQ(entrada.Material("Oro", kComma).Material, 2u);
    // A text that names no material keeps the one in force.
    EXPECT_EQ(entrada.Material("Oroc", kComma).Material, 2u);
    EXPECT_EQ(entrada.Material("Constant\xC3\xA1n", kComma).Material, 8u);
    // Choosing a mode is the user's own act: the buttons already show it.
    EXPECT_FALSE(entrada.ElegirModo(mdResistenciaSeccion).Modo);
    EXPECT_EQ(entrada.Modo(), mdResistenciaSeccion);
}

}  // namespace
