#include "platform/rtl/CheckedArithmetic.h"

#include "platform/rtl/Exceptions.h"

#include <cfenv>

double MulDivExtended(double a, double b, double c)
{
    // The status flags tell what went wrong. The volatile objects keep the
    // compiler from folding the operation or moving it past fetestexcept.
    volatile long double x = a;
    volatile long double y = b;
    volatile long double z = c;
    std::feclearexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    volatile long double quotient = (x * y) / z;
    volatile double rounded = static_cast<double>(quotient);
    const int raised = std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    if (raised & FE_INVALID)
        throw EInvalidOp();
    if (raised & FE_DIVBYZERO)
        throw EZeroDivide();
    if (raised & FE_OVERFLOW)
        throw EOverflow();
    return rounded;
}
