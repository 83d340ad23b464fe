/*
 * Turns a locale's two separator texts into settings: each is checked alone, then a clash between
 * them is resolved.
 */
#include "platform/rtl/FormatSettings.h"

namespace {

TSeparator OneCharacterOr(std::string_view utf8, TSeparator fallback)
{
    const TSeparator character(utf8);
    // A size short of the text's means more characters followed: ", " keeps 1 byte of 2.
    if (character.empty() || character.size() != utf8.size())
        return fallback;
    return character;
}

}  // namespace

TFormatSettings FormatSettingsFromSeparators(std::string_view decimalSeparator, std::string_view thousandSeparator)
{
    const TFormatSettings defaults;
    TFormatSettings settings;
    settings.DecimalSeparator = OneCharacterOr(decimalSeparator, defaults.DecimalSeparator);
    settings.ThousandSeparator = OneCharacterOr(thousandSeparator, defaults.ThousandSeparator);
    // Checked after the fallbacks, which can cause the clash: "," with "" gives "," twice, then
    // ".".
    if (settings.ThousandSeparator == settings.DecimalSeparator)
        settings.ThousandSeparator = settings.DecimalSeparator == ',' ? '.' : ',';
    return settings;
}
