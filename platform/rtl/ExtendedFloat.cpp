#include "platform/rtl/ExtendedFloat.h"

#include "platform/rtl/WideMultiply.h"

#include <bit>

namespace {

constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kInfinityBits = 0x7FF0000000000000;

// kept plus one when the dropped part is above a half, or exactly a half
// and kept is odd.
constexpr std::uint64_t RoundHalfEven(std::uint64_t kept, bool half, bool belowHalf)
{
    return kept + (half && (belowHalf || (kept & 1)) ? 1 : 0);
}

// Rounds 64 leading bits; an increment that carries out of them leaves the
// mantissa 1.000… one binade up.
TExtended RoundedExtended(bool negative, int exponent, std::uint64_t kept, bool half,
                          bool belowHalf)
{
    const std::uint64_t rounded = RoundHalfEven(kept, half, belowHalf);
    if (rounded == 0)
        return {negative, exponent + 1, kSignBit};
    return {negative, exponent, rounded};
}

}  // namespace

TExtended ToExtended(double finite)
{
    const auto bits = std::bit_cast<std::uint64_t>(finite);
    const bool negative = (bits & kSignBit) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & kFractionMask;
    if (biased != 0)
        return {negative, biased - 1023, ((std::uint64_t{1} << 52) | fraction) << 11};
    if (fraction == 0)
        return {negative, 0, 0};
    const int shift = std::countl_zero(fraction);
    return {negative, -1011 - shift, fraction << shift};
}

TExtended Multiply(const TExtended& a, const TExtended& b)
{
    const bool negative = a.Negative != b.Negative;
    if (a.Mantissa == 0 || b.Mantissa == 0)
        return {negative, 0, 0};
    TWideProduct p = MultiplyWide(a.Mantissa, b.Mantissa);
    int exponent = a.Exponent + b.Exponent;
    // Both mantissas lie in [2^63, 2^64), so the product's leading bit is
    // bit 127 or bit 126.
    if (p.High & kSignBit) {
        ++exponent;
    } else {
        p.High = (p.High << 1) | (p.Low >> 63);
        p.Low <<= 1;
    }
    return RoundedExtended(negative, exponent, p.High, (p.Low & kSignBit) != 0,
                           (p.Low << 1) != 0);
}

TExtended Divide(const TExtended& dividend, const TExtended& divisor)
{
    // Schoolbook division in 11-bit steps: the divisor has 53 significant
    // bits, so a remainder shifted by 11 still fits 64 bits, and no step
    // needs a wider integer type.
    const std::uint64_t d = divisor.Mantissa >> 11;
    std::uint64_t q = dividend.Mantissa / d;
    std::uint64_t r = dividend.Mantissa % d;
    // The dividend's mantissa over d lies in [2^10, 2^12): 11 or 12 bits.
    const int leading = std::bit_width(q);
    auto step = [&](int bits) {
        r <<= bits;
        q = (q << bits) | (r / d);
        r %= d;
    };
    for (int i = 0; i < 4; ++i)
        step(11);
    step(64 - 44 - leading);
    // One more quotient bit decides the half; any remainder after it lies
    // below.
    r <<= 1;
    const bool half = r >= d;
    if (half)
        r -= d;
    return RoundedExtended(dividend.Negative != divisor.Negative,
                           dividend.Exponent - divisor.Exponent + leading - 12, q, half, r != 0);
}

bool ToDouble(const TExtended& value, double& result)
{
    const std::uint64_t sign = value.Negative ? kSignBit : 0;
    const int e = value.Exponent;
    const std::uint64_t m = value.Mantissa;
    std::uint64_t bits = 0;
    if (m == 0) {
        bits = 0;
    } else if (e > 1023) {
        return false;
    } else if (e >= -1022) {
        // The rounded mantissa keeps its leading bit, which adds one to the
        // biased exponent; a carry to 2^53 adds one more, as it should.
        const std::uint64_t kept = RoundHalfEven(m >> 11, (m >> 10) & 1, (m & 0x3FF) != 0);
        bits = (static_cast<std::uint64_t>(e + 1022) << 52) + kept;
        if (bits >= kInfinityBits)
            return false;
    } else {
        // Sub-normal: fewer bits are kept, from the same 64-bit mantissa. A
        // carry out of them gives the least normal value's bits.
        const int shift = -1011 - e;
        if (shift == 64)
            bits = RoundHalfEven(0, true, (m << 1) != 0);
        else if (shift < 64)
            bits = RoundHalfEven(m >> shift, (m >> (shift - 1)) & 1,
                                 (m & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0);
    }
    result = std::bit_cast<double>(bits | sign);
    return true;
}
