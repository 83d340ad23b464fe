#include "platform/rtl/FloatToText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

// The value's first count significant digits (3..18), correctly rounded
// from its binary value by to_chars, half to even. With 18 this is the
// exact 18-digit rounding every format starts from.
void Decompose(double value, int count, TDigits& d)
{
    d.Negative = std::signbit(value);
    d.Digit = d.Buffer + 1;
    if (value == 0) {
        d.Count = 0;
        d.Exponent = 0;
        return;
    }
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
            *p++ = s.DecimalSeparator;
            p = std::fill_n(p, -e, '0');
            p = std::copy_n(d.Digit, d.Count, p);
        } else {
            for (int i = 0; i < e; ++i)
                *p++ = i < d.Count ? d.Digit[i] : '0';
            if (d.Count > e) {
                *p++ = s.DecimalSeparator;
                p = std::copy(d.Digit + e, d.Digit + d.Count, p);
            }
        }
    } else {
        *p++ = d.Digit[0];
        if (d.Count > 1) {
            *p++ = s.DecimalSeparator;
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
    *p++ = s.DecimalSeparator;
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
            if (i > 0 && (e - i) % 3 == 0 && s.ThousandSeparator != '\0')
                *p++ = s.ThousandSeparator;
            *p++ = i < d.Count ? d.Digit[i] : '0';
        }
    }
    if (digits > 0) {
        *p++ = s.DecimalSeparator;
        for (int k = 0; k < digits; ++k) {
            const int i = e + k;
            *p++ = (i >= 0 && i < d.Count) ? d.Digit[i] : '0';
        }
    }
    return p;
}

std::string Format(double value, TFloatFormat format, int precision, int digits,
                   const TFormatSettings& settings, bool exact)
{
    // Longest case: ffNumber with 18 integer digits, 5 group separators and
    // 18 decimals, plus the sign.
    char out[64];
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
    const int count = exact ? kMaxDigits : std::min(precision + 1, kMaxDigits);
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

}  // namespace

std::string FloatToText(double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings)
{
    return Format(value, format, precision, digits, settings, false);
}

std::string FloatToTextExact(double value, TFloatFormat format, int precision, int digits,
                             const TFormatSettings& settings)
{
    return Format(value, format, precision, digits, settings, true);
}
