/*
 * Formats a double in stages that share one TDecimal: ExactDigits splits the magnitude into digits
 * and a decimal exponent, RoundTo cuts it in place, and General, Exponent or Number lays out the
 * text. RoundTo must come before the layout, since it drops the trailing zeros General would
 * otherwise print and resets the exponent of a value that rounds to zero. Infinities and NaN are
 * answered before any of this.
 */
#pragma once

// What FloatToText must write, the slow and plain way: every text from the
// value's exact 18 significant digits (std::to_chars), rounded half up to
// the digits the format keeps, written into a std::string. FloatToText
// decides most roundings from fewer digits, found by a shorter route, and
// writes into a fixed buffer; the tests hold it to this.

#include "platform/rtl/FloatToText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace float_text_reference {

// 0.Digits × 10^Exponent, without trailing zeros; no digits is zero.
struct TDecimal {
    // 12.5 is held as "125" with Exponent 2.
    std::string Digits;
    int Exponent = 0;
    bool Negative = false;
};

inline TDecimal ExactDigits(double value)
{
    TDecimal d;
    d.Negative = std::signbit(value);
    if (value == 0)
        return d;
    // The longest text is 24 characters: a digit, the point, 17 digits, then e, a sign and three
    // exponent digits.
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, 17).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));  // d.ddde±x
    const auto e = text.find('e');
    d.Digits = std::string(text.substr(0, 1)).append(text.substr(2, e - 2));
    // One more than the printed exponent, because the point moves in front of the first digit:
    // 1.5e+00 becomes 0.15 × 10^1.
    d.Exponent = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    return d;
}

// Keeps n digits, half up, then drops trailing zeros.
inline void RoundTo(TDecimal& d, int n)
{
    // A negative n means the value is below a tenth of the last kept place, so it is zero. With n
    // = 0 the first digit still decides: 0.6 to no decimals becomes "1" with Exponent 1.
    if (n < 0) {
        d.Digits.clear();
    } else if (static_cast<std::size_t>(n) < d.Digits.size()) {
        const bool up = d.Digits[static_cast<std::size_t>(n)] >= '5';
        d.Digits.resize(static_cast<std::size_t>(n));
        if (up) {
            int i = n - 1;
            for (; i >= 0 && d.Digits[static_cast<std::size_t>(i)] == '9'; --i)
                d.Digits[static_cast<std::size_t>(i)] = '0';
            // The carry ran through every kept digit: "996" cut to two becomes "00", then "100"
            // with the exponent raised, and the zeros are trimmed below.
            if (i < 0) {
                d.Digits.insert(0, 1, '1');
                ++d.Exponent;
            } else {
                ++d.Digits[static_cast<std::size_t>(i)];
            }
        }
    }
    while (!d.Digits.empty() && d.Digits.back() == '0')
        d.Digits.pop_back();
    if (d.Digits.empty())
        d.Exponent = 0;
}

// The i-th digit, '0' outside the ones kept.
inline char DigitAt(const TDecimal& d, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < d.Digits.size() ? d.Digits[static_cast<std::size_t>(i)] : '0';
}

inline std::string General(const TDecimal& d, int precision, std::string_view point)
{
    if (d.Digits.empty())
        return "0";
    std::string text = d.Negative ? "-" : "";
    const int e = d.Exponent;
    const int count = static_cast<int>(d.Digits.size());
    // Plain notation reaches down to 0.0001234 (Exponent -3); 0.00001234 becomes 1.234E-5.
    if (e >= -3 && e <= precision) {
        if (e <= 0)
            return text.append("0").append(point).append(static_cast<std::size_t>(-e), '0').append(d.Digits);
        for (int i = 0; i < e; ++i)
            text += DigitAt(d, i);
        if (count > e)
            text.append(point).append(d.Digits.substr(static_cast<std::size_t>(e)));
        return text;
    }
    text += d.Digits[0];
    if (count > 1)
        text.append(point).append(d.Digits.substr(1));
    return text.append(e - 1 < 0 ? "E-" : "E").append(std::to_string(std::abs(e - 1)));
}

inline std::string Exponent(const TDecimal& d, int precision, int digits, std::string_view point)
{
    std::string text = !d.Digits.empty() && d.Negative ? "-" : "";
    text.append(1, DigitAt(d, 0)).append(point);
    for (int i = 1; i < precision; ++i)
        text += DigitAt(d, i);
    // Zero is stored with Exponent 0, which would otherwise print as E-01.
    const int e = d.Digits.empty() ? 0 : d.Exponent - 1;
    const std::string magnitude = std::to_string(std::abs(e));
    return text.append(e < 0 ? "E-" : "E+")
        .append(static_cast<std::size_t>(std::max(0, digits - static_cast<int>(magnitude.size()))), '0')
        .append(magnitude);
}

inline std::string Number(const TDecimal& d, int digits, std::string_view point, std::string_view thousands)
{
    std::string text = !d.Digits.empty() && d.Negative ? "-" : "";
    const int e = d.Exponent;
    if (e <= 0)
        text += '0';
    for (int i = 0; i < e; ++i) {
        // A separator goes where a multiple of three integer digits remains: with e = 7, before i
        // = 1 and i = 4, as in 1,234,567.
        if (i > 0 && (e - i) % 3 == 0)
            text.append(thousands);
        text += DigitAt(d, i);
    }
    if (digits > 0) {
        text.append(point);
        // For values below 0.1 the index starts negative and DigitAt supplies the zeros: 0.05 has
        // Exponent -1, so two decimals read '0', then '5'.
        for (int k = 0; k < digits; ++k)
            text += DigitAt(d, e + k);
    }
    return text;
}

}  // namespace float_text_reference

inline std::string FloatToTextReference(double value, TFloatFormat format, int precision, int digits,
                                        const TFormatSettings& settings)
{
    using namespace float_text_reference;
    if (!std::isfinite(value))
        return std::string(std::signbit(value) ? "-" : "") + (std::isnan(value) ? "NAN" : "INF");
    precision = std::clamp(precision, 2, 18);
    digits = std::clamp(digits, 0, 18);
    const std::string_view point = settings.DecimalSeparator;
    TDecimal d = ExactDigits(value);
    // ffNumber counts its digits from the point: 1234.5678 with two decimals keeps 4 + 2 = 6
    // digits, giving 1234.57.
    RoundTo(d, format == ffNumber ? std::min(d.Exponent + digits, precision) : precision);
    switch (format) {
    case ffGeneral:
        return General(d, precision, point);
    case ffExponent:
        return Exponent(d, precision, digits, point);
    // The exponent tested below is the rounded one, so a carry can tip the choice: 99.9 at
    // precision 2 with no decimals rounds to Exponent 3 and prints 1E2.
    case ffNumber:
        // Too large for the digits: the general form, at full precision.
        if (d.Exponent > precision) {
            d = ExactDigits(value);
            RoundTo(d, precision);
            return General(d, precision, point);
        }
        return Number(d, digits, point, settings.ThousandSeparator);
    }
    return {};
}
