#include "platform/rtl/CheckedArithmetic.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

enum class Outcome { Value, Overflow, Invalid, ZeroDivide };

struct MulDivCase {
    const char* Name;
    double A, B, C;
    Outcome Expected;
    double Result;  // for Outcome::Value; NaN expects NaN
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
        if (std::isnan(c.Result))
            EXPECT_TRUE(std::isnan(got)) << got;
        else
            EXPECT_EQ(got, c.Result);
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
};

INSTANTIATE_TEST_SUITE_P(Arithmetic, MulDivTest, testing::ValuesIn(kMulDivCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Flags left over from earlier work must not be taken for this operation's.
TEST(MulDivFlags, EarlierFlagsAreNotReported)
{
    std::feraiseexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
    EXPECT_EQ(MulDivExtended(2, 3, 4), 1.5);
}

}  // namespace
