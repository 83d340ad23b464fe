#include "platform/rtl/CheckedArithmetic.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ExtendedFloat.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 51;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;

// The x87 loads a signalling NaN as the quiet one, as does any passing of a
// double through x87 registers on i386, so only the quiet form is ever
// seen: every NaN result is quiet.
double Quiet(double nan)
{
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(nan) | kQuietBit);
}

// The NaN the x87 gives for an operation on two values, at least one a NaN:
// the NaN alone, or of two the one with the larger payload; with equal
// payloads, negative only when both are.
double PropagateNaN(double x, double y)
{
    if (!std::isnan(x))
        return Quiet(y);
    if (!std::isnan(y))
        return Quiet(x);
    const auto xPayload = std::bit_cast<std::uint64_t>(Quiet(x)) & kFractionMask;
    const auto yPayload = std::bit_cast<std::uint64_t>(Quiet(y)) & kFractionMask;
    if (xPayload != yPayload)
        return Quiet(xPayload > yPayload ? x : y);
    return Quiet(std::signbit(x) ? y : x);
}

double Signed(double magnitude, bool negative)
{
    return negative ? -magnitude : magnitude;
}

}  // namespace

double MulDivExtended(double a, double b, double c)
{
    if (std::isnan(a) || std::isnan(b))
        return PropagateNaN(PropagateNaN(a, b), c);
    const bool productInfinite = std::isinf(a) || std::isinf(b);
    const bool productZero = a == 0 || b == 0;
    if (productInfinite && productZero)
        throw EInvalidOp();
    if (std::isnan(c))
        return Quiet(c);

    const bool negative = (std::signbit(a) != std::signbit(b)) != std::signbit(c);
    if (productInfinite) {
        if (std::isinf(c))
            throw EInvalidOp();
        return Signed(std::numeric_limits<double>::infinity(), negative);
    }
    if (c == 0) {
        if (productZero)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    if (productZero || std::isinf(c))
        return Signed(0, negative);

    const TExtended quotient = Divide(Multiply(ToExtended(a), ToExtended(b)), ToExtended(c));
    double result;
    if (!ToDouble(quotient, result))
        throw EOverflow();
    return result;
}
