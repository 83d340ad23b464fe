#pragma once

// (a * b) / c on the x87 itself: the reference the portable arithmetic is
// held to, bit for bit. x86-64 only.
#if defined(__x86_64__)

#include <cstdint>

struct TX87MulDiv {
    double Result;
    // The quotient before its rounding to double, as the x87 holds it.
    std::uint64_t QuotientMantissa;
    std::uint16_t QuotientSignAndExponent;
    bool Invalid;
    bool ZeroDivide;
    bool Overflow;
};

TX87MulDiv X87MulDiv(double a, double b, double c);

#endif
