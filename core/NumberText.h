#pragma once

#include "platform/rtl/FormatSettings.h"

#include <string>
#include <string_view>

// The one way numbers are read from and written to the windows.
//
// A typed number is read from the start of the text as the C library reads
// it, with "." as the decimal point whatever the settings. A decimal comma
// is never dropped silently: under a "," decimal separator a "," between the
// number's first digits and the next one is its decimal point ("1,5" is 1.5,
// as the windows write it), and a number followed by "," and a digit that it
// cannot take ("1,500" under a "." separator, "1.234,5") reads as 0, the
// value of an unreadable text.
double LeerNumero(std::string_view text, const TFormatSettings& settings);
std::string TextoGeneral(double x, const TFormatSettings& settings);
std::string TextoMagnitud(double x, const TFormatSettings& settings);
