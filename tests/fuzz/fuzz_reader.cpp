// Any bytes must read as the C library reads them in the "C" locale, without
// reading past the text. Where the two may differ by design (hexadecimal,
// words without a sign, lower-case words) only the absence of faults is checked.
#include "core/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Whether the text, after blanks and one sign, starts with a decimal digit
// string that strtod and the reader must agree on.
bool Comparable(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size() && IsSpace(s[i]))
        ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    if (i >= s.size())
        return false;
    if (s[i] == '0' && i + 1 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X'))
        return false;
    return (s[i] >= '0' && s[i] <= '9') || s[i] == '.';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact-size heap copy lets the address sanitizer catch any read
    // beyond the text.
    char* exact = new char[size];
    std::memcpy(exact, data, size);
    const double value = LeerNumero(std::string_view(exact, size));
    delete[] exact;

    const std::string text(reinterpret_cast<const char*>(data), size);
    if (Comparable(text)) {
        const double expected = std::strtod(text.c_str(), nullptr);
        const bool same = (std::isnan(value) && std::isnan(expected)) ||
                          (value == expected && std::signbit(value) == std::signbit(expected));
        if (!same)
            std::abort();
    }
    return 0;
}
