#include "core/NumberText.h"
#include "platform/rtl/FloatToText.h"
#include "tests/support/FloatToTextReference.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The longest text the program's formats can give, "-1,23456789012345E-300".
constexpr std::size_t kMaxLength = 22;
constexpr int kSamples = 100000;

const TFormatSettings kComma{',', '.'};
const TFormatSettings kPoint{'.', ','};

// Random doubles from a fixed seed: raw bit patterns cover every exponent,
// NaN payloads and denormals; magnitudes spread over 10^-330..10^310 cover
// the decimal ranges evenly.
std::vector<double> Samples()
{
    std::mt19937_64 random(20240917);
    std::vector<double> values;
    values.reserve(2 * kSamples);
    for (int i = 0; i < kSamples; ++i)
        values.push_back(std::bit_cast<double>(random()));
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-330, 310);
    std::bernoulli_distribution negative(0.5);
    for (int i = 0; i < kSamples; ++i) {
        const double x = mantissa(random) * std::pow(10.0, exponent(random));
        values.push_back(negative(random) ? -x : x);
    }
    return values;
}

const std::vector<double>& AllSamples()
{
    static const std::vector<double> values = Samples();
    return values;
}

// Only digits, the two separators, an exponent mark, signs and the words
// INF and NAN; no longer than kMaxLength.
testing::AssertionResult WellFormed(const std::string& text, const TFormatSettings& s)
{
    if (text.empty() || text.size() > kMaxLength)
        return testing::AssertionFailure() << '"' << text << "\" has length " << text.size();
    std::string_view rest = text;
    if (rest.front() == '-')
        rest.remove_prefix(1);
    if (rest == "INF" || rest == "NAN")
        return testing::AssertionSuccess();
    for (char c : rest) {
        const bool allowed = (c >= '0' && c <= '9') || c == s.DecimalSeparator ||
                             c == s.ThousandSeparator || c == 'E' || c == '+' || c == '-';
        if (!allowed)
            return testing::AssertionFailure() << '"' << text << "\" holds '" << c << '\'';
    }
    return testing::AssertionSuccess();
}

TEST(NumberTextProperty, EveryFormatWritesOnlyNumberCharacters)
{
    for (const TFormatSettings& s : {kComma, kPoint}) {
        for (double x : AllSamples()) {
            ASSERT_TRUE(WellFormed(TextoGeneral(x, s), s)) << x;
            ASSERT_TRUE(WellFormed(FloatToText(x, ffNumber, 6, 2, s), s)) << x;
            ASSERT_TRUE(WellFormed(FloatToText(x, ffExponent, 3, 2, s), s)) << x;
            ASSERT_TRUE(WellFormed(TextoMagnitud(x, s), s)) << x;
        }
    }
}

// The writer decides most roundings from fewer digits than the exact 18;
// it must never show anything the exact rounding would not: the plain
// writer of the exact digits (tests/support) says what that is.
TEST(NumberTextProperty, FewDigitRoundingAgreesWithTheExactDigits)
{
    struct Form {
        TFloatFormat Format;
        int Precision;
        int Digits;
    };
    const Form forms[] = {{ffGeneral, 15, 0}, {ffGeneral, 2, 0},  {ffGeneral, 16, 0},
                          {ffNumber, 6, 2},   {ffNumber, 15, 0},  {ffNumber, 16, 4},
                          {ffExponent, 3, 2}, {ffExponent, 8, 3}, {ffExponent, 16, 2}};
    for (const Form& f : forms) {
        for (double x : AllSamples()) {
            // Short decimals land on exact halves far more often than random bits.
            for (double v : {x, std::round(x * 1e4) / 1e4, std::round(x * 1e3 + 0.5) / 1e3}) {
                ASSERT_EQ(FloatToText(v, f.Format, f.Precision, f.Digits, kComma),
                          FloatToTextReference(v, f.Format, f.Precision, f.Digits, kComma))
                    << v << " format " << f.Format << " precision " << f.Precision;
            }
        }
    }
}

TEST(NumberTextProperty, GeneralTextReadsBackWithinItsLastDigit)
{
    int checked = 0;
    for (double x : AllSamples()) {
        if (!std::isfinite(x))
            continue;
        // Typed back as written, under either decimal separator.
        for (const TFormatSettings& s : {kPoint, kComma}) {
            const std::string text = TextoGeneral(x, s);
            const double y = LeerNumero(text, s);
            if (std::isinf(y)) {
                // Fifteen digits of the very largest doubles round past the range.
                ASSERT_GE(std::fabs(x), 1.797693134862315e308) << text;
                continue;
            }
            const double larger = std::max(std::fabs(x), std::fabs(y));
            const double unit = larger == 0 ? 0 : std::pow(10.0, std::floor(std::log10(larger)) - 14);
            ASSERT_LE(std::fabs(y - x), unit) << x << " wrote " << text << " read " << y;
            ++checked;
        }
    }
    // Most samples are finite; a broken filter must not skip them all.
    EXPECT_GT(checked, kSamples);
}

}  // namespace
