#pragma once

// What MulDivExtended gives, a value or the exception it raises, in a form
// that compares with what the x87 gives for the same operands.
#include "X87MulDiv.h"
#include "platform/rtl/CheckedArithmetic.h"
#include "platform/rtl/Exceptions.h"

#include <bit>
#include <cstdint>

enum class TOutcome { Value, Overflow, Invalid, ZeroDivide };

struct TMulDivOutcome {
    TOutcome Kind = TOutcome::Value;
    std::uint64_t Bits = 0;  // the result's bits, for TOutcome::Value
    bool operator==(const TMulDivOutcome&) const = default;
};

inline TMulDivOutcome PortableOutcome(double a, double b, double c)
{
    try {
        return {TOutcome::Value, std::bit_cast<std::uint64_t>(MulDivExtended(a, b, c))};
    } catch (const EOverflow&) {
        return {TOutcome::Overflow};
    } catch (const EInvalidOp&) {
        return {TOutcome::Invalid};
    } catch (const EZeroDivide&) {
        return {TOutcome::ZeroDivide};
    }
}

#if defined(__x86_64__)
// The exception the program raises for the flags the x87 sets.
inline TMulDivOutcome X87Outcome(const TX87MulDiv& x)
{
    if (x.Invalid)
        return {TOutcome::Invalid};
    if (x.ZeroDivide)
        return {TOutcome::ZeroDivide};
    if (x.Overflow)
        return {TOutcome::Overflow};
    return {TOutcome::Value, std::bit_cast<std::uint64_t>(x.Result)};
}
#endif
