#include "X87MulDiv.h"

#if defined(__x86_64__)

#include <cfenv>
#include <cstring>

TX87MulDiv X87MulDiv(double a, double b, double c)
{
    // The flags are cleared before the operands are loaded, since loading a
    // signalling NaN raises invalid. The volatile objects keep the compiler
    // from folding the operations or moving them past fetestexcept.
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double x = a;
    volatile long double y = b;
    volatile long double z = c;
    volatile long double quotient = (x * y) / z;
    volatile double rounded = static_cast<double>(quotient);
    const int raised = std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);

    TX87MulDiv r{};
    r.Result = rounded;
    const long double held = quotient;
    unsigned char bytes[sizeof held];
    std::memcpy(bytes, &held, sizeof held);
    std::memcpy(&r.QuotientMantissa, bytes, 8);
    std::memcpy(&r.QuotientSignAndExponent, bytes + 8, 2);
    r.Invalid = (raised & FE_INVALID) != 0;
    r.ZeroDivide = (raised & FE_DIVBYZERO) != 0;
    r.Overflow = (raised & FE_OVERFLOW) != 0;
    return r;
}

#endif
