/*
 * Compares a strtod-based reading of doubles with std::from_chars over a table of texts: both get
 * the same characters, and the count taken, the error code and the bits of the value must agree.
 * The library's answer is the expected one, so the rows carry no result. Preprocessor conditions
 * pick one of three bodies for the same test, two of which only skip.
 */
#include "platform/rtl/DoubleFromChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace {

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 200000
// The skipping bodies keep the test's name, so a run there reports it as skipped instead of not
// listing it.
TEST(DoubleFromChars, TakesAndGivesWhatTheLibraryDoes)
{
    GTEST_SKIP() << "this standard library has no std::from_chars for double to compare with";
}
#elif !defined(__GLIBC__)
TEST(DoubleFromChars, TakesAndGivesWhatTheLibraryDoes)
{
    GTEST_SKIP() << "the strtod reading counts on glibc's or musl's correctly rounded strtod";
}
#else
struct Case {
    const char* Name;
    std::string Text;
};

class DoubleFromCharsTest : public testing::TestWithParam<Case> {};

// Where the standard library reads doubles itself, the strtod reading must
// take the same characters and give the same bits and errors: it stands in
// for it where the library cannot.
TEST_P(DoubleFromCharsTest, TakesAndGivesWhatTheLibraryDoes)
{
    const std::string& text = GetParam().Text;
    const char* first = text.data();
    const char* last = first + text.size();
    // A value the reading must leave alone when it fails.
    double expected = -7.25;
    // Starts equal to expected, so after a failure such as "abc" the bits match only if this
    // reading left its output untouched.
    double got = -7.25;
    // The general format takes plain and exponent notation but no hexadecimal, so "0x10" ends
    // after the 0.
    const auto want = std::from_chars(first, last, expected, std::chars_format::general);
    const auto have = DoubleFromCharsByStrtod(first, last, got);
    // Offsets from first print as plain numbers when they differ: "25 m" gives 2, a text with no
    // number 0.
    EXPECT_EQ(have.ptr - first, want.ptr - first) << "characters taken";
    EXPECT_EQ(have.ec, want.ec);
    // Comparing bits tells 0.0 from -0.0, which == would not.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
        << "got " << got << ", the library " << expected;
}

// Half the smallest subnormal, exactly: a tie that rounds to even, zero.
const std::string kHalfSmallestSubnormal =
    "2.4703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081799618"
    "9898282347722858865463328355177969898199387398005390939063150356595155702263922908583924491051844359"
    "3180284993653615250031937045767824921936562366986365848075700158576926990370631192827955855133292783"
    "4338409351978015531246597263579574622766465272827220056374006485499977096599470454020828166226237857"
    "3934507363390079677619305775067401763246736009689513405355374585166611342237666786041621596804619144"
    "6729184030053005753084904876539171138659164623952491262365388187963623937328042389101867234849766823"
    "5089863388587925628302755995657524455507255189313690836254779186948667994968324049705821028513185451"
    "396213837722826145437693412532098591327667236328125e-324";

// 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even
// 9007199254740992; the row with a distant final 1 lies above the tie and goes to
// 9007199254740994. JustAboveTheTie cuts off the five characters e-324 and appends 26e-324, so its
// digits end in 12526 instead of 125. The string it cuts must stay defined above this table, which
// reads it while being initialized.
const Case kCases[] = {
    {"Integer", "25"},
    {"Fraction", "1.5"},
    {"PointFirst", ".5"},
    {"PointLast", "5."},
    {"PointAlone", "."},
    {"Empty", ""},
    {"Letters", "abc"},
    {"CommaEndsIt", "2,5"},
    {"UnitAfter", "25 m"},
    {"Exponent", "1e300"},
    {"CapitalExponentNegative", "1E-300"},
    {"ExponentWithoutDigits", "1e"},
    {"ExponentSignWithoutDigits", "1e+"},
    {"ExponentThenLetter", "2E-5x"},
    {"HexadecimalIsNotRead", "0x10"},
    {"Largest", "1.7976931348623157e308"},
    {"RoundsUpToInfinity", "1.7976931348623159e308"},
    {"FarTooLarge", "1e400"},
    {"HugeExponent", "1e99999999999999999999"},
    {"SmallestNormal", "2.2250738585072014e-308"},
    {"LargestSubnormal", "2.2250738585072009e-308"},
    {"SmallestSubnormal", "4.9406564584124654e-324"},
    {"RoundsDownToZero", "2e-324"},
    {"HalfSmallestSubnormalTie", kHalfSmallestSubnormal},
    {"JustAboveTheTie", kHalfSmallestSubnormal.substr(0, kHalfSmallestSubnormal.size() - 5) + "26e-324"},
    {"FarTooSmall", "1e-400"},
    {"ZeroWithExponent", "0e999999"},
    {"ManyZeros", "0.000000000000000000000000000000000000000000000000000000000000000000000000000001"},
    {"RoundingOfAHalfway", "9007199254740993"},
    {"JustAboveHalfway", "9007199254740993.0000000000000000000000000000001"},
    {"ManyDigits", "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899"},
    {"LeadingZeros", "000000000000000000000000000000000000000012.5"},
};

INSTANTIATE_TEST_SUITE_P(Reading, DoubleFromCharsTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

#endif

}  // namespace
