// Any three doubles, NaN payloads, infinities and sub-normals included, give
// MulDivExtended a result or one of its three exceptions, never a fault or a
// hang; on x86-64 the result and the exception are the x87's own.
#include "platform/rtl/CheckedArithmetic.h"
#include "platform/rtl/Exceptions.h"

#if defined(__x86_64__)
#include "X87MulDiv.h"
#endif

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

enum class Outcome { Value, Overflow, Invalid, ZeroDivide };

struct Result {
    Outcome Kind = Outcome::Value;
    std::uint64_t Bits = 0;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 24)
        return 0;
    double operands[3];
    std::memcpy(operands, data, sizeof operands);
    const Result got = Portable(operands[0], operands[1], operands[2]);
#if defined(__x86_64__)
    const TX87MulDiv x87 = X87MulDiv(operands[0], operands[1], operands[2]);
    const Outcome expected = x87.Invalid      ? Outcome::Invalid
                             : x87.ZeroDivide ? Outcome::ZeroDivide
                             : x87.Overflow   ? Outcome::Overflow
                                              : Outcome::Value;
    if (got.Kind != expected ||
        (expected == Outcome::Value && got.Bits != std::bit_cast<std::uint64_t>(x87.Result)))
        std::abort();
#endif
    return 0;
}
