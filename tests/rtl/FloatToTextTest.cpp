/*
 * Pins the exact text FloatToText writes in its general, exponent and number formats, and what
 * TSeparator keeps of the bytes it is given. The three format tables share one row type and write
 * each value twice, with comma and point settings, so a separator fixed in the code would fail one
 * of the two. A further table gives each row its own format and settings, to put multi-byte
 * separators in every position, and holds FloatToTextReference to the same literals. TSeparator is
 * then tested alone, for decoding and for comparison.
 */
#include "platform/rtl/FloatToText.h"
#include "tests/support/FloatToTextReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The smallest subnormal, about 4.94E-324; numeric_limits<double>::min() would be the smallest
// normal value instead.
constexpr double kMin = std::numeric_limits<double>::denorm_min();
constexpr double kMax = std::numeric_limits<double>::max();

// Decimal separator first, thousands second. The pair mirrors kPoint, so swapped fields show in
// any grouped number: 1234.5678 is 1.234,57 here and 1,234.57 there.
const TFormatSettings kComma{',', '.'};
const TFormatSettings kPoint{'.', ','};

// The format is not part of a row: the test class a table is instantiated on decides it.
struct FormatCase {
    const char* Name;
    double Value;
    // Significant digits, held to the range 2 to 18 in the general format: 1.25 at precision 1
    // gives 1,3, and 0.1 at precision 30 gives eighteen digits.
    int Precision;
    // Depends on the format. For ffExponent it is the least number of exponent digits: 1e-5 with 4
    // ends in E-0005, while a width of 2 still writes E-324 in full. For ffNumber it is the number
    // of decimals. The general rows pass 0.
    int Digits;
    const char* Comma;  // with decimal "," and thousands "."
    const char* Point;  // with decimal "." and thousands ","
};

// GoogleTest puts the name in the test's own name, so it must be unique within its table and hold
// no blanks or punctuation. "Zero" can stand in all three tables because each belongs to another
// suite.
std::string RowName(const testing::TestParamInfo<FormatCase>& info)
{
    return info.param.Name;
}

// Three empty classes rather than one, because a TEST_P body runs for every table instantiated on
// its class. With a shared class, the exponent rows would also run through the general test.
class GeneralTest : public testing::TestWithParam<FormatCase> {};
class ExponentTest : public testing::TestWithParam<FormatCase> {};
class NumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(GeneralTest, Writes)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FloatToText(c.Value, ffGeneral, c.Precision, c.Digits, kComma), c.Comma);
    EXPECT_EQ(FloatToText(c.Value, ffGeneral, c.Precision, c.Digits, kPoint), c.Point);
}

TEST_P(ExponentTest, Writes)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FloatToText(c.Value, ffExponent, c.Precision, c.Digits, kComma), c.Comma);
    EXPECT_EQ(FloatToText(c.Value, ffExponent, c.Precision, c.Digits, kPoint), c.Point);
}

TEST_P(NumberTest, Writes)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FloatToText(c.Value, ffNumber, c.Precision, c.Digits, kComma), c.Comma);
    EXPECT_EQ(FloatToText(c.Value, ffNumber, c.Precision, c.Digits, kPoint), c.Point);
}

// Fixed notation lasts while the integer digits fit the precision: at 15, 1e14 has fifteen digits
// and stays fixed, while 1e15 has sixteen and becomes 1E15. The choice follows rounding, so
// 999999999999999.9 also gives 1E15. At the small end 0.0001234 is fixed and 0.00001234 is not.
// Trailing zeros are dropped, the exponent has neither plus sign nor padding, and negative zero
// loses its sign. A half at fewer than eighteen digits goes up: 1.25 is stored exactly and gives
// 1,3, not the even 1,2.
const FormatCase kGeneralCases[] = {
    {"Zero", 0, 15, 0, "0", "0"},
    {"NegativeZero", -0.0, 15, 0, "0", "0"},
    {"Integer", 25, 15, 0, "25", "25"},
    {"Fraction", 2.5, 15, 0, "2,5", "2.5"},
    {"Negative", -2.5, 15, 0, "-2,5", "-2.5"},
    {"NoGrouping", 1234567.5, 15, 0, "1234567,5", "1234567.5"},
    {"SmallestFixedExponent", 0.0001234, 15, 0, "0,0001234", "0.0001234"},
    {"BelowFixedRange", 0.00001234, 15, 0, "1,234E-5", "1.234E-5"},
    {"LargestFixed", 123456789012345, 15, 0, "123456789012345", "123456789012345"},
    {"PowerAtPrecisionIsFixed", 1e14, 15, 0, "100000000000000", "100000000000000"},
    {"AbovePrecisionIsScientific", 1e15, 15, 0, "1E15", "1E15"},
    {"LargeNoPlusSign", 1e20, 15, 0, "1E20", "1E20"},
    {"ScientificWithFraction", -1.5e-300, 15, 0, "-1,5E-300", "-1.5E-300"},
    {"RoundsToPrecision", 0.1 + 0.2, 15, 0, "0,3", "0.3"},
    {"SeventeenDigits", 0.1 + 0.2, 17, 0, "0,30000000000000004", "0.30000000000000004"},
    {"EighteenExactDigits", 0.1 + 0.2, 18, 0, "0,300000000000000044", "0.300000000000000044"},
    // 9.99999999999999999 is the double 10; the largest double below 10
    // carries through all fifteen digits.
    {"LiteralOfNinesIsTen", 9.99999999999999999, 15, 0, "10", "10"},
    {"CarryOutOfFirstDigit", std::nextafter(10.0, 0.0), 15, 0, "10", "10"},
    {"CarryIntoScientific", 999999999999999.9, 15, 0, "1E15", "1E15"},
    {"CarryAcrossPoint", 0.0999999999999999999, 15, 0, "0,1", "0.1"},
    // 281474976710656.0625 has nineteen digits ending in 5: the exact
    // eighteen-digit rounding goes to the even neighbour.
    {"EighteenDigitTieToEven", 281474976710656.0625, 18, 0, "281474976710656,062",
     "281474976710656.062"},
    // Typed values that scaling through a long double other than the x87's
    // once wrote as different numbers.
    {"TypedValueEchoes", 5305401.10481, 15, 0, "5305401,10481", "5305401.10481"},
    {"NegativeTypedValueEchoes", -4493604.065624067, 15, 0, "-4493604,06562407",
     "-4493604.06562407"},
    {"PrecisionClampedUpToTwo", 1.25, 1, 0, "1,3", "1.3"},
    {"PrecisionClampedDownToEighteen", 0.1, 30, 0, "0,100000000000000006",
     "0.100000000000000006"},
    {"SmallestDenormal", kMin, 15, 0, "4,94065645841247E-324", "4.94065645841247E-324"},
    {"Largest", kMax, 15, 0, "1,79769313486232E308", "1.79769313486232E308"},
    {"NegativeLongest", -1.2345678901234567e-300, 15, 0, "-1,23456789012346E-300",
     "-1.23456789012346E-300"},
    {"Infinity", kInf, 15, 0, "INF", "INF"},
    {"NegativeInfinity", -kInf, 15, 0, "-INF", "-INF"},
    {"NaN", kNaN, 15, 0, "NAN", "NAN"},
    {"NegativeNaN", -kNaN, 15, 0, "-NAN", "-NAN"},
};
INSTANTIATE_TEST_SUITE_P(Format, GeneralTest, testing::ValuesIn(kGeneralCases), RowName);

// Unlike the general format, this one keeps trailing zeros up to the precision and always signs
// the exponent: 1 at precision 3 is 1,00E+00. A carry must reach the exponent: -0.00099951 is
// -9.9951E-04, which rounds at three digits to -10.0E-04 and is written -1,00E-03.
const FormatCase kExponentCases[] = {
    {"Zero", 0, 3, 2, "0,00E+00", "0.00E+00"},
    {"NegativeZero", -0.0, 3, 2, "0,00E+00", "0.00E+00"},
    {"One", 1, 3, 2, "1,00E+00", "1.00E+00"},
    {"Small", 0.0009, 3, 2, "9,00E-04", "9.00E-04"},
    {"RoundsHalfUp", 1.786e-7, 3, 2, "1,79E-07", "1.79E-07"},
    {"Negative", -123456, 3, 2, "-1,23E+05", "-1.23E+05"},
    {"CarryRaisesExponent", -0.00099951, 3, 2, "-1,00E-03", "-1.00E-03"},
    {"ThreeDigitExponent", kMin, 3, 2, "4,94E-324", "4.94E-324"},
    {"Largest", kMax, 3, 2, "1,80E+308", "1.80E+308"},
    {"ExponentWidthZero", 1, 3, 0, "1,00E+0", "1.00E+0"},
    {"ExponentWidthFour", 1e-5, 3, 4, "1,00E-0005", "1.00E-0005"},
    {"FifteenDigits", 1.0 / 3, 15, 2, "3,33333333333333E-01", "3.33333333333333E-01"},
    {"Infinity", kInf, 3, 2, "INF", "INF"},
    {"NegativeInfinity", -kInf, 3, 2, "-INF", "-INF"},
    {"NaN", kNaN, 3, 2, "NAN", "NAN"},
    {"NegativeNaN", -kNaN, 3, 2, "-NAN", "-NAN"},
};
INSTANTIATE_TEST_SUITE_P(Format, ExponentTest, testing::ValuesIn(kExponentCases), RowName);

// Precision limits the digits of the whole number, decimals included: 123456.789 at 6 spends all
// six on 123457, so its decimals are zeros. With more integer digits than that, the general format
// takes over, also when only a carry adds the digit, as in 999999.995. Values below the last
// decimal still need the deciding digit: with one decimal, 0.05 has a 5 in the next place and
// gives 0,1, while 0.0125 has a 1 there and gives 0,0. The minus sign goes when nothing but zeros
// is left.
const FormatCase kNumberCases[] = {
    {"Zero", 0, 6, 2, "0,00", "0.00"},
    {"TwoDecimals", 0.2976666, 6, 2, "0,30", "0.30"},
    {"Grouping", 1234.5678, 6, 2, "1.234,57", "1,234.57"},
    {"IntegerDigitsBeyondPrecisionAreZero", 123456.789, 6, 2, "123.457,00", "123,457.00"},
    {"AbovePrecisionIsGeneral", 1234567.8, 6, 2, "1,23457E6", "1.23457E6"},
    {"NegativeGrouped", -1234567.25, 15, 3, "-1.234.567,250", "-1,234,567.250"},
    {"BelowHalfTheLastDecimal", 0.004, 6, 2, "0,00", "0.00"},
    {"HalfTheLastDecimal", 0.005, 6, 2, "0,01", "0.01"},
    {"NegativeRoundedToZeroHasNoSign", -0.004, 6, 2, "0,00", "0.00"},
    {"FarBelowTheDecimals", 1e-300, 6, 2, "0,00", "0.00"},
    {"Denormal", kMin, 6, 2, "0,00", "0.00"},
    {"LeadingDecimalZeros", 0.0123, 15, 4, "0,0123", "0.0123"},
    {"RoundUpWithNoKeptDigit", 0.05, 15, 1, "0,1", "0.1"},
    {"RoundDownWithNoKeptDigit", 0.0125, 15, 1, "0,0", "0.0"},
    {"NoDecimals", 2.5, 15, 0, "3", "3"},
    {"NoDecimalsGrouped", 1234567, 15, 0, "1.234.567", "1,234,567"},
    // 9.995 is stored just below 9.995, so it rounds down whatever its
    // shortest decimal form suggests.
    {"StoredBelowHalf", 9.995, 6, 2, "9,99", "9.99"},
    {"StoredBelowHalfAtEighteen", 9.995, 18, 2, "9,99", "9.99"},
    {"CarryBeyondPrecisionIsGeneral", 999999.995, 6, 2, "1E6", "1E6"},
    {"NoCarryWithRoomForDecimals", 999999.995, 18, 2, "999.999,99", "999,999.99"},
    {"CarryAddsGroup", 999.996, 6, 2, "1.000,00", "1,000.00"},
    {"Largest", kMax, 6, 2, "1,79769E308", "1.79769E308"},
    {"Infinity", kInf, 6, 2, "INF", "INF"},
    {"NegativeInfinity", -kInf, 6, 2, "-INF", "-INF"},
    {"NaN", kNaN, 6, 2, "NAN", "NAN"},
    {"NegativeNaN", -kNaN, 6, 2, "-NAN", "-NAN"},
};
INSTANTIATE_TEST_SUITE_P(Format, NumberTest, testing::ValuesIn(kNumberCases), RowName);

TEST(FloatToTextSeparators, NoThousandSeparatorWritesNone)
{
    // A NUL stands for no separator. Only the grouping disappears; the two decimals are still
    // written.
    const TFormatSettings none{',', '\0'};
    EXPECT_EQ(FloatToText(1234567.5, ffNumber, 15, 2, none), "1234567,50");
}

// Separators of every UTF-8 length, in each place a writer puts one.
struct SeparatorCase {
    const char* Name;
    double Value;
    // Part of the row here, since a single test covers all three formats.
    TFloatFormat Format;
    int Precision;
    int Digits;
    TFormatSettings Settings;
    const char* Text;
};

// These settings must stay above kSeparatorCases, which copies them. Objects at namespace scope
// are initialised in the order of their definition within a file, so one defined later could be
// copied before it is built.
const TFormatSettings kSwiss{".", "\u2019"};         // 3-byte right single quote
const TFormatSettings kFrench{",", "\u202F"};        // 3-byte narrow no-break space
const TFormatSettings kTwoByte{"\u00B7", "\u00A0"};  // middle dot, no-break space
// Characters beyond U+FFFF, which take four bytes in UTF-8.
const TFormatSettings kFourByte{"\U0001D11E", "\U00010330"};

class SeparatorTest : public testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorTest, Writes)
{
    const SeparatorCase& c = GetParam();
    EXPECT_EQ(FloatToText(c.Value, c.Format, c.Precision, c.Digits, c.Settings), c.Text);
    // The reference is held to the literal too. Comparing the two functions only with each other
    // would pass if both were wrong in the same way.
    EXPECT_EQ(FloatToTextReference(c.Value, c.Format, c.Precision, c.Digits, c.Settings), c.Text);
}

// In FourByteLongest the last group is 680 and not 678, because doubles of that size are 16 apart
// and the nearest is 123456789012345680. The text comes to 61 bytes: a sign, 36 digits and six
// separators of four bytes.
const SeparatorCase kSeparatorCases[] = {
    {"SwissGroups", 1399.776, ffNumber, 15, 2, kSwiss, "1\u2019399.78"},
    {"SwissGroupsNegativeMillions", -1234567.25, ffNumber, 15, 3, kSwiss, "-1\u2019234\u2019567.250"},
    {"FrenchGroups", 1234567.25, ffNumber, 15, 3, kFrench, "1\u202F234\u202F567,250"},
    {"FrenchBelowAThousand", 999.5, ffNumber, 15, 1, kFrench, "999,5"},
    {"TwoByteGroupsAndDecimal", 12345.5, ffNumber, 15, 2, kTwoByte, "12\u00A0345\u00B750"},
    {"TwoByteBelowOne", 0.25, ffNumber, 15, 2, kTwoByte, "0\u00B725"},
    {"TwoByteGeneralBelowOne", 0.01786, ffGeneral, 15, 0, kTwoByte, "0\u00B701786"},
    {"TwoByteGeneralAboveOne", 2.5, ffGeneral, 15, 0, kTwoByte, "2\u00B75"},
    {"TwoByteGeneralScientific", 0.00001234, ffGeneral, 15, 0, kTwoByte, "1\u00B7234E-5"},
    {"TwoByteExponent", 0.0009, ffExponent, 3, 2, kTwoByte, "9\u00B700E-04"},
    {"FourByteGeneral", -1234567.5, ffGeneral, 15, 0, kFourByte, "-1234567\U0001D11E5"},
    {"FourByteExponent", 0.5, ffExponent, 18, 18, kFourByte,
     "5\U0001D11E00000000000000000E-000000000000000001"},
    // The longest text any format writes.
    {"FourByteLongest", -123456789012345678.0, ffNumber, 18, 18, kFourByte,
     "-123\U00010330456\U00010330789\U00010330012\U00010330345\U00010330680"
     "\U0001D11E000000000000000000"},
};
// GoogleTest joins the prefix with the class name, so SeparatorTextTest can use the same prefix
// without a clash.
INSTANTIATE_TEST_SUITE_P(FloatToTextSeparators, SeparatorTest, testing::ValuesIn(kSeparatorCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A separator is one whole character of UTF-8 text; anything else is none.
struct SeparatorTextCase {
    const char* Name;
    // A view carries its length, so the Nul row can pass two bytes; built from a plain literal, it
    // would end before the NUL.
    std::string_view Text;
    std::string_view Held;
};

class SeparatorTextTest : public testing::TestWithParam<SeparatorTextCase> {};

TEST_P(SeparatorTextTest, HoldsTheFirstWholeCharacter)
{
    const SeparatorTextCase& c = GetParam();
    // The separator is a temporary that ends with this expression. A view of it must not be kept
    // for a later statement.
    EXPECT_EQ(std::string_view(TSeparator(c.Text)), c.Held);
}

using namespace std::string_view_literals;

// Malformed text gives an empty separator, not the next good character: in CutOffBeforeMore, E2
// needs two continuation bytes and finds one, and the point after it is not taken instead.
// Overlong forms are refused although their bits spell a point, as C0 AE does. ED A0 80 would be
// the surrogate U+D800, and F4 90 80 80 would be U+110000, one past the last code point, which the
// FourBytes row accepts.
const SeparatorTextCase kSeparatorTextCases[] = {
    {"Ascii", ".", "."},
    {"TwoBytes", "\u00A0", "\u00A0"},
    {"ThreeBytes", "\u2019", "\u2019"},
    {"FourBytes", "\U0010FFFF", "\U0010FFFF"},
    {"FirstOfSeveral", "\u202F.", "\u202F"},
    {"Empty", "", ""},
    {"Nul", "\0."sv, ""},
    {"LoneContinuation", "\x80", ""},
    {"CutOff", "\xE2\x80", ""},
    {"CutOffBeforeMore", "\xE2\x80.", ""},
    {"Overlong", "\xC0\xAE", ""},
    {"OverlongThreeBytes", "\xE0\x80\xAE", ""},
    {"Surrogate", "\xED\xA0\x80", ""},
    {"BeyondUnicode", "\xF4\x90\x80\x80", ""},
    {"NoLeadByte", "\xFF", ""},
};
INSTANTIATE_TEST_SUITE_P(FloatToTextSeparators, SeparatorTextTest, testing::ValuesIn(kSeparatorTextCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(FloatToTextSeparators, CharactersAndTextsCompareByTheirBytes)
{
    EXPECT_EQ(TSeparator(','), TSeparator(","));
    EXPECT_EQ(TSeparator('\0'), TSeparator());
    EXPECT_TRUE(TSeparator("\u2019") == TSeparator("\u2019"));
    // These two differ only in their third byte, 99 against 98, so comparing less than the whole
    // character would call them equal.
    EXPECT_FALSE(TSeparator("\u2019") == TSeparator("\u2018"));
    EXPECT_TRUE(TSeparator(".") == '.');
    // C2 is the first byte of U+00B7 in UTF-8. A single char must equal the whole separator, not
    // just its lead byte.
    EXPECT_FALSE(TSeparator("\u00B7") == '\xC2');
    // No separator compares equal to NUL, so code that tests for '\0' also recognises an empty
    // one.
    EXPECT_TRUE(TSeparator() == '\0');
}

}  // namespace
