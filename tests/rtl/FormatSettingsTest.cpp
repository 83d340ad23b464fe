#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// The two separators as a locale gives them, and what the program keeps.
struct SeparatorsCase {
    const char* Name;
    std::string_view Decimal;
    std::string_view Thousands;
    std::string_view KeptDecimal;
    std::string_view KeptThousands;
};

std::string RowName(const testing::TestParamInfo<SeparatorsCase>& info)
{
    return info.param.Name;
}

class FormatSettingsFromSeparatorsTest : public testing::TestWithParam<SeparatorsCase> {};

TEST_P(FormatSettingsFromSeparatorsTest, KeepsOneCharacterEachAndNeverTwoEqual)
{
    const SeparatorsCase& c = GetParam();
    const TFormatSettings settings = FormatSettingsFromSeparators(c.Decimal, c.Thousands);
    EXPECT_EQ(std::string_view(settings.DecimalSeparator), c.KeptDecimal);
    EXPECT_EQ(std::string_view(settings.ThousandSeparator), c.KeptThousands);
}

const SeparatorsCase kSeparatorsCases[] = {
    {"Spanish", ",", ".", ",", "."},
    {"English", ".", ",", ".", ","},
    {"SwissRightSingleQuote", ".", "\u2019", ".", "\u2019"},
    {"FrenchNarrowNoBreakSpace", ",", "\u202F", ",", "\u202F"},
    {"TwoByteNoBreakSpace", ",", "\u00A0", ",", "\u00A0"},
    {"FourByteCharacter", "\U0001D11E", ",", "\U0001D11E", ","},
    // Nothing, more than one character, or bytes that are no character,
    // fall back to the default's separator.
    {"NoThousandsSeparator", ",", "", ",", "."},
    {"NoDecimalSeparator", "", ",", ".", ","},
    {"TwoCharacters", ",", "..", ",", "."},
    {"CharacterAndMore", "\u066B", "\u066C\u066C", "\u066B", ","},
    {"LoneContinuationByte", "\x80", ",", ".", ","},
    {"CutOffSequence", ",", "\xE2\x80", ",", "."},
    // Two equal separators: the thousands one gives way to the other of
    // "," and ".".
    {"BothCommas", ",", ",", ",", "."},
    {"BothPoints", ".", ".", ".", ","},
    {"BothTheSameOtherCharacter", "\u00B7", "\u00B7", "\u00B7", ","},
    {"DecimalFallsBackOntoThousands", "", ".", ".", ","},
};

INSTANTIATE_TEST_SUITE_P(Locales, FormatSettingsFromSeparatorsTest, testing::ValuesIn(kSeparatorsCases), RowName);

}  // namespace
