#include "platform/rtl/DecimalReader.h"

#include "platform/rtl/CharacterClass.h"
#include "platform/rtl/DoubleFromChars.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace {

// For a number from_chars found out of range: the power of ten of its first
// significant digit, positive for too large and negative for too small.
// Exponents are saturated so that no input can overflow the count.
long long Magnitude(const char* p, const char* end)
{
    constexpr long long kLimit = 1'000'000'000;
    long long scale = 0;
    bool significant = false;
    for (; p != end && IsDigit(*p); ++p) {
        significant = significant || *p != '0';
        if (significant && scale < kLimit)
            ++scale;
    }
    if (p != end && *p == '.') {
        for (++p; p != end && IsDigit(*p); ++p) {
            if (significant)
                continue;
            if (*p != '0')
                significant = true;
            else if (scale > -kLimit)
                --scale;
        }
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negative = false;
        if (p != end && (*p == '+' || *p == '-'))
            negative = *p++ == '-';
        long long e = 0;
        for (; p != end && IsDigit(*p); ++p)
            e = std::min(e * 10 + (*p - '0'), kLimit);
        scale += negative ? -e : e;
    }
    return scale;
}

}  // namespace

TDecimalPrefix ReadDecimalPrefix(std::string_view text)
{
    const char* const begin = text.data();
    const char* p = begin;
    const char* const end = p + text.size();
    while (p != end && IsSpace(*p))
        ++p;

    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p++ == '-';
        // Only a sign opens the way to the capital names.
        if (end - p >= 3) {
            const auto length = static_cast<std::size_t>(p + 3 - begin);
            if (std::memcmp(p, "INF", 3) == 0)
                return {negative ? -std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::infinity(),
                        length};
            if (std::memcmp(p, "NAN", 3) == 0)
                return {negative ? -std::numeric_limits<double>::quiet_NaN()
                                 : std::numeric_limits<double>::quiet_NaN(),
                        length};
        }
    }

    // from_chars would also take a second sign and "inf"/"nan" in any case:
    // let it start only on a digit, or a point followed by one.
    if (p == end || !(IsDigit(*p) || (*p == '.' && end - p > 1 && IsDigit(p[1]))))
        return {};

    double value = 0;
    const auto [last, error] = DoubleFromChars(p, end, value);
    if (error == std::errc::result_out_of_range)
        value = Magnitude(p, last) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc())
        return {};
    return {negative ? -value : value, static_cast<std::size_t>(last - begin)};
}
