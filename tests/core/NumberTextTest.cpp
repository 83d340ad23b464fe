/*
 * Runs the number reader and the two number writers through tables of named rows. Each row holds
 * one input with the result expected under a decimal comma and under a decimal point, so one test
 * body checks both settings. Rows pass from the tables through ValuesIn to the parameterised
 * fixtures, and the row's name becomes part of the test's name. Adding a case needs only a new
 * row.
 */
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Used only as an input to the writers, whose results are texts: as an expected number it would
// fail, since NaN is not equal even to itself.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The decimal separator comes first and the thousands separator second; swapping them would turn
// the expected columns round.
const TFormatSettings kComma{',', '.'};
const TFormatSettings kPoint{'.', ','};

// GoogleTest accepts only letters, digits and underscores in these names, and a name may occur
// once per table.
template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& info)
{
    return info.param.Name;
}

struct LeerCase {
    const char* Name;
    const char* Text;
    double Comma;  // read under a "," decimal separator
    double Point;  // read under a "." one
};

class LeerNumeroTest : public testing::TestWithParam<LeerCase> {};

// The comparison is exact, without a tolerance: "0,123456789012346" must give the very double that
// the literal gives. Under kPoint the same text must give 0.
TEST_P(LeerNumeroTest, Reads)
{
    EXPECT_EQ(LeerNumero(GetParam().Text, kComma), GetParam().Comma);
    EXPECT_EQ(LeerNumero(GetParam().Text, kPoint), GetParam().Point);
}

// 0 is the value of an unreadable text, which the window refuses.
const LeerCase kLeerCases[] = {
    {"LeadingBlanks", "  25", 25, 25},
    {"Point", "2.5", 2.5, 2.5},
    {"Exponent", "1e3", 1000, 1000},
    {"ExponentWithoutDigits", "1e", 1, 1},
    {"UnitText", "25 m", 25, 25},
    {"Letters", "abc", 0, 0},
    {"Empty", "", 0, 0},
    {"Negative", "-4", -4, -4},
    {"BeyondRange", "1e999", kInf, kInf},
    {"SignedInf", "+INF", kInf, kInf},
    {"UnsignedInf", "INF", 0, 0},
    // A comma between digits is the decimal point where the window writes
    // one; elsewhere the text cannot be read.
    {"DecimalComma", "2,5", 2.5, 0},
    {"DecimalCommaWithUnit", "2,5 mm2", 2.5, 0},
    {"DecimalCommaKeepsEveryDigit", "0,123456789012346", 0.123456789012346, 0},
    {"BlanksSignAndComma", " -1,25", -1.25, 0},
    {"GroupedThousands", "1,500", 1.5, 0},
    {"CommaThenExponent", "1,5e3", 1500, 0},
    {"CommaBeyondRange", "1,5e999", kInf, 0},
    {"PointThenComma", "1.234,5", 0, 0},
    {"ExponentThenComma", "1e3,5", 0, 0},
    {"SecondComma", "1,5,3", 0, 0},
    {"TwoCommas", "1,,5", 0, 0},
    {"CommaFirst", ",5", 0, 0},
    {"CommaLast", "5,", 5, 5},
    {"CommaThenBlank", "25, m", 25, 25},
    {"CommaThenPoint", "1,.5", 1, 1},
    // The point stays the decimal point under either separator.
    {"PointUnderComma", "1.5 mm2", 1.5, 1.5},
    {"PointBeforeComma", "1.5,", 1.5, 1.5},
};
// A row runs under a name such as NumberText/LeerNumeroTest.Reads/DecimalComma, which can be used
// as a filter.
INSTANTIATE_TEST_SUITE_P(NumberText, LeerNumeroTest, testing::ValuesIn(kLeerCases),
                         RowName<LeerCase>);

struct TextoCase {
    const char* Name;
    double Value;
    const char* Comma;  // decimal "," and thousands "."
    const char* Point;  // decimal "." and thousands ","
};

// Two fixtures share one row type because a table is bound to a fixture: on a single one, the rows
// of both tables would run through both writers.
class TextoGeneralTest : public testing::TestWithParam<TextoCase> {};
class TextoMagnitudTest : public testing::TestWithParam<TextoCase> {};

TEST_P(TextoGeneralTest, Writes)
{
    EXPECT_EQ(TextoGeneral(GetParam().Value, kComma), GetParam().Comma);
    EXPECT_EQ(TextoGeneral(GetParam().Value, kPoint), GetParam().Point);
}

TEST_P(TextoMagnitudTest, Writes)
{
    EXPECT_EQ(TextoMagnitud(GetParam().Value, kComma), GetParam().Comma);
    EXPECT_EQ(TextoMagnitud(GetParam().Value, kPoint), GetParam().Point);
}

// These rows fix 15 significant digits: the double just below 10 rounds up to "10". 0.0001234 is
// still written out, while 0.00001234 turns to "1.234E-5".
const TextoCase kGeneralCases[] = {
    {"Integer", 25, "25", "25"},
    {"Fraction", 2.5, "2,5", "2.5"},
    {"CopperResistivity", 0.01786, "0,01786", "0.01786"},
    {"FourLeadingZeros", 0.0001234, "0,0001234", "0.0001234"},
    {"FiveLeadingZerosIsScientific", 0.00001234, "1,234E-5", "1.234E-5"},
    {"NoGrouping", 1234567.5, "1234567,5", "1234567.5"},
    {"Large", 1e20, "1E20", "1E20"},
    {"Zero", 0, "0", "0"},
    {"Infinity", kInf, "INF", "INF"},
    {"NegativeInfinity", -kInf, "-INF", "-INF"},
    {"NaN", kNaN, "NAN", "NAN"},
    {"Negative", -0.01786, "-0,01786", "-0.01786"},
    {"FifteenDigits", 1.0 / 3, "0,333333333333333", "0.333333333333333"},
    {"CarryToTen", std::nextafter(10.0, 0.0), "10", "10"},
    {"Denormal", std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324",
     "4.94065645841247E-324"},
};
INSTANTIATE_TEST_SUITE_P(NumberText, TextoGeneralTest, testing::ValuesIn(kGeneralCases),
                         RowName<TextoCase>);

// From 0.001 upwards the value is first rounded to six digits, then written with two decimals:
// 123456.789 becomes 123457 and so "123,457.00". 999999.995 rounds to a seventh digit and leaves
// for the general form, "1E6". Below 0.001, zero included, the form is scientific with three
// digits. 9.995 gives "9.99" because its stored double lies slightly under the half.
const TextoCase kMagnitudCases[] = {
    {"RoundsToTwoDecimals", 0.2976666, "0,30", "0.30"},
    {"CopperConductivity", 55.991041, "55,99", "55.99"},
    {"Grouped", 1234.5678, "1.234,57", "1,234.57"},
    {"SixDigitsThenZeros", 123456.789, "123.457,00", "123,457.00"},
    {"BeyondSixDigitsIsGeneral", 1234567.8, "1,23457E6", "1.23457E6"},
    {"CarryBeyondSixDigits", 999999.995, "1E6", "1E6"},
    {"StoredBelowHalf", 9.995, "9,99", "9.99"},
    {"OneThousandth", 0.001, "0,00", "0.00"},
    {"BelowHalfAHundredth", 0.004, "0,00", "0.00"},
    {"HalfAHundredth", 0.005, "0,01", "0.01"},
    {"NegativeGrouped", -1234.5678, "-1.234,57", "-1,234.57"},
    {"NegativeThousandth", -0.001, "0,00", "0.00"},
    {"BelowAThousandth", 0.0009, "9,00E-04", "9.00E-04"},
    {"JustBelowAThousandthRoundsUp", 0.00099999, "1,00E-03", "1.00E-03"},
    {"NegativeBelowAThousandth", -0.0009, "-9,00E-04", "-9.00E-04"},
    {"Zero", 0, "0,00E+00", "0.00E+00"},
    {"NegativeZero", -0.0, "0,00E+00", "0.00E+00"},
    {"Denormal", std::numeric_limits<double>::denorm_min(), "4,94E-324", "4.94E-324"},
    {"Infinity", kInf, "INF", "INF"},
    {"NegativeInfinity", -kInf, "-INF", "-INF"},
    {"NaN", kNaN, "NAN", "NAN"},
    {"NegativeNaN", -kNaN, "-NAN", "-NAN"},
};
INSTANTIATE_TEST_SUITE_P(NumberText, TextoMagnitudTest, testing::ValuesIn(kMagnitudCases),
                         RowName<TextoCase>);

}  // namespace
