#pragma once

#include <cstddef>
#include <string_view>

// A number read from the start of a text, and how many characters it took;
// 0 when the text starts with no number.
struct TDecimalPrefix {
    double Value = 0;
    std::size_t Length = 0;
};

// Reads a decimal number from the start of text as the C library does in the
// "C" locale: white space, sign, digits with one '.', exponent; "INF"/"NAN"
// only right after a sign. No number at the start reads as 0; the rest of the
// text is left to the caller.
TDecimalPrefix ReadDecimalPrefix(std::string_view text);
