#pragma once

#include <cstddef>
#include <string_view>

// One separator character as its UTF-8 bytes, held in place so that writing
// a number allocates nothing. Empty means no separator: an empty thousands
// separator writes numbers without grouping.
class TSeparator {
public:
    static constexpr std::size_t kMaxBytes = 4;

    constexpr TSeparator() = default;
    constexpr TSeparator(char c) : bytes_{c}, size_(c == '\0' ? 0 : 1) {}
    // Keeps the first character of utf8; a malformed or cut-off sequence, or
    // a NUL, gives the empty separator.
    constexpr TSeparator(std::string_view utf8)
    {
        const std::size_t n = utf8.empty() ? 0 : SequenceLength(utf8);
        for (std::size_t i = 0; i < n; ++i)
            bytes_[i] = utf8[i];
        size_ = static_cast<unsigned char>(n);
    }
    template <std::size_t N>
    constexpr TSeparator(const char (&utf8)[N]) : TSeparator(std::string_view(utf8, N - 1))
    {
    }

    constexpr bool empty() const { return size_ == 0; }
    constexpr std::size_t size() const { return size_; }
    constexpr operator std::string_view() const { return {bytes_, size_}; }

    friend constexpr bool operator==(const TSeparator&, const TSeparator&) = default;
    friend constexpr bool operator==(const TSeparator& s, char c) { return s == TSeparator(c); }

private:
    // The length of the well-formed UTF-8 sequence text starts with, or 0.
    static constexpr std::size_t SequenceLength(std::string_view text)
    {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
        const unsigned lead = byte(0);
        std::size_t n = 0;
        unsigned low = 0x80, high = 0xBF;  // the second byte's range
        if (lead == 0)
            return 0;
        if (lead < 0x80)
            return 1;
        if (lead >= 0xC2 && lead <= 0xDF) {
            n = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            n = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
            high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            n = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing beyond U+10FFFF
        } else {
            return 0;
        }
        if (text.size() < n || byte(1) < low || byte(1) > high)
            return 0;
        for (std::size_t i = 2; i < n; ++i)
            if (byte(i) < 0x80 || byte(i) > 0xBF)
                return 0;
        return n;
    }

    char bytes_[kMaxBytes] = {};
    unsigned char size_ = 0;
};

// The user's regional separators, used only when numbers are written.
// Passed to every conversion explicitly so results never depend on the machine.
struct TFormatSettings {
    TSeparator DecimalSeparator = '.';
    TSeparator ThousandSeparator = ',';
};

// The settings from the two separators a locale gives as text, UTF-8 (a
// desktop's QLocale, a browser's Intl.NumberFormat): each is kept when it is
// exactly one character (de_CH groups with U+2019, fr_FR with U+202F), and
// anything else, nothing or more than one, falls back to the default's. Two
// equal separators would make written numbers ambiguous: the thousands
// separator then becomes the other of "," and ".".
TFormatSettings FormatSettingsFromSeparators(std::string_view decimalSeparator, std::string_view thousandSeparator);
