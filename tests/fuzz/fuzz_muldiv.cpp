// Any three doubles, NaN payloads, infinities and sub-normals included, give
// MulDivExtended a result or one of its three exceptions, never a fault or a
// hang; on x86-64 the result and the exception are the x87's own.
#include "MulDivOutcome.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 24)
        return 0;
    double operands[3];
    std::memcpy(operands, data, sizeof operands);
    const TMulDivOutcome got = PortableOutcome(operands[0], operands[1], operands[2]);
#if defined(__x86_64__)
    if (got != X87Outcome(X87MulDiv(operands[0], operands[1], operands[2])))
        std::abort();
#else
    (void)got;
#endif
    return 0;
}
