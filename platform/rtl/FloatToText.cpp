#include "platform/rtl/FloatToText.h"

#include "platform/rtl/WideMultiply.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kMaxDigits = 18;

// A finite value as 0.d1d2...dn × 10^Exponent; n = 0 is zero. The digits
// stay where to_chars wrote them, so that nothing is copied.
struct TDigits {
    char Buffer[32];
    char* Digit;
    int Count;
    int Exponent;
    bool Negative;
};

// 10^k ≈ Mantissa · 2^Exponent, the mantissa's top bit set, within 2^-63 of
// exact, for scaling a double's digits into an integer.
struct TPowerOfTen {
    std::uint64_t Mantissa;
    int Exponent;
};

constexpr int kMinPower = -310;
constexpr int kMaxPower = 350;

// A 128-bit mantissa, value = (High · 2^64 + Low) · 2^Exponent, High's top
// bit set; each step below truncates it to 128 bits again.
struct TWideValue {
    std::uint64_t High;
    std::uint64_t Low;
    int Exponent;
};

// Shifts three words right until the top one is gone, keeping 128 bits.
TWideValue Normalised(std::uint64_t top, std::uint64_t high, std::uint64_t low, int exponent)
{
    const int shift = std::bit_width(top);
    if (shift == 0)
        return {high, low, exponent};
    return {(top << (64 - shift)) | (high >> shift), (high << (64 - shift)) | (low >> shift),
            exponent + shift};
}

TWideValue TimesTen(const TWideValue& x)
{
    const TWideProduct low = MultiplyWide(x.Low, 10);
    const TWideProduct high = MultiplyWide(x.High, 10);
    const std::uint64_t middle = low.High + high.Low;
    return Normalised(high.High + (middle < low.High ? 1 : 0), middle, low.Low, x.Exponent);
}

// x times y, both normalised, truncated to the product's top 128 bits.
TWideValue Times(const TWideValue& x, const TWideValue& y)
{
    const TWideProduct hh = MultiplyWide(x.High, y.High);
    const TWideProduct hl = MultiplyWide(x.High, y.Low);
    const TWideProduct lh = MultiplyWide(x.Low, y.High);
    const TWideProduct ll = MultiplyWide(x.Low, y.Low);
    // Column sums with their carries, from bit 64 up.
    std::uint64_t carry = 0;
    auto add = [&carry](std::uint64_t& sum, std::uint64_t term) {
        sum += term;
        carry += sum < term ? 1 : 0;
    };
    std::uint64_t column1 = ll.High;
    add(column1, hl.Low);
    add(column1, lh.Low);
    std::uint64_t column2 = carry;
    carry = 0;
    add(column2, hh.Low);
    add(column2, hl.High);
    add(column2, lh.High);
    const std::uint64_t column3 = hh.High + carry;
    const int exponent = x.Exponent + y.Exponent + 128;
    if (column3 >> 63)
        return {column3, column2, exponent};
    return {(column3 << 1) | (column2 >> 63), (column2 << 1) | (column1 >> 63), exponent - 1};
}

const TPowerOfTen& PowerOfTen(int k)
{
    // Up from one by exact multiplications by ten, down by multiplications
    // with a truncated tenth: every step loses less than 2^-126, so after
    // 350 steps rounding to 64 bits still leaves the powers within 2^-63.
    static const auto table = [] {
        std::array<TPowerOfTen, kMaxPower - kMinPower + 1> t{};
        auto store = [&t](int power, const TWideValue& x) {
            const std::uint64_t rounded = x.High + (x.Low >> 63);
            t[power - kMinPower] = rounded == 0 ? TPowerOfTen{std::uint64_t{1} << 63, x.Exponent + 65}
                                                : TPowerOfTen{rounded, x.Exponent + 64};
        };
        const TWideValue one{std::uint64_t{1} << 63, 0, -127};
        TWideValue x = one;
        for (int power = 0; power <= kMaxPower; ++power, x = TimesTen(x))
            store(power, x);
        const TWideValue tenth{0xCCCCCCCCCCCCCCCC, 0xCCCCCCCCCCCCCCCC, -131};
        x = one;
        for (int power = 0; power >= kMinPower; --power, x = Times(x, tenth))
            store(power, x);
        return t;
    }();
    return table[k - kMinPower];
}

constexpr std::uint64_t kIntegerPowers[] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000,
    10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000,
    1000000000000000, 10000000000000000};

// Writes v (below 10^8) as exactly eight digits.
void WriteEightDigits(char* out, std::uint32_t v)
{
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    const std::uint32_t high = v / 10000;
    const std::uint32_t low = v % 10000;
    std::memcpy(out, kPairs + 2 * (high / 100), 2);
    std::memcpy(out + 2, kPairs + 2 * (high % 100), 2);
    std::memcpy(out + 4, kPairs + 2 * (low / 100), 2);
    std::memcpy(out + 6, kPairs + 2 * (low % 100), 2);
}

// The first count (at most 16) digits of a normal, non-zero value, correctly
// rounded, by scaling its 53-bit mantissa with a 64-bit power of ten into a
// 128-bit fixed-point number. The scaled value is within 0.002 of exact, so
// it decides the rounding unless it lies that close to a half; then it gives
// up and to_chars decides.
bool QuickDigits(double value, int count, TDigits& d)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || count > 16)
        return false;
    const int e2 = biased - 1023;
    // value = mantissa · 2^(e2 - 63), the mantissa's top bit set.
    const std::uint64_t mantissa = (bits << 11) | (std::uint64_t{1} << 63);
    int e10 = (e2 * 78913) >> 18;  // floor(e2 · log10 2): e10 or one less
    // value · 10^power as its integer part and the first 64 bits of its
    // fraction. It is at least 10^(count - 1) and below 2^57, so the point
    // lies between bits 69 and 122 of the product.
    std::uint64_t integer = 0;
    std::uint64_t fraction = 0;
    auto scale = [&](int power) {
        const TPowerOfTen& p = PowerOfTen(power);
        const TWideProduct x = MultiplyWide(mantissa, p.Mantissa);
        const int point = 63 - e2 - p.Exponent;
        integer = x.High >> (point - 64);
        fraction = (x.High << (128 - point)) | (x.Low >> (point - 64));
    };
    scale(count - 1 - e10);
    if (integer >= kIntegerPowers[count]) {
        ++e10;
        scale(count - 1 - e10);
    }
    // Too close to a half to trust: within 1/64 of it.
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    constexpr std::uint64_t kTolerance = std::uint64_t{1} << 58;
    if (fraction - (kHalf - kTolerance) < 2 * kTolerance)
        return false;
    std::uint64_t r = integer + (fraction >= kHalf ? 1 : 0);
    const std::uint64_t low = kIntegerPowers[count - 1];
    const std::uint64_t high = kIntegerPowers[count];
    if (r < low || r > high)
        return false;
    if (r == high) {
        r = low;
        ++e10;
    }
    // Two independent halves of at most eight digits, two digits a step.
    char sixteen[16];
    WriteEightDigits(sixteen, static_cast<std::uint32_t>(r / 100000000));
    WriteEightDigits(sixteen + 8, static_cast<std::uint32_t>(r % 100000000));
    std::copy(sixteen + 16 - count, sixteen + 16, d.Buffer + 1);
    d.Exponent = e10 + 1;
    d.Count = count;
    return true;
}

// The value's first count significant digits (3..18), correctly rounded
// from its binary value. With 18 this is the exact 18-digit rounding every
// format starts from; to_chars rounds exactly, half to even.
void Decompose(double value, int count, TDigits& d)
{
    d.Negative = std::signbit(value);
    d.Digit = d.Buffer + 1;
    if (value == 0) {
        d.Count = 0;
        d.Exponent = 0;
        return;
    }
    if (QuickDigits(value, count, d))
        return;
    auto res = std::to_chars(d.Buffer, d.Buffer + sizeof d.Buffer, std::fabs(value),
                             std::chars_format::scientific, count - 1);
    // Buffer holds "d.ddd…e±xx[x]": move the first digit onto the point to
    // make the digits one run.
    d.Buffer[1] = d.Buffer[0];
    const char* p = d.Buffer + 2 + count;  // the exponent's sign
    const bool negExp = *p == '-';
    int e = 0;
    for (++p; p != res.ptr; ++p)
        e = e * 10 + (*p - '0');
    d.Exponent = (negExp ? -e : e) + 1;
    d.Count = count;
}

// Whether rounding fewer than 18 digits to n could decide differently from
// rounding the exact 18: only when they read as an exact half, "5000…".
// Any other tail lies clearly above or below the half.
bool MaybeHalf(const TDigits& d, int n)
{
    if (d.Count >= kMaxDigits || n < 0 || n >= d.Count || d.Digit[n] != '5')
        return false;
    for (int i = n + 1; i < d.Count; ++i)
        if (d.Digit[i] != '0')
            return false;
    return true;
}

// Keeps n digits, rounding half up on the next one with carry, then drops
// trailing zeros.
void RoundTo(TDigits& d, int n)
{
    if (d.Count == 0)
        return;
    if (n < 0) {
        d.Count = 0;
    } else if (n < d.Count) {
        const bool up = d.Digit[n] >= '5';
        d.Count = n;
        if (up) {
            int i = n - 1;
            while (i >= 0 && d.Digit[i] == '9')
                --i;
            if (i < 0) {
                d.Digit[0] = '1';
                d.Count = 1;
                ++d.Exponent;
            } else {
                ++d.Digit[i];
                d.Count = i + 1;
            }
        }
    }
    while (d.Count > 0 && d.Digit[d.Count - 1] == '0')
        --d.Count;
    if (d.Count == 0)
        d.Exponent = 0;
}

char* WriteUnsigned(char* p, unsigned v, int minWidth)
{
    char tmp[12];
    int n = 0;
    do {
        tmp[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    for (int i = n; i < minWidth; ++i)
        *p++ = '0';
    while (n > 0)
        *p++ = tmp[--n];
    return p;
}

char* WriteSeparator(char* p, std::string_view separator)
{
    return std::copy(separator.begin(), separator.end(), p);
}

char* WriteGeneral(char* p, const TDigits& d, int precision, const TFormatSettings& s)
{
    if (d.Count == 0) {
        *p++ = '0';
        return p;
    }
    if (d.Negative)
        *p++ = '-';
    const int e = d.Exponent;
    if (e >= -3 && e <= precision) {
        if (e <= 0) {
            *p++ = '0';
            p = WriteSeparator(p, s.DecimalSeparator);
            p = std::fill_n(p, -e, '0');
            p = std::copy_n(d.Digit, d.Count, p);
        } else {
            for (int i = 0; i < e; ++i)
                *p++ = i < d.Count ? d.Digit[i] : '0';
            if (d.Count > e) {
                p = WriteSeparator(p, s.DecimalSeparator);
                p = std::copy(d.Digit + e, d.Digit + d.Count, p);
            }
        }
    } else {
        *p++ = d.Digit[0];
        if (d.Count > 1) {
            p = WriteSeparator(p, s.DecimalSeparator);
            p = std::copy(d.Digit + 1, d.Digit + d.Count, p);
        }
        *p++ = 'E';
        if (e - 1 < 0)
            *p++ = '-';
        p = WriteUnsigned(p, static_cast<unsigned>(std::abs(e - 1)), 1);
    }
    return p;
}

char* WriteExponent(char* p, const TDigits& d, int precision, int digits,
                    const TFormatSettings& s)
{
    if (d.Count > 0 && d.Negative)
        *p++ = '-';
    *p++ = d.Count > 0 ? d.Digit[0] : '0';
    p = WriteSeparator(p, s.DecimalSeparator);
    for (int i = 1; i < precision; ++i)
        *p++ = i < d.Count ? d.Digit[i] : '0';
    *p++ = 'E';
    const int e = d.Count > 0 ? d.Exponent - 1 : 0;
    *p++ = e < 0 ? '-' : '+';
    return WriteUnsigned(p, static_cast<unsigned>(std::abs(e)), digits);
}

char* WriteNumber(char* p, const TDigits& d, int digits, const TFormatSettings& s)
{
    if (d.Count > 0 && d.Negative)
        *p++ = '-';
    const int e = d.Exponent;
    if (e <= 0) {
        *p++ = '0';
    } else {
        for (int i = 0; i < e; ++i) {
            if (i > 0 && (e - i) % 3 == 0)
                p = WriteSeparator(p, s.ThousandSeparator);
            *p++ = i < d.Count ? d.Digit[i] : '0';
        }
    }
    if (digits > 0) {
        p = WriteSeparator(p, s.DecimalSeparator);
        for (int k = 0; k < digits; ++k) {
            const int i = e + k;
            *p++ = (i >= 0 && i < d.Count) ? d.Digit[i] : '0';
        }
    }
    return p;
}

}  // namespace

std::string FloatToText(double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings)
{
    // Longest case: ffNumber with the sign, 18 integer digits, 5 thousands
    // separators, the decimal separator and 18 decimals.
    constexpr std::size_t kLongest = 1 + kMaxDigits + 6 * TSeparator::kMaxBytes + kMaxDigits;
    char out[kLongest];
    char* p = out;
    if (!std::isfinite(value)) {
        if (std::signbit(value))
            *p++ = '-';
        p = std::copy_n(std::isnan(value) ? "NAN" : "INF", 3, p);
        return std::string(out, p);
    }
    precision = std::clamp(precision, 2, kMaxDigits);
    digits = std::clamp(digits, 0, kMaxDigits);

    // Rounding to n ≤ precision digits is decided by one more digit than that
    // (few digits are cheaper to get), unless they look like an exact half:
    // then the exact 18 decide.
    TDigits d;
    const int count = std::min(precision + 1, kMaxDigits);
    Decompose(value, count, d);
    auto kept = [&] {
        return format == ffNumber ? std::min(d.Exponent + digits, precision) : precision;
    };
    if (MaybeHalf(d, kept()))
        Decompose(value, kMaxDigits, d);
    RoundTo(d, kept());

    switch (format) {
    case ffGeneral:
        p = WriteGeneral(p, d, precision, settings);
        break;
    case ffExponent:
        p = WriteExponent(p, d, precision, digits, settings);
        break;
    case ffNumber:
        if (d.Exponent > precision) {
            Decompose(value, kMaxDigits, d);
            RoundTo(d, precision);
            p = WriteGeneral(p, d, precision, settings);
        } else {
            p = WriteNumber(p, d, digits, settings);
        }
        break;
    }
    return std::string(out, p);
}
