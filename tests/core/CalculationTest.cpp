/*
 * Checks the arithmetic of the modes twice over: the bare number that Calcular returns, and the
 * text that CalcularResultado writes from the same values under two sets of separators. Successes
 * and failures sit in separate tables, because a failure has to surface as EOverflow or EInvalidOp
 * rather than as a text. A third table holds the titles, labels, units and formula number of the
 * modes. Parameterised suites run one test per row, and rows share nothing but constants, so their
 * order is free.
 */
#include "core/Calculation.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kCopper = 0.01786;

// The braces fill DecimalSeparator first, then ThousandSeparator; kPoint holds the same two
// characters swapped.
const TFormatSettings kComma{',', '.'};
const TFormatSettings kPoint{'.', ','};

struct CalcCase {
    const char* Name;
    TModoDatos Modo;
    // What the two values mean depends on Modo: length and section for mdLongitudSeccion,
    // resistance and section for mdResistenciaSeccion, length and resistance for
    // mdLongitudResistencia.
    double Dato1, Dato2, Resistividad;
    double Resultado;
    const char* Comma;  // result text with decimal ","
    const char* Point;  // result text with decimal "."
};

class CalcularResultadoTest : public testing::TestWithParam<CalcCase> {};

TEST_P(CalcularResultadoTest, ComputesAndWritesTheResult)
{
    const CalcCase& c = GetParam();
    // Allows a few units in the last place, since the decimal literals in the table need not round
    // exactly as the calculation does.
    EXPECT_DOUBLE_EQ(Modo(c.Modo).Calcular(c.Dato1, c.Dato2, c.Resistividad), c.Resultado);
    // Only the first element names std::pair; the list takes its element type from it, which lets
    // the second be plain braces.
    for (const auto& [settings, expected] : {std::pair{kComma, c.Comma}, {kPoint, c.Point}}) {
        TEstadoCalculo estado;
        estado.Dato1 = c.Dato1;
        estado.Dato2 = c.Dato2;
        estado.Resistividad = c.Resistividad;
        EXPECT_EQ(CalcularResultado(estado, c.Modo, settings), expected);
    }
}

// The texts pin the switch between notations: 0.004 is still written as 0,00 but 0.0009 as
// 9,00E-04, zero itself takes the exponent form, and 1119820.83 becomes 1,11982E6. By hand,
// Resistance is 0.01786 * 25 / 1.5 = 0.29767, Length 2 * 1.5 / 0.01786 = 167.97 and Section
// 0.01786 * 100 / 0.5 = 3.572.
const CalcCase kCalcCases[] = {
    {"Resistance", mdLongitudSeccion, 25, 1.5, kCopper, 0.29766666666666666, "0,30 Ohms",
     "0.30 Ohms"},
    {"Length", mdResistenciaSeccion, 2, 1.5, kCopper, 167.97312430011199, "167,97 m",
     "167.97 m"},
    {"Section", mdLongitudResistencia, 100, 0.5, kCopper, 3.572, "3,57 mm2", "3.57 mm2"},
    {"SmallResistance", mdLongitudSeccion, 1, 100000, kCopper, 1.786e-7, "1,79E-07 Ohms",
     "1.79E-07 Ohms"},
    {"TenMetres", mdLongitudSeccion, 10, 1.5, kCopper, 0.11906666666666667, "0,12 Ohms",
     "0.12 Ohms"},
    {"Constantan", mdLongitudSeccion, 10, 2, 0.5, 2.5, "2,50 Ohms", "2.50 Ohms"},
    {"GroupedLength", mdResistenciaSeccion, 100, 200, kCopper, 1119820.8286674132,
     "1,11982E6 m", "1.11982E6 m"},
    {"NoFirstValueResistance", mdLongitudSeccion, 0, 1.5, kCopper, 0, "0,00E+00 Ohms",
     "0.00E+00 Ohms"},
    {"NoFirstValueLength", mdResistenciaSeccion, 0, 1.5, kCopper, 0, "0,00E+00 m",
     "0.00E+00 m"},
    {"NoFirstValueSection", mdLongitudResistencia, 0, 1.5, kCopper, 0, "0,00E+00 mm2",
     "0.00E+00 mm2"},
    {"BelowHalfAHundredth", mdResistenciaSeccion, 0.002, 1, 0.5, 0.004, "0,00 m", "0.00 m"},
    {"HalfAHundredth", mdResistenciaSeccion, 0.0025, 1, 0.5, 0.005, "0,01 m", "0.01 m"},
    {"BelowAThousandth", mdResistenciaSeccion, 0.00045, 1, 0.5, 0.0009, "9,00E-04 m",
     "9.00E-04 m"},
    {"UnderflowToZero", mdLongitudSeccion, 1e-300, 1e300, kCopper, 0, "0,00E+00 Ohms",
     "0.00E+00 Ohms"},
    {"Denormal", mdLongitudResistencia, 1e-300, 1e10, kCopper, 1.786e-312, "1,79E-312 mm2",
     "1.79E-312 mm2"},
    {"InfiniteFirstValue", mdLongitudSeccion, kInf, 1.5, kCopper, kInf, "INF Ohms", "INF Ohms"},
    {"InfiniteSecondValue", mdResistenciaSeccion, 2, kInf, kCopper, kInf, "INF m", "INF m"},
    {"InfiniteDivisor", mdLongitudResistencia, 100, kInf, kCopper, 0, "0,00E+00 mm2",
     "0.00E+00 mm2"},
    // The product, 2^-1075, lies below the double range but not below the
    // extended one.
    {"ProductBelowTheDoubleRange", mdLongitudResistencia, 5e-324, 5e-324, 0.5, 0.5,
     "0,50 mm2", "0.50 mm2"},
};
// The lambda turns Name into the test's name, so within one table a Name has to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Calculation, CalcularResultadoTest, testing::ValuesIn(kCalcCases),
                         [](const auto& info) { return std::string(info.param.Name); });

enum class Failure { Overflow, Invalid };

struct FailCase {
    const char* Name;
    TModoDatos Modo;
    double Dato1, Dato2;
    Failure Expected;
};

class CalcularResultadoFailureTest : public testing::TestWithParam<FailCase> {};

// Catches by hand instead of using EXPECT_THROW because the message is checked as well as the
// type. A call that returns normally leaves both flags false and the message empty, so both
// expectations fail.
TEST_P(CalcularResultadoFailureTest, ThrowsTheArithmeticFailure)
{
    const FailCase& c = GetParam();
    TEstadoCalculo estado;
    // A new state holds 0 here, and 0 would turn the first overflow row into a plain zero.
    estado.Resistividad = kCopper;
    estado.Dato1 = c.Dato1;
    estado.Dato2 = c.Dato2;
    std::string message;
    bool overflow = false;
    bool invalid = false;
    try {
        CalcularResultado(estado, c.Modo, kComma);
    } catch (const EOverflow& e) {
        overflow = true;
        message = e.Message();
    } catch (const EInvalidOp& e) {
        invalid = true;
        message = e.Message();
    }
    if (c.Expected == Failure::Overflow) {
        EXPECT_TRUE(overflow);
        EXPECT_EQ(message, "Floating point overflow");
    } else {
        EXPECT_TRUE(invalid);
        EXPECT_EQ(message, "Invalid floating point operation");
    }
}

const FailCase kFailCases[] = {
    {"OverflowResistance", mdLongitudSeccion, 1e300, 1e-300, Failure::Overflow},
    {"OverflowLength", mdResistenciaSeccion, 1e300, 1e300, Failure::Overflow},
    {"OverflowSection", mdLongitudResistencia, 1e300, 1e-300, Failure::Overflow},
    {"InfinityOverInfinityResistance", mdLongitudSeccion, kInf, kInf, Failure::Invalid},
    {"InfinityOverInfinitySection", mdLongitudResistencia, kInf, kInf, Failure::Invalid},
    {"ZeroTimesInfinityLength", mdResistenciaSeccion, 0, kInf, Failure::Invalid},
};
INSTANTIATE_TEST_SUITE_P(Calculation, CalcularResultadoFailureTest,
                         testing::ValuesIn(kFailCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The data entry counts on these zeros: a second value entered before a first one is calculated
// with Dato1 at 0.
TEST(EstadoCalculo, StartsEmpty)
{
    const TEstadoCalculo estado;
    EXPECT_EQ(estado.Dato1, 0);
    EXPECT_EQ(estado.Dato2, 0);
    EXPECT_EQ(estado.Resistividad, 0);
}

// What the windows show for a mode, spelled out as the user reads it.
struct ModeRow {
    const char* Name;
    TModoDatos Modo;
    const char* Titulo;
    const char* Etiqueta1;
    const char* Etiqueta2;
    const char* Etiqueta3;
    const char* Unidad1;
    const char* Unidad2;
    const char* UnidadResultado;
    const char* Lector1;  // the fields' names for a screen reader
    const char* Lector2;
    // Runs from 1, one above the mode's own value.
    int Formula;
};

class ModoTest : public testing::TestWithParam<ModeRow> {};

// Written with escapes so that a source read in the wrong encoding shows.
TEST_P(ModoTest, TextsOfItsQuantitiesAndFormula)
{
    const ModeRow& want = GetParam();
    const TModo& modo = Modo(want.Modo);
    const TTextosMagnitud& dato1 = TextosMagnitud(modo.Dato1);
    const TTextosMagnitud& dato2 = TextosMagnitud(modo.Dato2);
    const TTextosMagnitud& calculada = TextosMagnitud(modo.Calculada);
    EXPECT_EQ(TituloModo(want.Modo), want.Titulo);
    EXPECT_EQ(dato1.Etiqueta, want.Etiqueta1);
    EXPECT_EQ(dato2.Etiqueta, want.Etiqueta2);
    EXPECT_EQ(calculada.Etiqueta, want.Etiqueta3);
    EXPECT_EQ(dato1.Unidad, want.Unidad1);
    EXPECT_EQ(dato2.Unidad, want.Unidad2);
    EXPECT_EQ(calculada.Unidad, want.UnidadResultado);
    EXPECT_EQ(dato1.NombreLector, want.Lector1);
    EXPECT_EQ(dato2.NombreLector, want.Lector2);
    EXPECT_EQ(modo.Formula, want.Formula);
    // The three quantities, each once.
    EXPECT_NE(modo.Dato1, modo.Dato2);
    EXPECT_NE(modo.Dato1, modo.Calculada);
    EXPECT_NE(modo.Dato2, modo.Calculada);
}

// A hex escape runs on through any hex digit after it, so these literals work because the letter
// following an accented one, n or m, is not a hex digit; with a to f there the literal would have
// to be split in two.
const ModeRow kModeRows[] = {
    {"LongitudSeccion", mdLongitudSeccion, "Longitud y Secci\xC3\xB3n", "Longitud(L) [m]:",
     "Secci\xC3\xB3n(S) [mm2]:", "Resistencia(R) [Ohms]:", " m", " mm2", " Ohms", "Longitud, metros",
     "Secci\xC3\xB3n, mil\xC3\xADmetros cuadrados", 1},
    {"ResistenciaSeccion", mdResistenciaSeccion, "Resistencia y Secci\xC3\xB3n",
     "Resistencia(R) [Ohms]:", "Secci\xC3\xB3n(S) [mm2]:", "Longitud(L) [m]:", " Ohms", " mm2", " m",
     "Resistencia, ohmios", "Secci\xC3\xB3n, mil\xC3\xADmetros cuadrados", 2},
    {"LongitudResistencia", mdLongitudResistencia, "Longitud y Resistencia", "Longitud(L) [m]:",
     "Resistencia(R) [Ohms]:", "Secci\xC3\xB3n(S) [mm2]:", " m", " Ohms", " mm2", "Longitud, metros",
     "Resistencia, ohmios", 3},
};
INSTANTIATE_TEST_SUITE_P(Modes, ModoTest, testing::ValuesIn(kModeRows),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Modo, ValueOutsideTheModesIsRefused)
{
    // One value past the last mode and one below the first, to hold the check at both ends.
    EXPECT_THROW(Modo(static_cast<TModoDatos>(NumeroModos)), std::out_of_range);
    EXPECT_THROW(TituloModo(static_cast<TModoDatos>(-1)), std::out_of_range);
}

}  // namespace
