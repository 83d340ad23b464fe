/*
 * Consumes the text from the front, one UTF-8 character or one ASCII byte per turn, and appends
 * its JSON form.
 */
#include "web/api/JsonText.h"

#include "platform/rtl/FormatSettings.h"

void AppendJsonString(std::string& json, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    json += '"';
    while (!text.empty()) {
        // Unsigned, so that the range tests and the table index below also work where char is
        // signed.
        const auto byte = static_cast<unsigned char>(text.front());
        if (byte >= 0x80) {
            // TSeparator reads one UTF-8 character, well-formed or not at all.
            const TSeparator character(text.substr(0, TSeparator::kMaxBytes));
            if (character.empty()) {
                // U+FFFD in UTF-8. Only one byte is dropped, so the next is tried as a start of
                // its own.
                json += "\xEF\xBF\xBD";
                text.remove_prefix(1);
            } else {
                json += std::string_view(character);
                text.remove_prefix(character.size());
            }
            continue;
        }
        text.remove_prefix(1);
        switch (byte) {
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\n': json += "\\n"; break;
        case '\r': json += "\\r"; break;
        case '\t': json += "\\t"; break;
        default:
            if (byte < 0x20) {
                json += "\\u00";
                json += kHex[byte >> 4];
                json += kHex[byte & 0xF];
            } else {
                json += static_cast<char>(byte);
            }
        }
    }
    json += '"';
}
