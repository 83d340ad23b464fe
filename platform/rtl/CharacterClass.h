#pragma once

// The "C" locale's digits and white space, whatever the program's locale:
// numbers are read by the same rules under every regional setting, and
// <cctype>'s classes follow the locale and take an unsigned char.
constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
