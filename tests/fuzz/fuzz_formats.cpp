// Any double in any of the three formats, with any precision, digit count
// and separators, must write a short text of number characters only, and
// the general form at full precision must read back to the same double.
// Rounding from few digits must agree with rounding from the exact 18.
#include "core/NumberText.h"
#include "platform/rtl/FloatToText.h"
#include "tests/support/FloatToTextReference.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kMaxLength = 43;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckCharacters(const std::string& text, const TFormatSettings& s)
{
    Check(!text.empty() && text.size() <= kMaxLength);
    std::string_view rest = text;
    if (rest.front() == '-')
        rest.remove_prefix(1);
    if (rest == "INF" || rest == "NAN")
        return;
    for (char c : rest)
        Check((c >= '0' && c <= '9') || c == s.DecimalSeparator || c == s.ThousandSeparator ||
              c == 'E' || c == '+' || c == '-');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 13)
        return 0;
    double x;
    std::memcpy(&x, data, sizeof x);
    const auto format = static_cast<TFloatFormat>(data[8] % 3);
    const int precision = static_cast<int8_t>(data[9]);
    const int digits = static_cast<int8_t>(data[10]);
    // Separators that are themselves number characters would make the
    // character check meaningless; any other byte is allowed.
    TFormatSettings s{static_cast<char>(data[11]), static_cast<char>(data[12])};

    const std::string text = FloatToText(x, format, precision, digits, s);
    Check(text == FloatToTextReference(x, format, precision, digits, s));
    if (std::string_view("0123456789E+-").find(s.DecimalSeparator) == std::string_view::npos &&
        std::string_view("0123456789E+-").find(s.ThousandSeparator) == std::string_view::npos &&
        s.DecimalSeparator != '\0' && s.ThousandSeparator != '\0')
        CheckCharacters(text, s);

    const TFormatSettings point{'.', ','};
    CheckCharacters(TextoGeneral(x, point), point);
    CheckCharacters(TextoMagnitud(x, point), point);

    // What the program writes with 17 digits, typed back, is the same value
    // under either decimal separator.
    const TFormatSettings comma{',', '.'};
    if (std::isfinite(x)) {
        Check(LeerNumero(FloatToText(x, ffGeneral, 17, 0, point), point) == x);
        Check(LeerNumero(FloatToText(x, ffGeneral, 17, 0, comma), comma) == x);
    }
    return 0;
}
