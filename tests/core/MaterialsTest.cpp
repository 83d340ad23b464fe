/*
 * Checks the material table, the lookup by name and the conductivity formula against hand-listed
 * values. The material rows are paired with the table by position, so one index drives the stored
 * values, the lookup and the label texts under both separator settings. Separate parameterized
 * cases probe the reciprocal and the name matching at their edges, and plain tests cover the table
 * size and the arithmetic exceptions.
 */
#include "core/Materials.h"

#include "core/NumberText.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <optional>

#include <iterator>
#include <limits>
#include <string>

namespace {

const TFormatSettings kComma{',', '.'};
const TFormatSettings kPoint{'.', ','};

struct MaterialRow {
    // Goes into the generated test name, which googletest limits to ASCII letters, digits and
    // underscores, hence "Estano" here.
    const char* Name;  // test row name
    // UTF-8 bytes, so an accented letter takes two: the n with tilde is C3 B1.
    const char* Nombre;
    double Resistividad;
    const char* ResistivityComma;
    const char* ConductivityComma;
    const char* ResistivityPoint;
    const char* ConductivityPoint;
};

// Written with escapes so that a source read in the wrong encoding shows.
const MaterialRow kRows[] = {
    {"Cobre", "Cobre", 0.01786, "0,01786", "55,99", "0.01786", "55.99"},
    {"Bronce", "Bronce", 0.02, "0,02", "50,00", "0.02", "50.00"},
    {"Oro", "Oro", 0.0233, "0,0233", "42,92", "0.0233", "42.92"},
    {"Aluminio", "Aluminio", 0.02857, "0,02857", "35,00", "0.02857", "35.00"},
    {"Hierro", "Hierro", 0.1, "0,1", "10,00", "0.1", "10.00"},
    {"Estano", "Esta\xC3\xB1o", 0.11, "0,11", "9,09", "0.11", "9.09"},
    {"Platino", "Platino", 0.12, "0,12", "8,33", "0.12", "8.33"},
    {"Plomo", "Plomo", 0.21, "0,21", "4,76", "0.21", "4.76"},
    {"Constantan", "Constant\xC3\xA1n", 0.5, "0,5", "2,00", "0.5", "2.00"},
};

// The parameter is a row index, not a row, because the same number must address both tables.
class MaterialTest : public testing::TestWithParam<int> {};

TEST_P(MaterialTest, RowAndItsLabelTexts)
{
    const int i = GetParam();
    const MaterialRow& row = kRows[i];
    const TMaterial& material = TablaMateriales[i];
    EXPECT_EQ(material.Nombre, row.Nombre);
    // Exact comparison with no tolerance: both sides must be the same double.
    EXPECT_EQ(material.Resistividad, row.Resistividad);

    EXPECT_EQ(FilaMaterial(row.Nombre), static_cast<std::size_t>(i));
    const double rho = material.Resistividad;
    EXPECT_EQ(TextoGeneral(rho, kComma), row.ResistivityComma);
    // Resistivity is shown in general form, conductivity with two fixed decimals: 1 / 0.11 =
    // 9.0909... gives "9,09", and 1 / 0.02 keeps its zeros as "50,00".
    EXPECT_EQ(TextoMagnitud(Conductividad(rho), kComma), row.ConductivityComma);
    EXPECT_EQ(TextoGeneral(rho, kPoint), row.ResistivityPoint);
    EXPECT_EQ(TextoMagnitud(Conductividad(rho), kPoint), row.ConductivityPoint);
}

TEST(TablaMateriales, HoldsExactlyTheListedRows)
{
    // The indexed test visits only as many rows as are listed here, so a row added to the table
    // alone would be noticed only by this count.
    EXPECT_EQ(TablaMateriales.size(), std::size(kRows));
}

struct ConductivityCase {
    const char* Name;
    double Resistividad;
    double Conductividad;
};

class ConductividadTest : public testing::TestWithParam<ConductivityCase> {};

TEST_P(ConductividadTest, IsTheReciprocalRoundedOnce)
{
    EXPECT_EQ(Conductividad(GetParam().Resistividad), GetParam().Conductividad);
}

const ConductivityCase kConductivityCases[] = {
    {"Copper", 0.01786, 55.99104143337066},
    {"Half", 0.5, 2},
    {"Tenth", 0.1, 10},
    {"Tiny", 1e-300, 9.999999999999999e+299},
    {"Infinite", std::numeric_limits<double>::infinity(), 0},
};
INSTANTIATE_TEST_SUITE_P(Materials, ConductividadTest, testing::ValuesIn(kConductivityCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The same checked arithmetic as the formulas: no silent infinity.
TEST(Conductividad, FailsLikeTheFormulas)
{
    EXPECT_THROW(Conductividad(0), EZeroDivide);
    // 1e-320 is a denormal, nonzero double whose reciprocal, about 1e320, lies beyond the largest
    // double, near 1.8e308.
    EXPECT_THROW(Conductividad(1e-320), EOverflow);
}

INSTANTIATE_TEST_SUITE_P(Materials, MaterialTest, testing::Range(0, static_cast<int>(std::size(kRows))),
                         [](const auto& info) { return std::string(kRows[info.param].Name); });

struct SelectCase {
    const char* Name;
    // A std::string rather than a char pointer, so that the "EmbeddedNul" text can carry its
    // fourth byte, the zero.
    std::string Text;
    std::optional<std::size_t> Fila;  // the row matched, if any
};

class FilaMaterialTest : public testing::TestWithParam<SelectCase> {};

TEST_P(FilaMaterialTest, MatchesExactBytesOnly)
{
    EXPECT_EQ(FilaMaterial(GetParam().Text), GetParam().Fila);
}

// Expected rows count from zero in table order, so reordering the materials means changing 8 and 7
// here too.
const SelectCase kSelectCases[] = {
    {"ExactName", "Constant\xC3\xA1n", 8},
    {"LowerCase", "cobre", std::nullopt},
    {"TrailingBlank", "Cobre ", std::nullopt},
    {"WithoutAccent", "Constantan", std::nullopt},
    {"PartialName", "Plo", std::nullopt},
    {"LongerName", "Plomos", std::nullopt},
    {"Empty", "", std::nullopt},
    {"EightBitAccent", "Esta\xF1o", std::nullopt},
    {"EmbeddedNul", std::string("Oro\0", 4), std::nullopt},
    {"OtherMaterial", "Plomo", 7},
};
INSTANTIATE_TEST_SUITE_P(Materials, FilaMaterialTest, testing::ValuesIn(kSelectCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
