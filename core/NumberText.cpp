#include "core/NumberText.h"

#include "platform/rtl/CharacterClass.h"
#include "platform/rtl/DecimalReader.h"
#include "platform/rtl/FloatToText.h"

#include <cmath>
#include <string>

namespace {

// Where the decimal comma of the number text starts with is: right after
// the digits that follow the blanks and the sign, with a digit after it.
std::string_view::size_type DecimalComma(std::string_view text)
{
    std::string_view::size_type i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const auto digits = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    if (i == digits || i + 1 >= text.size() || text[i] != ',' || !IsDigit(text[i + 1]))
        return std::string_view::npos;
    return i;
}

// Whether commas and then a digit follow the number: the user meant them
// as part of it, so the number alone would be another value.
bool CommaAndDigitFollow(std::string_view rest)
{
    if (rest.empty() || rest.front() != ',')
        return false;
    const auto next = rest.find_first_not_of(',');
    return next != std::string_view::npos && IsDigit(rest[next]);
}

}  // namespace

double LeerNumero(std::string_view text, const TFormatSettings& settings)
{
    std::string withPoint;
    if (settings.DecimalSeparator == ',') {
        if (const auto comma = DecimalComma(text); comma != std::string_view::npos) {
            withPoint.assign(text);
            withPoint[comma] = '.';
            text = withPoint;
        }
    }
    const TDecimalPrefix number = ReadDecimalPrefix(text);
    if (number.Length > 0 && CommaAndDigitFollow(text.substr(number.Length)))
        return 0;
    return number.Value;
}

std::string TextoGeneral(double x, const TFormatSettings& settings)
{
    return FloatToText(x, ffGeneral, 15, 0, settings);
}

std::string TextoMagnitud(double x, const TFormatSettings& settings)
{
    // Magnitudes from a thousandth up get two decimals; smaller ones would
    // show as 0,00, so they get the exponent form.
    if (x >= 0.001 || x <= -0.001 || std::isnan(x))
        return FloatToText(x, ffNumber, 6, 2, settings);
    return FloatToText(x, ffExponent, 3, 2, settings);
}
