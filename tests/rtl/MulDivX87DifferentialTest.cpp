// The portable extended arithmetic against the x87 itself, on operands aimed
// at the places where rounding and exceptions are hardest to get right.
#include "X87MulDiv.h"
#include "core/Materials.h"
#include "platform/rtl/CheckedArithmetic.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ExtendedFloat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace {

constexpr long kTriples = 10'000'000;
constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;

enum class Outcome { Value, Overflow, Invalid, ZeroDivide };

struct Result {
    Outcome Kind = Outcome::Value;
    std::uint64_t Bits = 0;
    bool operator==(const Result&) const = default;
};

Result Portable(double a, double b, double c)
{
    try {
        return {Outcome::Value, std::bit_cast<std::uint64_t>(MulDivExtended(a, b, c))};
    } catch (const EOverflow&) {
        return {Outcome::Overflow};
    } catch (const EInvalidOp&) {
        return {Outcome::Invalid};
    } catch (const EZeroDivide&) {
        return {Outcome::ZeroDivide};
    }
}

// The exception the program raises for the flags the x87 sets.
Result Hardware(const TX87MulDiv& x)
{
    if (x.Invalid)
        return {Outcome::Invalid};
    if (x.ZeroDivide)
        return {Outcome::ZeroDivide};
    if (x.Overflow)
        return {Outcome::Overflow};
    return {Outcome::Value, std::bit_cast<std::uint64_t>(x.Result)};
}

// Operands from a fixed seed, aimed at the hard places.
class Operands {
public:
    double Next(int kind)
    {
        switch (kind) {
        case 0:
            return std::bit_cast<double>(random_());
        case 1:
            return Special();
        case 2:
            return Subnormal();
        case 3:
            return Scaled(kHidden, Exponent());  // a power of two
        case 4:
            return TablaMateriales[Below(TablaMateriales.size())].Resistividad;
        default:
            return Scaled(Mantissa(), Exponent());
        }
    }

    // A 53-bit mantissa: random bits, long runs of ones and zeros, the
    // divisors whose quotients repeat a dividend's bits, or a dividend that
    // over those lands next to a half between doubles or between 64-bit
    // mantissas.
    std::uint64_t Mantissa()
    {
        switch (Below(6)) {
        case 0:
            return kHidden | (random_() & (kHidden - 1));
        case 1:
            return Runs();
        case 2:
            return NearHalfPattern();
        case 3: {
            // 2^53 - 1 repeats a dividend's bits below it; 2^52 + 1 repeats
            // their complement. 2^k ± 1 scaled up does the same with period k.
            const int k = 2 + static_cast<int>(Below(51));
            const std::uint64_t shape = Below(2) ? (std::uint64_t{1} << k) - 1
                                                 : (std::uint64_t{1} << k) + 1;
            return shape << (52 - k + (shape >> k == 0 ? 1 : 0));
        }
        case 4:
            return (kHidden << 1) - 1 - (Below(2) ? 0 : Below(1024));
        default:
            return kHidden + (Below(2) ? 1 : Below(1024));
        }
    }

    // A leading one, an 11-bit pattern, then a half at the position the
    // 64-bit rounding decides on, moved a little either way.
    std::uint64_t NearHalfPattern()
    {
        const std::uint64_t pattern = Below(3) == 0 ? 0 : Below(2048);
        const std::uint64_t half = std::uint64_t{1} << 41;
        const std::uint64_t nudge = Below(4) == 0 ? 0 : random_() >> (24 + Below(40));
        std::uint64_t m = kHidden | (pattern << 42) | half;
        m = Below(2) ? m + nudge : m - nudge;
        return (m & (kHidden - 1)) | kHidden;
    }

    std::uint64_t Runs()
    {
        std::uint64_t m = 0;
        int bits = 0;
        bool one = true;
        while (bits < 53) {
            const int length = 1 + static_cast<int>(Below(Below(2) ? 4 : 20));
            for (int i = 0; i < length && bits < 53; ++i, ++bits)
                m = (m << 1) | (one ? 1 : 0);
            one = !one;
        }
        return m | kHidden;
    }

    // Exponents crowd the edges: the least normals, the sub-normals and the
    // largest values, where products leave the double range.
    int Exponent()
    {
        switch (Below(8)) {
        case 0:
        case 1:
            return static_cast<int>(Below(2098)) - 1074;
        case 2:
            return 1023 - static_cast<int>(Below(40));
        case 3:
        case 4:
            return -1074 + static_cast<int>(Below(80));
        default:
            return static_cast<int>(Below(64)) - 32;
        }
    }

    double Scaled(std::uint64_t mantissa, int exponent)
    {
        const double x = std::ldexp(static_cast<double>(mantissa), exponent - 52);
        return Below(4) == 0 ? -x : x;
    }

    double Special()
    {
        constexpr double kMax = std::numeric_limits<double>::max();
        constexpr double kInf = std::numeric_limits<double>::infinity();
        const double values[] = {0.0, kInf, kMax, std::numeric_limits<double>::min(),
                                 std::numeric_limits<double>::denorm_min(), 1.0};
        const std::uint64_t payload = random_() & ((std::uint64_t{1} << 51) - 1);
        const std::uint64_t sign = Below(2) ? std::uint64_t{1} << 63 : 0;
        switch (Below(8)) {
        case 0:
        case 1:  // quiet NaN with a payload
            return std::bit_cast<double>(sign | 0x7FF8000000000000 | payload);
        case 2:  // signalling NaN: a payload without the quiet bit, never zero
            return std::bit_cast<double>(sign | 0x7FF0000000000000 | (payload | 1));
        default:
            return std::bit_cast<double>(sign |
                                         std::bit_cast<std::uint64_t>(values[Below(6)]));
        }
    }

    double Subnormal()
    {
        const std::uint64_t fraction = random_() >> (12 + Below(52));
        return std::bit_cast<double>((Below(2) ? std::uint64_t{1} << 63 : 0) | fraction);
    }

    // n at most 2^32; the high half of a 64-bit product is as uniform as a
    // remainder and needs no division.
    std::uint64_t Below(std::uint64_t n) { return ((random_() >> 32) * n) >> 32; }

private:
    // SplitMix64: ten million triples take many draws each, and this is
    // several times cheaper than a Mersenne twister.
    struct SplitMix {
        std::uint64_t State;
        std::uint64_t operator()()
        {
            std::uint64_t z = (State += 0x9E3779B97F4A7C15);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
            return z ^ (z >> 31);
        }
    };
    SplitMix random_{20260917};
};

std::string Hex(double x)
{
    char text[24];
    std::snprintf(text, sizeof text, "%016llx",
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)));
    return text;
}

// What the differential run met, so that a generator that stops aiming at
// the hard places shows.
struct Coverage {
    long TiesBetweenDoubles = 0;  // the 64-bit quotient exactly half-way
    long Overflows = 0;
    long SubnormalResults = 0;
    long ProductsBeyondDoubles = 0;
    long NaNResults = 0;
    long Invalid = 0;
    long ZeroDivide = 0;
};

TEST(MulDivX87, PortableArithmeticMatchesTheHardwareBitForBit)
{
    Operands operands;
    Coverage seen;
    int mismatches = 0;
    for (long i = 0; i < kTriples && mismatches < 10; ++i) {
        // Most triples take all three operands from one kind; a fifth mix them.
        const int shared = static_cast<int>(operands.Below(10));
        auto kind = [&] {
            return operands.Below(5) == 0 ? static_cast<int>(operands.Below(10)) : shared;
        };
        double a = operands.Next(kind());
        double b = operands.Next(kind());
        double c = operands.Next(kind());
        // Aim the quotient at the overflow and sub-normal edges by choosing
        // the divisor's exponent from the dividend's.
        if (std::isnormal(a) && std::isnormal(b) && std::isnormal(c) && operands.Below(5) == 0) {
            const int target = operands.Below(3) == 0 ? 1023 - static_cast<int>(operands.Below(3))
                                                 : -1022 - static_cast<int>(operands.Below(56));
            const int exponent = std::ilogb(a) + std::ilogb(b) - target;
            if (exponent >= -1022 && exponent <= 1023)
                c = std::ldexp(std::ldexp(c, -std::ilogb(c)), exponent);
        }
        if (operands.Below(2))
            std::swap(a, b);

        const TX87MulDiv hardware = X87MulDiv(a, b, c);
        const Result expected = Hardware(hardware);
        const Result got = Portable(a, b, c);
        if (got != expected) {
            ++mismatches;
            ADD_FAILURE() << "a " << Hex(a) << " b " << Hex(b) << " c " << Hex(c) << ": x87 "
                          << static_cast<int>(expected.Kind) << ' ' << Hex(hardware.Result)
                          << ", portable " << static_cast<int>(got.Kind) << ' '
                          << Hex(std::bit_cast<double>(got.Bits));
            continue;
        }

        const bool finite = std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
        if (finite && a != 0 && b != 0 && c != 0) {
            // The intermediate quotient too, as the x87 holds it.
            const TExtended q = Divide(Multiply(ToExtended(a), ToExtended(b)), ToExtended(c));
            const int biased = q.Exponent + 16383;
            const auto signAndExponent =
                static_cast<std::uint16_t>((q.Negative ? 0x8000 : 0) | biased);
            if (q.Mantissa != hardware.QuotientMantissa ||
                signAndExponent != hardware.QuotientSignAndExponent) {
                ++mismatches;
                ADD_FAILURE() << "quotient of a " << Hex(a) << " b " << Hex(b) << " c " << Hex(c);
            }
            if ((hardware.QuotientMantissa & 0x7FF) == 0x400)
                ++seen.TiesBetweenDoubles;
            if (std::fabs(a) * std::fabs(b) > std::numeric_limits<double>::max() ||
                std::isinf(std::fabs(a) * std::fabs(b)))
                ++seen.ProductsBeyondDoubles;
        }
        switch (expected.Kind) {
        case Outcome::Overflow:
            ++seen.Overflows;
            break;
        case Outcome::Invalid:
            ++seen.Invalid;
            break;
        case Outcome::ZeroDivide:
            ++seen.ZeroDivide;
            break;
        case Outcome::Value: {
            const double r = std::bit_cast<double>(expected.Bits);
            if (std::isnan(r))
                ++seen.NaNResults;
            else if (r != 0 && std::fpclassify(r) == FP_SUBNORMAL)
                ++seen.SubnormalResults;
            break;
        }
        }
    }
    EXPECT_EQ(mismatches, 0);
    for (long count : {seen.TiesBetweenDoubles, seen.Overflows, seen.SubnormalResults,
                       seen.ProductsBeyondDoubles, seen.NaNResults, seen.Invalid,
                       seen.ZeroDivide})
        EXPECT_GT(count, 10000);
    RecordProperty("Triples", std::to_string(kTriples));
    std::printf("%ld triples; ties between doubles %ld, overflows %ld, sub-normal results %ld, "
                "products beyond the double range %ld, NaN results %ld, invalid %ld, "
                "division by zero %ld\n",
                kTriples, seen.TiesBetweenDoubles, seen.Overflows, seen.SubnormalResults,
                seen.ProductsBeyondDoubles, seen.NaNResults, seen.Invalid, seen.ZeroDivide);
}

}  // namespace
