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

bool IsSignalling(double x)
{
    return std::isnan(x) && (std::bit_cast<std::uint64_t>(x) & kQuietBit) == 0;
}

// The NaN the x87 gives for an operation on two values, at least one a NaN:
// the NaN alone, or of two the one with the larger payload; with equal
// payloads, negative only when both are.
double PropagateNaN(double x, double y)
{
    if (!std::isnan(x))
        return y;
    if (!std::isnan(y))
        return x;
    const auto xBits = std::bit_cast<std::uint64_t>(x);
    const auto yBits = std::bit_cast<std::uint64_t>(y);
    if ((xBits & kFractionMask) != (yBits & kFractionMask))
        return (xBits & kFractionMask) > (yBits & kFractionMask) ? x : y;
    return std::signbit(x) ? y : x;
}

double Signed(double magnitude, bool negative)
{
    return negative ? -magnitude : magnitude;
}

}  // namespace

double MulDivExtended(double a, double b, double c)
{
    // The x87 raises invalid as it loads a signalling NaN, then goes on with
    // it quiet.
    if (IsSignalling(a) || IsSignalling(b) || IsSignalling(c))
        throw EInvalidOp();

    if (std::isnan(a) || std::isnan(b))
        return PropagateNaN(PropagateNaN(a, b), c);
    const bool productInfinite = std::isinf(a) || std::isinf(b);
    const bool productZero = a == 0 || b == 0;
    if (productInfinite && productZero)
        throw EInvalidOp();
    if (std::isnan(c))
        return c;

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
