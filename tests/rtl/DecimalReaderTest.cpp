/*
 * Checks ReadDecimalPrefix with a table of texts and the doubles they must give, then with two
 * tests of where reading stops. Each table row becomes a parameterised test that compares the
 * value and then its sign bit, so that negative zeros and negative NaNs count as results of their
 * own. The later tests cut a longer text short with a view, and count the characters the number
 * took. The tests share only constants, so they can run in any order.
 */
#include "platform/rtl/DecimalReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Rows write -kNaN for a negative NaN: negation flips the sign bit, and once both sides are NaN
// the sign is all that is compared.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ReadCase {
    const char* Name;
    // Not a const char*, because some rows hold NUL characters and need an explicit length, and
    // others are built at run time from long runs of digits.
    std::string Text;
    double Expected;  // NaN expects NaN with the same sign
};

class ReadDecimalTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadDecimalTest, ReadsAsTheCLibraryInTheCLocale)
{
    const ReadCase& c = GetParam();
    const double got = ReadDecimalPrefix(c.Text).Value;
    // NaN is unequal even to itself, so EXPECT_EQ could not pass for these rows.
    if (std::isnan(c.Expected)) {
        EXPECT_TRUE(std::isnan(got)) << got;
    } else {
        // Exact, with no tolerance: the two midpoint rows expect neighbouring doubles, 0.1 and
        // 0.10000000000000002.
        EXPECT_EQ(got, c.Expected);
    }
    // -0.0 == 0.0 holds, so without this line "-0" and "-1e-999" would also pass with a positive
    // zero.
    EXPECT_EQ(std::signbit(got), std::signbit(c.Expected));
}

// Digits and exponent have to be judged together: 1e320 alone is out of range, but the 21 decimal
// places of SmallMantissaLargeExponent bring it down to 1e299. Literals are split where an escape
// would swallow the digits after it: "\0" "12" is a NUL and two digits, while "\012" is a single
// newline.
const ReadCase kReadCases[] = {
    {"Integer", "25", 25},
    {"LeadingBlanks", "  25", 25},
    {"LeadingTabsAndNewlines", "\t\n\v\f\r 7", 7},
    {"Fraction", "2.5", 2.5},
    {"CommaEndsTheNumber", "2,5", 2},
    {"TrailingUnitIgnored", "25 m", 25},
    {"PlusSign", "+3", 3},
    {"MinusSign", "-4", -4},
    {"NegativeZero", "-0", -0.0},
    {"PointFirst", ".5", 0.5},
    {"PointLast", "5.", 5},
    {"SecondPointEnds", "1.2.3", 1.2},
    {"Exponent", "1e3", 1000},
    {"CapitalExponent", "1E3", 1000},
    {"SignedExponent", "25e-2", 0.25},
    {"PlusExponent", "2.5E+1", 25},
    {"ExponentWithoutDigits", "1e", 1},
    {"ExponentSignWithoutDigits", "1e+", 1},
    {"ExponentFollowedByLetter", "1ex", 1},
    {"PointThenExponent", "5.e1", 50},
    {"ShortestDecimalOfDouble", "0.1", 0.1},
    // Just above and just below the midpoint between 0.1 and the next double.
    {"ManyDigitsAboveMidpoint",
     "0.1000000000000000124900090270330110797658562660217285156250001", 0.10000000000000002},
    {"ManyDigitsBelowMidpoint",
     "0.1000000000000000124900090270330110797658562660217285156249999", 0.1},
    {"Empty", "", 0},
    {"Letters", "abc", 0},
    {"OnlyBlanks", "   ", 0},
    {"OnlyMinus", "-", 0},
    {"OnlyPoint", ".", 0},
    {"PointThenLetter", ".e5", 0},
    {"SignThenPointOnly", "-.", 0},
    {"TwoSigns", "--5", 0},
    {"SignThenBlank", "- 5", 0},
    {"NoHexadecimal", "0x10", 0},
    {"BeyondRange", "1e999", kInf},
    {"NegativeBeyondRange", "-1e999", -kInf},
    {"ManyIntegerDigitsBeyondRange", std::string(400, '9'), kInf},
    {"HugeExponent", "1e99999999999", kInf},
    {"HugeExponentFractionalDigits", "0.0000001e99999999999999999999", kInf},
    {"TooSmall", "1e-999", 0},
    {"NegativeTooSmall", "-1e-999", -0.0},
    {"HugeNegativeExponent", "1e-99999999999", 0},
    {"SmallMantissaLargeExponent", "0.000000000000000000001e320", 1e299},
    {"LargestDouble", "1.7976931348623157e308", std::numeric_limits<double>::max()},
    {"SmallestDenormal", "4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
    {"BelowHalfSmallestDenormal", "2.4703282292062327e-324", 0},
    {"ZeroWithHugeExponent", "0e99999999999", 0},
    {"PlusInf", "+INF", kInf},
    {"MinusInf", "-INF", -kInf},
    {"PlusInfinityWord", "+INFINITY", kInf},
    {"InfWithoutSign", "INF", 0},
    {"LowerCaseInf", "+inf", 0},
    {"LowerCaseInfNoSign", "inf", 0},
    {"PlusNan", "+NAN", kNaN},
    {"MinusNan", "-NAN", -kNaN},
    {"NanWithoutSign", "NAN", 0},
    {"LowerCaseNan", "-nan", 0},
    {"SignThenPartialInf", "+IN", 0},
    {"EmbeddedNulEndsTheNumber", std::string("12\0" "34", 5), 12},
    {"LeadingNul", std::string("\0" "12", 3), 0},
    {"NonAsciiAfterNumber", "3\xC3\xB1", 3},
    {"NonAsciiFirst", "\xF1" "3", 0},
    {"LongRunOfZeros", "0." + std::string(100000, '0') + "1", 0},
    // The zeros after the point outweigh the exponent: still far too small.
    {"LongRunOfZerosThenExponent", "0." + std::string(100000, '0') + "1e5", 0},
    {"LongIntegerThenFraction", "1" + std::string(300, '0') + ".5", 1e300},
};

INSTANTIATE_TEST_SUITE_P(Reader, ReadDecimalTest, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The reader never looks past the view it is given: the digits after it
// must not join the number.
TEST(ReadDecimalBounds, StopsAtTheEndOfTheView)
{
    const std::string text = "12345e10";
    EXPECT_EQ(ReadDecimalPrefix(std::string_view(text).substr(0, 2)).Value, 12);
    // The view is "12345e": an exponent letter without digits is dropped, though "10" stands right
    // behind the view.
    EXPECT_EQ(ReadDecimalPrefix(std::string_view(text).substr(0, 6)).Value, 12345);
    EXPECT_EQ(ReadDecimalPrefix(std::string_view("+INF").substr(0, 3)).Value, 0);
}

// How much of the text the number took: the caller looks at what follows.
TEST(ReadDecimalPrefix, TakesTheNumberAlone)
{
    // Length counts leading blanks and the sign: "  -0.5e+3x" gives 2 + 7 = 9. It also tells a
    // missing number from a zero, since "abc" has the value 0 but takes 0 characters.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"2,5", 1}, {"25 m", 2}, {"  -0.5e+3x", 9}, {"1e", 1}, {"5.", 2}, {"+INF,5", 4}, {"abc", 0}, {"-", 0}, {"", 0},
    };
    for (const auto& [text, length] : cases)
        EXPECT_EQ(ReadDecimalPrefix(text).Length, length) << text;
}

}  // namespace
