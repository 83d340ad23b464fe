#pragma once

#include <charconv>

// std::from_chars for a double in the general format, for a number without
// sign or name ("inf", "nan"): the reader handles those itself. Some
// standard libraries (LLVM's before its version 20, emscripten's) have it
// for integers only; there the number is read by DoubleFromCharsByStrtod.
std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value);

// The same reading through C's strtod, which is correctly rounded in glibc
// and musl: the same characters taken, the same value, the same errors.
std::from_chars_result DoubleFromCharsByStrtod(const char* first, const char* last, double& value);
