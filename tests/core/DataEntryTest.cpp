// The data entry driven as the window drives it: each row is what the user
// does, one action after another, then the state the window shows, what the
// last action did once and the values the entry keeps.
#include "core/DataEntry.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// The state as a failing comparison prints it; found by GoogleTest beside TVista.
void PrintTo(const TVista& v, std::ostream* os)
{
    // An unset optional prints as (design), meaning the window keeps the text it was designed
    // with; a cleared result prints as an empty pair of quotes. The two must look different here
    // because they compare unequal.
    const auto texto = [](const std::optional<std::string>& t) { return t ? "\"" + *t + "\"" : std::string("(design)"); };
    *os << "{Texto1 \"" << v.Texto1 << "\", Texto2 \"" << v.Texto2 << "\", result " << texto(v.Resultado)
        << ", progress ";
    // Unset until something has set the progress, which is not the same as kCero: 0 with its text
    // written out.
    if (v.Progreso)
        *os << v.Progreso->Posicion << " \"" << v.Progreso->Texto << "\"";
    else
        *os << "(design)";
    *os << ", formula " << v.Formula << ", labels ";
    if (v.Etiquetas)
        *os << "\"" << v.Etiquetas->Etiqueta1 << "\" \"" << v.Etiquetas->Etiqueta2 << "\" \"" << v.Etiquetas->Etiqueta3
            << "\"";
    else
        *os << "(design)";
    *os << ", names \"" << v.NombresCampos.Campo1 << "\" \"" << v.NombresCampos.Campo2 << "\", material \""
        << v.Resistividad << "\" \"" << v.Conductividad << "\", mode " << v.Modo << ", row " << v.Material << "}";
}

namespace {

const TFormatSettings kComma{',', '.'};
const TFormatSettings kPoint{'.', ','};

// Written with escapes so that a source read in the wrong encoding shows.
const TEtiquetas kEtiquetasLS{"Longitud(L) [m]:", "Secci\xC3\xB3n(S) [mm2]:", "Resistencia(R) [Ohms]:"};
const TEtiquetas kEtiquetasRS{"Resistencia(R) [Ohms]:", "Secci\xC3\xB3n(S) [mm2]:", "Longitud(L) [m]:"};
const TEtiquetas kEtiquetasLR{"Longitud(L) [m]:", "Resistencia(R) [Ohms]:", "Secci\xC3\xB3n(S) [mm2]:"};
const TNombresCampos kNombresLS{"Longitud, metros", "Secci\xC3\xB3n, mil\xC3\xADmetros cuadrados"};
const TNombresCampos kNombresRS{"Resistencia, ohmios", "Secci\xC3\xB3n, mil\xC3\xADmetros cuadrados"};
const TNombresCampos kNombresLR{"Longitud, metros", "Resistencia, ohmios"};
// The position is a stage rather than a count of values: Enter on an accepted first value sets 1
// even with a result on show, and a calculation sets 2 even when the first field was skipped.
const TProgreso kCero{0, "0%"};
const TProgreso kMitad{1, "50%"};
const TProgreso kCompleto{2, "100%"};

// What the last action did once, as the user meets it.
struct Hecho {
    bool Escribe1 = false;  // the fields it wrote
    bool Escribe2 = false;
    TFoco Foco = foSinCambio;
    std::string Anuncio{};
    std::string Error{};  // the error box's text
    bool Cierra = false;
    bool operator==(const Hecho&) const = default;
};

// Lets GoogleTest print a mismatch readably; the two write flags come out side by side, so 10
// means that just the first field was written.
std::ostream& operator<<(std::ostream& os, const Hecho& h)
{
    return os << "{writes " << h.Escribe1 << h.Escribe2 << ", focus " << h.Foco << ", said \"" << h.Anuncio
              << "\", error \"" << h.Error << "\", closes " << h.Cierra << "}";
}

// Turns the entry's effects into something that compares by content. Two exception pointers would
// compare by identity, so the failure is rethrown and just its message kept. The braces go by
// position: the empty pair is Error, filled in below when there is a failure.
Hecho Visto(const TEfectos& e)
{
    Hecho h{e.EscribeCampo1, e.EscribeCampo2, e.Foco, e.Anuncio, {}, e.Cerrar};
    if (e.Fallo) {
        try {
            std::rethrow_exception(e.Fallo);
        } catch (const Exception& fallo) {
            h.Error = fallo.Message();
        }
    }
    return h;
}

const char* const kNoValido = "Valor no v\xC3\xA1lido";

// The field counts as written because the accepted text is replaced by its echo, the number with
// its unit.
Hecho PrimerValor() { return {.Escribe1 = true, .Foco = foEdit2}; }
// A calculation writes the second field's echo, moves the focus to foNuevosDatos and announces the
// quantity with its result.
Hecho Calculado(std::string anuncio) { return {.Escribe2 = true, .Foco = foNuevosDatos, .Anuncio = std::move(anuncio)}; }
// The refused field counts as written since it is emptied; no focus change is asked for, so the
// user can type again there.
Hecho Rechazado(TCampo campo) { return {.Escribe1 = campo == caEdit1, .Escribe2 = campo == caEdit2, .Anuncio = kNoValido}; }
// Both fields are written, with empty texts. New data says nothing, a mode change says the new
// mode's title.
Hecho Vaciado(std::string anuncio = {}) { return {true, true, foEdit1, std::move(anuncio)}; }
// The second value was accepted and echoed before the calculation failed, so its field is still
// written; neither a focus change nor an announcement follows.
Hecho Fallido(std::string error) { return {.Escribe2 = true, .Error = std::move(error)}; }
Hecho MaterialDicho(std::string anuncio) { return {.Foco = foEdit1, .Anuncio = std::move(anuncio)}; }

// Copper's figures under a "," locale, which most rows show.
TVista ConCobre(TVista v)
{
    // Overwrites just the two material texts; the list row stays at TVista's default, which is
    // copper's. 55,99 is 1 / 0.01786 to two decimals.
    v.Resistividad = "0,01786";
    v.Conductividad = "55,99";
    return v;
}

// One thing the user does.
struct Accion {
    enum Tipo { Teclear, Intro, IntroSobreLoEscrito, Esc, Modo, Nuevos, Material, Separadores };
    // Decides which of the members below are read; the others keep their defaults and are ignored.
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
// Enter on the field as the program last wrote it.
Accion IntroOtraVez(TCampo campo) { return {Accion::IntroSobreLoEscrito, campo}; }
Accion Escape(TCampo campo) { return {Accion::Esc, campo}; }
Accion Elige(TModoDatos modo) { return {Accion::Modo, caEdit1, {}, modo}; }
Accion NuevosDatos() { return {Accion::Nuevos}; }
Accion Material(std::string texto) { return {Accion::Material, caEdit1, std::move(texto)}; }
Accion Separadores(TFormatSettings ajustes) { return {Accion::Separadores, caEdit1, {}, {}, ajustes}; }

// The entry as the window calls it, with the user's separators, and what
// its last answer did.
class Ventana {
public:
    // Opening the window is itself an action: its effects are the ones a row with no actions is
    // compared with.
    explicit Ventana(const TFormatSettings& ajustes) : ajustes_(ajustes), hecho_(Visto(entrada_.Iniciar(ajustes_))) {}

    // Performs one action and replaces the remembered effects with the answer to it, so a row sees
    // just what its last action did. Typing an empty text and changing the separators call
    // nothing, and the earlier effects stay.
    void Hacer(const Accion& accion)
    {
        switch (accion.Que) {
        // Typing 12 sends 1 with the text empty, then 2 with the text 1. The effects of earlier
        // keys are overwritten, so the last key's remain.
        case Accion::Teclear:
            // The handler sees the text before each key.
            for (std::size_t i = 0; i < accion.Texto.size(); ++i)
                hecho_ = Visto(entrada_.Tecla(accion.Campo, accion.Texto[i], accion.Texto.substr(0, i), ajustes_));
            break;
        case Accion::Intro:
            // Enter arrives as character 13 with the whole text in the field; the keys that typed
            // it are not sent.
            hecho_ = Visto(entrada_.Tecla(accion.Campo, 13, accion.Texto, ajustes_));
            break;
        case Accion::IntroSobreLoEscrito: {
            // Takes the text from the entry's own view rather than from the row, so that it
            // matches the last echo whatever digits and separators that has. After a clearing it
            // is empty.
            const TVista& vista = entrada_.Vista();
            hecho_ = Visto(entrada_.Tecla(accion.Campo, 13, accion.Campo == caEdit1 ? vista.Texto1 : vista.Texto2,
                                          ajustes_));
            break;
        }
        case Accion::Esc:
            // Character 27; the text goes as empty, whatever was typed before.
            hecho_ = Visto(entrada_.Tecla(accion.Campo, 27, "", ajustes_));
            break;
        case Accion::Modo:
            // Neither a mode change nor new data takes the separators: they write no number, but
            // empty the fields and leave the material's texts as they are.
            hecho_ = Visto(entrada_.ElegirModo(accion.ModoElegido));
            break;
        case Accion::Nuevos:
            hecho_ = Visto(entrada_.NuevosDatos());
            break;
        case Accion::Material:
            hecho_ = Visto(entrada_.Material(accion.Texto, ajustes_));
            break;
        case Accion::Separadores:
            // Tells the entry nothing: texts already on show stay as written, and the new
            // separators count from the next call that takes them.
            ajustes_ = accion.Ajustes;
            break;
        }
    }

    const TEntradaDatos& Entrada() const { return entrada_; }
    const Hecho& UltimoHecho() const { return hecho_; }

private:
    // Members are built in this order, and hecho_ is initialised by calling entrada_ with
    // ajustes_, so it has to stay last.
    TEntradaDatos entrada_;
    TFormatSettings ajustes_;
    Hecho hecho_;
};

// One row: the separators to open with, the actions to perform, then what must hold after the last
// of them. Rows are braced by position, so a new member belongs at the end, with a default.
struct Caso {
    std::string Name;
    TFormatSettings Ajustes;
    std::vector<Accion> Acciones;
    TVista Muestra;  // the state after the last action
    Hecho Hace;      // what the last action did once
    // The numbers last accepted outlive what the fields show: after a refusal or new data the text
    // is gone but the number stays. Rows leave them out when nothing was accepted.
    double Dato1 = 0;  // the values the entry keeps
    double Dato2 = 0;
};

// Without this GoogleTest would print a parameter as raw bytes; the name is enough to find the
// row.
void PrintTo(const Caso& caso, std::ostream* os)
{
    *os << caso.Name;
}

class EntradaDatosTest : public testing::TestWithParam<Caso> {};

TEST_P(EntradaDatosTest, ShowsWhatTheActionsLeadTo)
{
    const Caso& caso = GetParam();
    Ventana ventana(caso.Ajustes);
    for (const Accion& accion : caso.Acciones)
        ventana.Hacer(accion);
    // Compares the whole view, so a row also fails on a change it does not mention: the members it
    // leaves out must hold TVista's defaults.
    EXPECT_EQ(ventana.Entrada().Vista(), caso.Muestra);
    EXPECT_EQ(ventana.UltimoHecho(), caso.Hace);
    // The comparison is exact, with no tolerance, because the echo rows turn on differences in the
    // last digits.
    EXPECT_EQ(ventana.Entrada().Estado().Dato1, caso.Dato1);
    EXPECT_EQ(ventana.Entrada().Estado().Dato2, caso.Dato2);
}

// 25 m and 1.5 mm² of copper: the calculation most rows start from.
const std::vector<Accion> kTipico = {Entra(caEdit1, "25"), Entra(caEdit2, "1.5")};

std::vector<Accion> TrasTipico(std::vector<Accion> mas)
{
    // Copies the typical actions, since kTipico is shared with other rows, then adds the given
    // ones after them.
    std::vector<Accion> acciones = kTipico;
    acciones.insert(acciones.end(), mas.begin(), mas.end());
    return acciones;
}

// What the typical calculation shows under a "," locale, and under a ".".
TVista Tipica()
{
    // 0.01786 * 25 / 1.5 = 0.29767, shown as 0,30. What is typed as 1.5 comes back as 1,5: a point
    // is accepted under the decimal comma, while the echo uses the user's separator.
    return ConCobre({.Texto1 = "25 m", .Texto2 = "1,5 mm2", .Resultado = "0,30 Ohms", .Progreso = kCompleto});
}

TVista TipicaConPunto()
{
    // Sets the material's texts itself, as ConCobre would write them with a comma.
    return {.Texto1 = "25 m", .Texto2 = "1.5 mm2", .Resultado = "0.30 Ohms", .Progreso = kCompleto,
            .Resistividad = "0.01786", .Conductividad = "55.99"};
}

std::vector<Caso> Flujo()
{
    // A number with 1048576 digits is far above the double range and is read as infinity; the row
    // with the long paste expects that value and the echo INF m.
    const double inf = std::numeric_limits<double>::infinity();
    // Rows that skip or lose the first field show which number is used. With nothing accepted it
    // is 0, so the result is 0,00E+00; after a refused -4 it is the earlier 10, so 0.01786 * 10 /
    // 2 = 0.0893 is shown as 0,09 beside an empty first field. Escape asks to close and leaves the
    // view untouched.
    return {
        // The result, the progress and the labels keep the design's texts.
        {"StartUnderComma", kComma, {}, ConCobre({.Formula = 1, .NombresCampos = kNombresLS}), {.Foco = foEdit1}},
        // Under a "." locale the window opens with the same texts a pick of copper writes.
        {"StartUnderPoint", kPoint, {}, {.Resistividad = "0.01786", .Conductividad = "55.99"}, {.Foco = foEdit1}},
        {"TypingChangesNothing", kComma, {Teclea(caEdit1, "25")}, ConCobre({}), {}},
        {"FirstValue", kComma, {Entra(caEdit1, "25")}, ConCobre({.Texto1 = "25 m", .Progreso = kMitad}),
         PrimerValor(), 25},
        {"TypicalCalculation", kComma, kTipico, Tipica(), Calculado("Resistencia: 0,30 Ohms"), 25, 1.5},
        {"TypicalCalculationUnderPoint", kPoint, kTipico, TipicaConPunto(), Calculado("Resistencia: 0.30 Ohms"), 25,
         1.5},
        // The user types numbers as the window writes them.
        {"TypicalCalculationWithADecimalComma", kComma, {Entra(caEdit1, "25"), Entra(caEdit2, "1,5")}, Tipica(),
         Calculado("Resistencia: 0,30 Ohms"), 25, 1.5},
        {"NewDataClearsTheFields", kComma, TrasTipico({NuevosDatos()}),
         ConCobre({.Resultado = "", .Progreso = kCero}), Vaciado(), 25, 1.5},
        {"DecimalCommaWithAUnit", kComma, {Entra(caEdit1, "2,5 m")}, ConCobre({.Texto1 = "2,5 m", .Progreso = kMitad}),
         PrimerValor(), 2.5},
        {"EnterAgainInTheFirstFieldWithAResultOnShow", kComma, TrasTipico({IntroOtraVez(caEdit1)}),
         ConCobre({.Texto1 = "25 m", .Texto2 = "1,5 mm2", .Resultado = "0,30 Ohms", .Progreso = kMitad}),
         PrimerValor(), 25, 1.5},
        {"SecondValueFirstComputesWithZero", kComma, {Entra(caEdit2, "4")},
         ConCobre({.Texto2 = "4 mm2", .Resultado = "0,00E+00 Ohms", .Progreso = kCompleto}),
         Calculado("Resistencia: 0,00E+00 Ohms"), 0, 4},
        {"RejectedFirstValueKeepsTheEarlierOne", kComma,
         {Entra(caEdit1, "10"), Entra(caEdit1, "-4"), Entra(caEdit2, "2")},
         ConCobre({.Texto2 = "2 mm2", .Resultado = "0,09 Ohms", .Progreso = kCompleto}),
         Calculado("Resistencia: 0,09 Ohms"), 10, 2},
        {"EscapeInTheFirstFieldCloses", kComma, {Teclea(caEdit1, "12"), Escape(caEdit1)}, ConCobre({}),
         {.Cierra = true}},
        {"EscapeInTheSecondFieldCloses", kComma, {Teclea(caEdit2, "3"), Escape(caEdit2)}, ConCobre({}),
         {.Cierra = true}},
        {"LongPasteIsReadLikeAnyText", kComma,
         {Entra(caEdit1, std::string(1 << 20, '7')), Entra(caEdit2, std::string(1 << 20, 'x'))},
         ConCobre({.Texto1 = "INF m", .Progreso = kMitad}), Rechazado(caEdit2), inf},
    };
}

// Enter on the program's own echo keeps the value it was written from, to
// the last bit; anything else is read by the typing rules.
std::vector<Caso> Ecos()
{
    // More digits than an echo shows: read back, the echo would be another number.
    const char* const largo = "0.1234567890123456789";
    // The echo holds 15 significant digits. The two numbers lie about 3.2E-16 apart, many steps of
    // a double of this size, so the exact comparison tells a kept value from one read back.
    const double valorLargo = 0.1234567890123456789;
    const double valorEco = 0.123456789012346;  // what the echo shows of it
    // What tells these rows apart is the number they keep: IntroOtraVez right after an echo
    // expects valorLargo, while typing the echo's digits after a refusal, a clearing or a mode
    // change expects valorEco. The 22,049.40 comes from 0.01786 * 0.12345678901 / 1E-7 = 22049.38,
    // rounded to six significant digits before the two decimals are written.
    return {
        {"EchoOfTheSecondValueUnderComma", kComma, TrasTipico({IntroOtraVez(caEdit2)}), Tipica(),
         Calculado("Resistencia: 0,30 Ohms"), 25, 1.5},
        {"EchoOfTheSecondValueUnderPoint", kPoint, TrasTipico({IntroOtraVez(caEdit2)}), TipicaConPunto(),
         Calculado("Resistencia: 0.30 Ohms"), 25, 1.5},
        {"EchoKeepsEveryBitUnderComma", kComma, {Entra(caEdit1, largo), IntroOtraVez(caEdit1)},
         ConCobre({.Texto1 = "0,123456789012346 m", .Progreso = kMitad}), PrimerValor(), valorLargo},
        {"EchoKeepsEveryBitUnderPoint", kPoint, {Entra(caEdit1, largo), IntroOtraVez(caEdit1)},
         {.Texto1 = "0.123456789012346 m", .Progreso = kMitad, .Resistividad = "0.01786", .Conductividad = "55.99"},
         PrimerValor(), valorLargo},
        {"EchoOfTheSecondFieldKeepsEveryBit", kPoint,
         {Entra(caEdit2, "1e-7"), Entra(caEdit1, largo), IntroOtraVez(caEdit1), IntroOtraVez(caEdit2)},
         {.Texto1 = "0.123456789012346 m", .Texto2 = "1E-7 mm2", .Resultado = "22,049.40 Ohms", .Progreso = kCompleto,
          .Resistividad = "0.01786", .Conductividad = "55.99"},
         Calculado("Resistencia: 22,049.40 Ohms"), valorLargo, 1e-7},
        // The echo written under "," is written afresh under the new separators.
        {"EchoAfterTheSeparatorsChanged", kComma, TrasTipico({Separadores(kPoint), IntroOtraVez(caEdit2)}),
         ConCobre({.Texto1 = "25 m", .Texto2 = "1.5 mm2", .Resultado = "0.30 Ohms", .Progreso = kCompleto}),
         Calculado("Resistencia: 0.30 Ohms"), 25, 1.5},
        // An echo the user edited, or typed again, is read as typed: the
        // value has the echo's digits only.
        {"EditedEchoIsReadAsTyped", kComma, {Entra(caEdit1, largo), Entra(caEdit1, "0,123456789012346 mm")},
         ConCobre({.Texto1 = "0,123456789012346 m", .Progreso = kMitad}), PrimerValor(), valorEco},
        {"EchoTypedAfterARefusalIsReadAsTyped", kComma,
         {Entra(caEdit1, largo), Entra(caEdit1, "abc"), Entra(caEdit1, "0,123456789012346 m")},
         ConCobre({.Texto1 = "0,123456789012346 m", .Progreso = kMitad}), PrimerValor(), valorEco},
        {"EchoIsForgottenOnNewData", kComma, {Entra(caEdit1, largo), NuevosDatos(), Entra(caEdit1, "0,123456789012346 m")},
         ConCobre({.Texto1 = "0,123456789012346 m", .Resultado = "", .Progreso = kMitad}), PrimerValor(), valorEco},
        {"EnterOnTheEmptiedFieldIsRefused", kComma, {Entra(caEdit1, "25"), NuevosDatos(), IntroOtraVez(caEdit1)},
         ConCobre({.Resultado = "", .Progreso = kCero}), Rechazado(caEdit1), 25},
        {"EchoIsForgottenOnAModeChange", kComma,
         {Entra(caEdit1, largo), Elige(mdLongitudResistencia), Entra(caEdit1, "0,123456789012346 m")},
         ConCobre({.Texto1 = "0,123456789012346 m", .Resultado = "", .Progreso = kMitad, .Formula = 3,
                   .Etiquetas = kEtiquetasLR, .NombresCampos = kNombresLR, .Modo = mdLongitudResistencia}),
         PrimerValor(), valorEco},
    };
}

// Values that are not above zero empty their own field and change nothing else.
std::vector<Caso> Rechazos()
{
    // Plus infinity is missing from the list because it is accepted, as the rows of Fallos show.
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
        // The view starts from the typical one for the row's own separators, since the texts that
        // must survive the refusal were written under them.
        TVista v = ajustes.DecimalSeparator == ',' ? Tipica() : TipicaConPunto();
        v.Texto2.clear();
        // The result and the full progress stay, and the kept second value is still 1.5 though its
        // field is empty.
        casos.push_back({std::string("Edit2Refuses") + nombre, ajustes, TrasTipico({Entra(caEdit2, texto)}), v,
                         Rechazado(caEdit2), 25, 1.5});
    }
    // Eight texts tried in both fields give 16 rows, with names such as Edit1RefusesZero and
    // Edit2RefusesZero that stay distinct.
    for (const TCampo campo : {caEdit1, caEdit2}) {
        for (const auto& [nombre, texto] : textos) {
            TVista v = Tipica();
            (campo == caEdit1 ? v.Texto1 : v.Texto2).clear();
            casos.push_back({std::string(campo == caEdit1 ? "Edit1" : "Edit2") + "Refuses" + nombre, kComma,
                             TrasTipico({Entra(campo, texto)}), v, Rechazado(campo), 25, 1.5});
        }
    }
    return casos;
}

// A mode change empties the fields, the result and the progress, but the accepted numbers stay and
// take the meaning the new mode gives them: 25 entered as a length becomes Dato1 of a mode that
// expects a resistance. In the last row 25 outlives both new data and a mode change, and 0.01786 *
// 25 / 2 = 0.22325 gives 0,22.
std::vector<Caso> Modos()
{
    return {
        {"ChooseResistenciaSeccion", kComma, TrasTipico({Elige(mdResistenciaSeccion)}),
         ConCobre({.Resultado = "", .Progreso = kCero, .Formula = 2, .Etiquetas = kEtiquetasRS,
                   .NombresCampos = kNombresRS, .Modo = mdResistenciaSeccion}),
         Vaciado("Resistencia y Secci\xC3\xB3n"), 25, 1.5},
        {"ChooseLongitudResistencia", kComma, {Elige(mdLongitudResistencia)},
         ConCobre({.Resultado = "", .Progreso = kCero, .Formula = 3, .Etiquetas = kEtiquetasLR,
                   .NombresCampos = kNombresLR, .Modo = mdLongitudResistencia}),
         Vaciado("Longitud y Resistencia")},
        // The labels of the mode lack the full stop of the design text.
        {"BackToLongitudSeccion", kComma, {Elige(mdResistenciaSeccion), Elige(mdLongitudSeccion)},
         ConCobre({.Resultado = "", .Progreso = kCero, .Formula = 1, .Etiquetas = kEtiquetasLS,
                   .NombresCampos = kNombresLS}),
         Vaciado("Longitud y Secci\xC3\xB3n")},
        {"SecondValueFirstInResistenciaSeccion", kComma, {Elige(mdResistenciaSeccion), Entra(caEdit2, "4")},
         ConCobre({.Texto2 = "4 mm2", .Resultado = "0,00E+00 m", .Progreso = kCompleto, .Formula = 2,
                   .Etiquetas = kEtiquetasRS, .NombresCampos = kNombresRS, .Modo = mdResistenciaSeccion}),
         Calculado("Longitud: 0,00E+00 m"), 0, 4},
        {"SecondValueFirstInLongitudResistencia", kComma, {Elige(mdLongitudResistencia), Entra(caEdit2, "4")},
         ConCobre({.Texto2 = "4 Ohms", .Resultado = "0,00E+00 mm2", .Progreso = kCompleto, .Formula = 3,
                   .Etiquetas = kEtiquetasLR, .NombresCampos = kNombresLR, .Modo = mdLongitudResistencia}),
         Calculado("Secci\xC3\xB3n: 0,00E+00 mm2"), 0, 4},
        // Neither new data nor a mode change forgets the accepted values.
        {"ModeChangeAndNewDataKeepTheAcceptedValues", kComma,
         TrasTipico({NuevosDatos(), Entra(caEdit2, "1.5"), Elige(mdLongitudResistencia), Entra(caEdit2, "2")}),
         ConCobre({.Texto2 = "2 Ohms", .Resultado = "0,22 mm2", .Progreso = kCompleto, .Formula = 3,
                   .Etiquetas = kEtiquetasLR, .NombresCampos = kNombresLR, .Modo = mdLongitudResistencia}),
         Calculado("Secci\xC3\xB3n: 0,22 mm2"), 25, 2},
    };
}

// A calculation in each mode with each material, as the window shows it.
struct Calculo {
    const char* Name;
    TModoDatos Modo;
    const char* Material;
    std::size_t Fila;  // the material's row in the list
    // The texts as typed, with a point as decimal sign although the rows run under a comma.
    const char* Primero;
    const char* Segundo;
    double Dato1;
    double Dato2;
    // An echo writes the number afresh, so 1e3 comes back as 1000 and 1e6 as 1000000.
    const char* Eco1;
    const char* Eco2;
    const char* Resultado;
    const char* Resistividad;
    // Reciprocal of the resistivity: 1 / 0.0233 = 42.918, shown as 42,92.
    const char* Conductividad;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

const Calculo kCalculos[] = {
    {"CopperResistance", mdLongitudSeccion, "Cobre", 0, "25", "1.5", 25, 1.5, "25 m", "1,5 mm2", "0,30 Ohms",
     "0,01786", "55,99"},
    {"CopperLength", mdResistenciaSeccion, "Cobre", 0, "2", "1.5", 2, 1.5, "2 Ohms", "1,5 mm2", "167,97 m",
     "0,01786", "55,99"},
    {"CopperSection", mdLongitudResistencia, "Cobre", 0, "100", "0.5", 100, 0.5, "100 m", "0,5 Ohms", "3,57 mm2",
     "0,01786", "55,99"},
    {"TinyResistanceInExponentForm", mdLongitudSeccion, "Cobre", 0, "1", "100000", 1, 100000, "1 m", "100000 mm2",
     "1,79E-07 Ohms", "0,01786", "55,99"},
    {"CopperTenMetres", mdLongitudSeccion, "Cobre", 0, "10", "1.5", 10, 1.5, "10 m", "1,5 mm2", "0,12 Ohms",
     "0,01786", "55,99"},
    {"ConstantanResistance", mdLongitudSeccion, "Constant\xC3\xA1n", 8, "10", "2", 10, 2, "10 m", "2 mm2",
     "2,50 Ohms", "0,5", "2,00"},
    {"IronGroupedResistance", mdLongitudSeccion, "Hierro", 4, "1234.5", "0.01", 1234.5, 0.01, "1234,5 m",
     "0,01 mm2", "12.345,00 Ohms", "0,1", "10,00"},
    {"BronzeResistance", mdLongitudSeccion, "Bronce", 1, "50", "2", 50, 2, "50 m", "2 mm2", "0,50 Ohms", "0,02",
     "50,00"},
    {"GoldLength", mdResistenciaSeccion, "Oro", 2, "1", "1", 1, 1, "1 Ohms", "1 mm2", "42,92 m", "0,0233", "42,92"},
    {"LeadLength", mdResistenciaSeccion, "Plomo", 7, "0.21", "1", 0.21, 1, "0,21 Ohms", "1 mm2", "1,00 m", "0,21",
     "4,76"},
    {"PlatinumHugeLength", mdResistenciaSeccion, "Platino", 6, "1e6", "1e3", 1000000.0, 1000.0, "1000000 Ohms",
     "1000 mm2", "8,33333E9 m", "0,12", "8,33"},
    {"AluminiumSection", mdLongitudResistencia, "Aluminio", 3, "100", "3", 100, 3, "100 m", "3 Ohms", "0,95 mm2",
     "0,02857", "35,00"},
    {"TinSection", mdLongitudResistencia, "Esta\xC3\xB1o", 5, "1e3", "5", 1000.0, 5, "1000 m", "5 Ohms",
     "22,00 mm2", "0,11", "9,09"},
    {"InfiniteLength", mdLongitudSeccion, "Cobre", 0, "1e999", "2", kInf, 2, "INF m", "2 mm2", "INF Ohms", "0,01786",
     "55,99"},
};

// These three arrays are indexed with the mode's value, so their order has to be that of the
// TModoDatos values.
const TEtiquetas kEtiquetasModo[] = {kEtiquetasLS, kEtiquetasRS, kEtiquetasLR};
const TNombresCampos kNombresModo[] = {kNombresLS, kNombresRS, kNombresLR};
const char* const kCalculadaModo[] = {"Resistencia: ", "Longitud: ", "Secci\xC3\xB3n: "};

std::vector<Caso> Calculos()
{
    std::vector<Caso> casos;
    for (const Calculo& c : kCalculos) {
        // The mode comes first because choosing one empties the fields and the progress; the
        // material has to be in force before the second value, whose Enter calculates.
        casos.push_back({c.Name, kComma,
                         {Elige(c.Modo), Material(c.Material), Entra(caEdit1, c.Primero), Entra(caEdit2, c.Segundo)},
                         {.Texto1 = c.Eco1, .Texto2 = c.Eco2, .Resultado = c.Resultado, .Progreso = kCompleto,
                          .Formula = c.Modo + 1, .Etiquetas = kEtiquetasModo[c.Modo],
                          .NombresCampos = kNombresModo[c.Modo], .Resistividad = c.Resistividad,
                          .Conductividad = c.Conductividad, .Modo = c.Modo, .Material = c.Fila},
                         Calculado(kCalculadaModo[c.Modo] + std::string(c.Resultado)), c.Dato1, c.Dato2});
    }
    return casos;
}

// The material in force affects the next calculation, not the one on show: after copper's 0,30 a
// pick of constantan gives 0.5 * 25 / 1.5 = 8.33. A name has to match in full, capitals included;
// otherwise the material stays, yet its figures are announced again and the focus goes to the
// first field all the same. In PartialNameThenCalculation gold therefore still counts: 0.0233 * 25
// / 1.5 = 0.388.
std::vector<Caso> Materiales()
{
    return {
        // The result on show is not recomputed; only the labels and the focus change.
        {"MaterialAfterAResult", kComma, TrasTipico({Material("Bronce")}),
         {.Texto1 = "25 m", .Texto2 = "1,5 mm2", .Resultado = "0,30 Ohms", .Progreso = kCompleto,
          .Resistividad = "0,02", .Conductividad = "50,00", .Material = 1},
         MaterialDicho("Bronce: resistividad 0,02, conductividad 50,00"), 25, 1.5},
        {"NextCalculationUsesTheNewMaterial", kComma,
         TrasTipico({Material("Constant\xC3\xA1n"), IntroOtraVez(caEdit1), Entra(caEdit2, "1.5")}),
         {.Texto1 = "25 m", .Texto2 = "1,5 mm2", .Resultado = "8,33 Ohms", .Progreso = kCompleto,
          .Resistividad = "0,5", .Conductividad = "2,00", .Material = 8},
         Calculado("Resistencia: 8,33 Ohms"), 25, 1.5},
        // A text that names no material keeps the one in force and says which.
        {"PartialNameKeepsTheMaterial", kComma, {Material("Oro"), Material("Oroc")},
         {.Resistividad = "0,0233", .Conductividad = "42,92", .Material = 2},
         MaterialDicho("Oro: resistividad 0,0233, conductividad 42,92")},
        {"LowerCaseNameKeepsCopper", kComma, {Material("cobre")}, ConCobre({}),
         MaterialDicho("Cobre: resistividad 0,01786, conductividad 55,99")},
        {"PartialNameThenCalculation", kComma,
         {Material("Oro"), Material("c"), Entra(caEdit1, "25"), Entra(caEdit2, "1.5")},
         {.Texto1 = "25 m", .Texto2 = "1,5 mm2", .Resultado = "0,39 Ohms", .Progreso = kCompleto,
          .Resistividad = "0,0233", .Conductividad = "42,92", .Material = 2},
         Calculado("Resistencia: 0,39 Ohms"), 25, 1.5},
        {"CopperAgainUnderPoint", kComma, {Separadores(kPoint), Material("Cobre")},
         {.Resistividad = "0.01786", .Conductividad = "55.99"},
         MaterialDicho("Cobre: resistividad 0.01786, conductividad 55.99")},
    };
}

// A failed calculation: the echo of the second value is on show, the result,
// the progress and the focus are as before, the error box says why, and the
// kept values are as the failure left them.
std::vector<Caso> Fallos()
{
    const char* const overflow = "Floating point overflow";
    const char* const invalid = "Invalid floating point operation";
    // Progress stays where the earlier actions left it: at 50% after a first value, or at 0% when
    // that field was skipped. In the rounding row 4.4942E307 times just under 2, over 0.5, comes
    // to about 1.7976931348623E308, the very edge of the double range. After a failure ordinary
    // values work again: 0.01786 * 10 / 4 = 0.04465 gives 0,04.
    return {
        {"OverflowShowsTheSecondValue", kComma, {Entra(caEdit1, "1E300"), Entra(caEdit2, "1E-300")},
         ConCobre({.Texto1 = "1E300 m", .Texto2 = "1E-300 mm2", .Progreso = kMitad}), Fallido(overflow), 1e300,
         1e-300},
        {"InfinityOverInfinityInLongitudSeccion", kComma, {Entra(caEdit1, "+INF"), Entra(caEdit2, "+INF")},
         ConCobre({.Texto1 = "INF m", .Texto2 = "INF mm2", .Progreso = kMitad}), Fallido(invalid), kInf, kInf},
        {"InfinityOverInfinityInLongitudResistencia", kComma,
         {Elige(mdLongitudResistencia), Entra(caEdit1, "+INF"), Entra(caEdit2, "+INF")},
         ConCobre({.Texto1 = "INF m", .Texto2 = "INF Ohms", .Resultado = "", .Progreso = kMitad, .Formula = 3,
                   .Etiquetas = kEtiquetasLR, .NombresCampos = kNombresLR, .Modo = mdLongitudResistencia}),
         Fallido(invalid), kInf, kInf},
        {"ZeroTimesInfinityWithNoFirstValue", kComma, {Elige(mdResistenciaSeccion), Entra(caEdit2, "+INF")},
         ConCobre({.Texto2 = "INF mm2", .Resultado = "", .Progreso = kCero, .Formula = 2, .Etiquetas = kEtiquetasRS,
                   .NombresCampos = kNombresRS, .Modo = mdResistenciaSeccion}),
         Fallido(invalid), 0, kInf},
        // The quotient overflows only when it is rounded to double.
        {"OverflowByRoundingInResistenciaSeccion", kComma,
         {Elige(mdResistenciaSeccion), Material("Constant\xC3\xA1n"), Entra(caEdit1, "4.4942328848787505e+307"),
          Entra(caEdit2, "1.9999999787625777")},
         {.Texto1 = "4,49423288487875E307 Ohms", .Texto2 = "1,99999997876258 mm2", .Resultado = "",
          .Progreso = kMitad, .Formula = 2, .Etiquetas = kEtiquetasRS, .NombresCampos = kNombresRS,
          .Resistividad = "0,5", .Conductividad = "2,00", .Modo = mdResistenciaSeccion, .Material = 8},
         Fallido(overflow), 4.4942328848787505e+307, 1.9999999787625777},
        {"FailureKeepsTheResultOnShow", kComma, TrasTipico({Entra(caEdit1, "1E300"), Entra(caEdit2, "1E-300")}),
         ConCobre({.Texto1 = "1E300 m", .Texto2 = "1E-300 mm2", .Resultado = "0,30 Ohms", .Progreso = kMitad}),
         Fallido(overflow), 1e300, 1e-300},
        {"WindowGoesOnAfterAFailure", kComma,
         {Entra(caEdit1, "1E300"), Entra(caEdit2, "1E-300"), Entra(caEdit1, "10"), Entra(caEdit2, "4")},
         ConCobre({.Texto1 = "10 m", .Texto2 = "4 mm2", .Resultado = "0,04 Ohms", .Progreso = kCompleto}),
         Calculado("Resistencia: 0,04 Ohms"), 10, 4},
    };
}

// The row's name becomes the last part of the test's name, so it has to be unique within its list
// and free of spaces and punctuation.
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
    const TEfectos overflow = entrada.Tecla(caEdit2, 13, "1E-300", kComma);
    // An ASSERT and not an EXPECT, because rethrowing a null exception pointer is undefined.
    ASSERT_TRUE(overflow.Fallo);
    EXPECT_THROW(std::rethrow_exception(overflow.Fallo), EOverflow);
    // The same entry goes on after the failure: the mode change clears the fields, and the next
    // pair of values fails for a different reason, infinity over infinity.
    entrada.ElegirModo(mdLongitudResistencia);
    entrada.Tecla(caEdit1, 13, "+INF", kComma);
    const TEfectos invalid = entrada.Tecla(caEdit2, 13, "+INF", kComma);
    ASSERT_TRUE(invalid.Fallo);
    EXPECT_THROW(std::rethrow_exception(invalid.Fallo), EInvalidOp);
}

// What the clipboard takes: the result with its unit while one is on show,
// nothing before the first or once new data or a mode change cleared it.
TEST(EntradaDatos, ResultOnShowIsOnlyACalculatedOne)
{
    TEntradaDatos entrada;
    entrada.Iniciar(kComma);
    EXPECT_FALSE(entrada.HayResultado());
    entrada.Tecla(caEdit1, 13, "25", kComma);
    entrada.Tecla(caEdit2, 13, "1.5", kComma);
    EXPECT_EQ(entrada.Resultado(), "0,30 Ohms");
    entrada.Tecla(caEdit1, 13, "1E300", kComma);
    entrada.Tecla(caEdit2, 13, "1E-300", kComma);  // an overflow: no new result
    // The failed calculation leaves the earlier result in place, although both fields now show
    // other values.
    EXPECT_EQ(entrada.Resultado(), "0,30 Ohms");
    entrada.NuevosDatos();
    EXPECT_FALSE(entrada.HayResultado());
    // Brings a result back so that the mode change has one to clear. The first field stays empty,
    // but the kept 1E300 serves: 0.01786 * 1E300 / 1.5 is about 1.19E298, within range.
    entrada.Tecla(caEdit2, 13, "1.5", kComma);
    entrada.ElegirModo(mdResistenciaSeccion);
    EXPECT_FALSE(entrada.HayResultado());
}

}  // namespace
