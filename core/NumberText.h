#pragma once

#include "platform/rtl/FormatSettings.h"

#include <string>
#include <string_view>

// The one way numbers are read from and written to the windows.
double LeerNumero(std::string_view text);
std::string TextoGeneral(double x, const TFormatSettings& settings);
std::string TextoMagnitud(double x, const TFormatSettings& settings);
