#pragma once

#include <string_view>

// Reads a decimal number from the start of text as the C library does in the
// "C" locale: white space, sign, digits with one '.', exponent; "INF"/"NAN"
// only right after a sign. No number at the start reads as 0; the rest of the
// text is ignored.
double ReadDecimal(std::string_view text);
