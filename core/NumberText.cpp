#include "core/NumberText.h"

#include "platform/rtl/DecimalReader.h"
#include "platform/rtl/FloatToText.h"

#include <cmath>

double LeerNumero(std::string_view text)
{
    return ReadDecimal(text);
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
