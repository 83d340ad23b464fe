#include "platform/rtl/CheckedArithmetic.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kLeast = std::numeric_limits<double>::denorm_min();

constexpr double FromBits(std::uint64_t bits)
{
    return std::bit_cast<double>(bits);
}

// Quiet NaNs with a payload, and a signalling one.
constexpr double kNaN1 = FromBits(0x7FF8000000000001);
constexpr double kNaN2 = FromBits(0x7FF8000000000002);
constexpr double kNegativeNaN1 = FromBits(0xFFF8000000000001);
constexpr double kSignallingNaN = FromBits(0x7FF0000000000123);
constexpr double kQuietedNaN = FromBits(0x7FF8000000000123);

enum class Outcome { Value, Overflow, Invalid, ZeroDivide };

struct MulDivCase {
    const char* Name;
    double A, B, C;
    Outcome Expected;
    double Result;  // for Outcome::Value, compared bit for bit
};

class MulDivTest : public testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, ComputesOrRaises)
{
    const MulDivCase& c = GetParam();
    std::string message;
    double got = 0;
    Outcome outcome = Outcome::Value;
    try {
        got = MulDivExtended(c.A, c.B, c.C);
    } catch (const EOverflow& e) {
        outcome = Outcome::Overflow;
        message = e.Message();
    } catch (const EInvalidOp& e) {
        outcome = Outcome::Invalid;
        message = e.Message();
    } catch (const EZeroDivide& e) {
        outcome = Outcome::ZeroDivide;
        message = e.Message();
    }
    ASSERT_EQ(outcome, c.Expected);
    switch (outcome) {
    case Outcome::Value:
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(c.Result))
            << got << " expected " << c.Result;
        break;
    case Outcome::Overflow:
        EXPECT_EQ(message, "Floating point overflow");
        break;
    case Outcome::Invalid:
        EXPECT_EQ(message, "Invalid floating point operation");
        break;
    case Outcome::ZeroDivide:
        EXPECT_EQ(message, "Floating point division by zero");
        break;
    }
}

const MulDivCase kMulDivCases[] = {
    {"Resistance", 0.01786, 25, 1.5, Outcome::Value, 0.29766666666666669},
    {"Exact", 100, 0.5, 2, Outcome::Value, 25},
    // Rounding the product to double first would give ...639.
    {"ProductNotRoundedToDouble", 3.8958319174382612, 2.0185667327183108, 2.0741787358062025,
     Outcome::Value, 3.7913785196271643},
    {"ProductBeyondDoubleRange", std::numeric_limits<double>::max(), 4, 8, Outcome::Value,
     std::numeric_limits<double>::max() / 2},
    {"QuotientOverflows", 0.01786, 1e300, 1e-300, Outcome::Overflow, 0},
    {"NegativeQuotientOverflows", -1e300, 1e10, 1e-10, Outcome::Overflow, 0},
    {"ProductBelowDoubleRange", kLeast, 0.5, kLeast, Outcome::Value, 0.5},
    {"UnderflowToZeroIsSilent", 0.01786, 1e-300, 1e300, Outcome::Value, 0},
    {"DenormalIsSilent", 1e-300, 1e-10, 1e3, Outcome::Value, 1e-313},
    {"InfiniteOperandGivesInfinity", 0.01786, kInf, 1.5, Outcome::Value, kInf},
    {"InfiniteOverFiniteIsInfinity", kInf, 2, 0.01786, Outcome::Value, kInf},
    {"FiniteOverInfinityIsZero", 0.01786, 25, kInf, Outcome::Value, 0},
    {"InfinityOverInfinity", 0.01786, kInf, kInf, Outcome::Invalid, 0},
    {"ZeroTimesInfinity", 0, kInf, 0.01786, Outcome::Invalid, 0},
    {"NaNOperandIsQuiet", kNaN, 2, 3, Outcome::Value, kNaN},
    {"FiniteOverZero", 1, 1, 0, Outcome::ZeroDivide, 0},
    {"ZeroOverZero", 0, 1, 0, Outcome::Invalid, 0},
    {"InfinityOverZeroIsInfinity", kInf, 1, 0, Outcome::Value, kInf},
    {"ZeroTimesNaNIsNaN", 0, kNaN1, 1, Outcome::Value, kNaN1},
    {"NaNOverZeroIsNaN", kNaN1, 1, 0, Outcome::Value, kNaN1},
    // Taken as the quiet NaN it loads as, whose payload is the larger here.
    {"SignallingNaNOperandIsQuiet", 1, kSignallingNaN, 1, Outcome::Value, kQuietedNaN},
    {"SignallingNaNDivisorIsQuiet", kNaN1, 1, kSignallingNaN, Outcome::Value, kQuietedNaN},
    {"LargerNaNPayloadWins", kNaN1, kNaN2, 1, Outcome::Value, kNaN2},
    {"LargerNaNPayloadWinsInTheQuotient", kNaN2, 1, kNaN1, Outcome::Value, kNaN2},
    {"NegativeNaNKeepsItsSign", kNegativeNaN1, 2, 3, Outcome::Value, kNegativeNaN1},
    {"EqualNaNPayloadsGivePositive", kNegativeNaN1, kNaN1, 1, Outcome::Value, kNaN1},
    {"EqualNegativeNaNsStayNegative", kNegativeNaN1, 1, kNegativeNaN1, Outcome::Value,
     kNegativeNaN1},
    {"NegativeZero", -0.0, 1, 1, Outcome::Value, -0.0},
    {"ZeroOverNegativeIsNegativeZero", 0, 1, -1, Outcome::Value, -0.0},
    {"NegativeUnderflowKeepsSign", -kLeast, kLeast, 1, Outcome::Value, -0.0},
    // The quotient lies just above a half between doubles, within the last
    // bit of a 64-bit mantissa: rounded to 64 bits it is the half itself, and
    // the second rounding goes to even, below the correctly rounded ...13.
    {"DoubleRoundingGoesToEven", 0x1.001fff52a0f12p+0, 1, 0x1.fffffffffffffp+0,
     Outcome::Value, 0x1.001fff52a0f12p-1},
    // The same at a sub-normal quotient's shorter precision, where the half
    // rounds up to the even neighbour, above the correctly rounded ...59.
    {"SubnormalDoubleRounding", 0x1.ffefffffffd65p-993, 1, 0x1.fffffffffffffp+30,
     Outcome::Value, 0x0.7ffbfffffff5ap-1022},
    {"HalfTheLeastSubnormalIsZero", kLeast, 0.5, 1, Outcome::Value, 0},
    {"AboveHalfTheLeastSubnormal", kLeast, 0.75, 1, Outcome::Value, kLeast},
    // Half a sub-normal step below the least normal: the tie goes up to it.
    {"SubnormalTieRoundsUpToLeastNormal", 0x1.fffffffffffffp-1, 0x1p-1022, 1, Outcome::Value,
     0x1p-1022},
    {"LargestStaysFinite", kMax, 3, 3, Outcome::Value, kMax},
    {"RoundingUpBeyondLargestOverflows", kMax, 1, 0x1.fffffffffffffp-1, Outcome::Overflow, 0},
    // A length from R and S over Constantán's 0.5: the quotient's 64-bit
    // mantissa lies just below 2^1024, so its exponent is in range, and only
    // the rounding to 53 bits carries it to 2^1024.
    {"RoundingToDoubleReachesOverflow", 4.4942328848787505e+307, 1.9999999787625777, 0.5,
     Outcome::Overflow, 0},
    // The exact product lies halfway between two 64-bit mantissas; the tie
    // goes to the even one, which ends in a half of the double's last bit and
    // rounds to even again. Rounding the tie up, or the exact product
    // straight to double, gives ...1eb.
    {"ProductTieRoundsToEven", 0x1.9a5c056440000p+0, 0x1.892b9b8800000p+0, 1, Outcome::Value,
     0x1.3b1e9585c31eap+1},
};

INSTANTIATE_TEST_SUITE_P(Arithmetic, MulDivTest, testing::ValuesIn(kMulDivCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Flags left over from earlier work must not be taken for this operation's.
TEST(MulDivFlags, EarlierFlagsAreNotReported)
{
#if defined(FE_OVERFLOW) && defined(FE_INVALID) && defined(FE_DIVBYZERO)
    std::feraiseexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
    EXPECT_EQ(MulDivExtended(2, 3, 4), 1.5);
#else
    GTEST_SKIP() << "WebAssembly has no floating-point exception flags, so none can be left over";
#endif
}

}  // namespace
