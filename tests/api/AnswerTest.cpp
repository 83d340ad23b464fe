/*
 * Pins the exact JSON that AnswerJson writes for a TVista and a TEfectos, and the text that
 * FailureMessage takes from an exception. The first two tests compare the whole string, so
 * reordered keys or added spaces fail here even though a JSON parser would read the same data. The
 * focus test looks for a single fragment instead.
 */
#include "web/api/Answer.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace {

// The view as the window's design draws it, nothing entered: its optional
// parts are null.
TEST(Answer, WritesTheDesignsPartsAsNull)
{
    EXPECT_EQ(AnswerJson(TVista{}, TEfectos{}),
              "{\"vista\":{\"texto1\":\"\",\"texto2\":\"\",\"resultado\":null,\"progreso\":null,\"formula\":1,"
              "\"etiquetas\":null,\"nombresCampos\":{\"campo1\":\"Longitud, metros\","
              "\"campo2\":\"Secci\xC3\xB3n, mil\xC3\xADmetros cuadrados\"},\"resistividad\":\"\","
              "\"conductividad\":\"\",\"modo\":0,\"material\":0},"
              "\"efectos\":{\"escribeCampo1\":false,\"escribeCampo2\":false,\"foco\":\"sinCambio\","
              "\"anuncio\":\"\",\"cerrar\":false,\"fallo\":null}}");
}

TEST(Answer, WritesEveryPartThatIsThere)
{
    TVista vista;
    vista.Texto1 = "25 m";
    vista.Texto2 = "1,5 mm2";
    vista.Resultado = "0,30 Ohms";
    vista.Progreso = TProgreso{2, "100%"};
    vista.Formula = 3;
    vista.Etiquetas = TEtiquetas{"a", "b", "c"};
    vista.NombresCampos = {"uno", "dos"};
    vista.Resistividad = "0,21";
    vista.Conductividad = "4,76";
    // The mode is written as its number, 2, unlike the focus, which is written as a name.
    vista.Modo = mdLongitudResistencia;
    vista.Material = 7;
    // The two flags differ so that swapping them would show. The stored exception comes out as its
    // message in quotes, where an absent one gives null.
    const TEfectos efectos{.EscribeCampo1 = true, .EscribeCampo2 = false, .Foco = foNuevosDatos,
                           .Anuncio = "Resistencia: 0,30 Ohms", .Cerrar = true,
                           .Fallo = std::make_exception_ptr(EOverflow())};
    EXPECT_EQ(AnswerJson(vista, efectos),
              "{\"vista\":{\"texto1\":\"25 m\",\"texto2\":\"1,5 mm2\",\"resultado\":\"0,30 Ohms\","
              "\"progreso\":{\"posicion\":2,\"texto\":\"100%\"},\"formula\":3,"
              "\"etiquetas\":{\"etiqueta1\":\"a\",\"etiqueta2\":\"b\",\"etiqueta3\":\"c\"},"
              "\"nombresCampos\":{\"campo1\":\"uno\",\"campo2\":\"dos\"},\"resistividad\":\"0,21\","
              "\"conductividad\":\"4,76\",\"modo\":2,\"material\":7},"
              "\"efectos\":{\"escribeCampo1\":true,\"escribeCampo2\":false,\"foco\":\"nuevosDatos\","
              "\"anuncio\":\"Resistencia: 0,30 Ohms\",\"cerrar\":true,\"fallo\":\"Floating point overflow\"}}");
}

TEST(Answer, NamesEachFocus)
{
    const std::pair<TFoco, const char*> rows[] = {
        {foSinCambio, "\"foco\":\"sinCambio\""},
        {foEdit1, "\"foco\":\"edit1\""},
        {foEdit2, "\"foco\":\"edit2\""},
        {foNuevosDatos, "\"foco\":\"nuevosDatos\""},
    };
    // The fragments include the closing quote, so a longer name cannot pass for a shorter one;
    // json in the message tells which row failed.
    for (const auto& [foco, json] : rows)
        EXPECT_NE(AnswerJson(TVista{}, TEfectos{.Foco = foco}).find(json), std::string::npos) << json;
}

TEST(FailureMessage, IsTheExceptionsOwnText)
{
    // No exception gives an empty text here, while AnswerJson writes null for it.
    EXPECT_EQ(FailureMessage(std::exception_ptr()), "");
    EXPECT_EQ(FailureMessage(std::make_exception_ptr(EZeroDivide())), "Floating point division by zero");
    // Standard exceptions give their what() text too, not just the program's own types.
    EXPECT_EQ(FailureMessage(std::make_exception_ptr(std::out_of_range("No mode 7"))), "No mode 7");
}

}  // namespace
