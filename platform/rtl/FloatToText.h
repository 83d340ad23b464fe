#pragma once

#include "platform/rtl/FormatSettings.h"

#include <string>

enum TFloatFormat { ffGeneral, ffExponent, ffNumber };

// Writes value in the given format. precision is clamped to 2..18; digits is
// the decimal count of ffNumber and the least exponent width of ffExponent.
std::string FloatToText(double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings);
