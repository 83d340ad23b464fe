#pragma once

#include <cstdint>

// A finite value held as the x87 holds it in extended precision: a 64-bit
// mantissa with its leading bit explicit, value = Mantissa · 2^(Exponent - 63).
// Zero has Mantissa 0. The exponent is not bounded: every value a product or
// quotient of doubles can reach fits the x87's 15-bit range, so the hardware
// never overflows or underflows there either.
struct TExtended {
    bool Negative = false;
    int Exponent = 0;
    std::uint64_t Mantissa = 0;
};

// A finite double, exactly; sub-normal values are normalised.
TExtended ToExtended(double finite);

// The product rounded to a 64-bit mantissa, to nearest, ties to even.
TExtended Multiply(const TExtended& a, const TExtended& b);

// The quotient rounded to a 64-bit mantissa, to nearest, ties to even.
// The divisor is a non-zero double's value (53 significant bits at most),
// the dividend non-zero.
TExtended Divide(const TExtended& dividend, const TExtended& divisor);

// Rounds to the nearest double, ties to even, as the x87 stores a double:
// one rounding from the 64-bit mantissa, also to a sub-normal's shorter
// precision. False when the result lies beyond the double range.
bool ToDouble(const TExtended& value, double& result);
