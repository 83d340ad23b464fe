#include "platform/rtl/DoubleFromChars.h"

#include "platform/rtl/CharacterClass.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value)
{
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 200000
    return DoubleFromCharsByStrtod(first, last, value);
#else
    return std::from_chars(first, last, value, std::chars_format::general);
#endif
}

std::from_chars_result DoubleFromCharsByStrtod(const char* first, const char* last, double& value)
{
    // The extent from_chars takes: digits with at most one point, at least
    // one digit, then an exponent only when a digit follows its sign. strtod
    // alone would also take a sign, blanks, "inf", "nan" and hexadecimal.
    const char* p = first;
    bool digits = false;
    bool nonzero = false;
    const auto takeDigits = [&] {
        for (; p != last && IsDigit(*p); ++p) {
            digits = true;
            nonzero = nonzero || *p != '0';
        }
    };
    takeDigits();
    if (p != last && *p == '.') {
        ++p;
        takeDigits();
    }
    if (!digits)
        return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* exponent = p + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-'))
            ++exponent;
        if (exponent != last && IsDigit(*exponent)) {
            p = exponent;
            while (p != last && IsDigit(*p))
                ++p;
        }
    }

    // strtod reads the locale's decimal point; the text has '.'.
    std::string number(first, p);
    const char point = *std::localeconv()->decimal_point;
    if (point != '.')
        for (char& c : number)
            if (c == '.')
                c = point;
    const double result = std::strtod(number.c_str(), nullptr);
    // Out of range as from_chars says it: too large for a double, or too
    // small to be anything but zero. The value is then left alone.
    if (std::isinf(result) || (result == 0 && nonzero))
        return {p, std::errc::result_out_of_range};
    value = result;
    return {p, std::errc()};
}
