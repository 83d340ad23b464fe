// Any bytes must read as the C library reads them in the "C" locale, with the
// typing rules for commas on top, under a "." and a "," decimal separator,
// without reading past the text. Where the reader and the C library may differ
// by design (hexadecimal, words without a sign, lower-case words) only the
// absence of faults is checked.
#include "core/NumberText.h"
#include "platform/rtl/CharacterClass.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Whether the text, after blanks and one sign, starts with a decimal digit
// string that strtod and the reader must agree on; start is where its
// digits begin.
bool Comparable(const std::string& s, std::size_t& start)
{
    std::size_t i = 0;
    while (i < s.size() && IsSpace(s[i]))
        ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    start = i;
    if (i >= s.size())
        return false;
    if (s[i] == '0' && i + 1 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X'))
        return false;
    return IsDigit(s[i]) || s[i] == '.';
}

// The value the typing rules give, from strtod: under a "," separator a
// comma after the leading digits and before a digit is the decimal point;
// then commas and a digit right after the number make the text unreadable.
double Expected(const std::string& s, std::size_t start, bool decimalComma)
{
    const char* const text = s.c_str();
    char* end = nullptr;
    double value = std::strtod(text, &end);
    std::size_t used = static_cast<std::size_t>(end - text);
    const auto digitAt = [&](std::size_t i) { return i < s.size() && IsDigit(s[i]); };
    bool onlyDigits = used > start;
    for (std::size_t i = start; i < used; ++i)
        onlyDigits = onlyDigits && IsDigit(s[i]);
    if (decimalComma && onlyDigits && used < s.size() && s[used] == ',' && digitAt(used + 1)) {
        std::string withPoint = s;
        withPoint[used] = '.';
        value = std::strtod(withPoint.c_str(), &end);
        used = static_cast<std::size_t>(end - withPoint.c_str());
    }
    if (used < s.size() && s[used] == ',') {
        while (used < s.size() && s[used] == ',')
            ++used;
        if (digitAt(used))
            return 0;
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    const bool comparable = Comparable(text, start);
    for (const TFormatSettings settings : {TFormatSettings{'.', ','}, TFormatSettings{',', '.'}}) {
        // An exact-size heap copy lets the address sanitizer catch any read
        // beyond the text.
        char* exact = new char[size];
        std::memcpy(exact, data, size);
        const double value = LeerNumero(std::string_view(exact, size), settings);
        delete[] exact;

        if (comparable) {
            const double expected = Expected(text, start, settings.DecimalSeparator == ',');
            const bool same = (std::isnan(value) && std::isnan(expected)) ||
                              (value == expected && std::signbit(value) == std::signbit(expected));
            if (!same)
                std::abort();
        }
    }
    return 0;
}
