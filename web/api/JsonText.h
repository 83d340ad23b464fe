#pragma once

#include <string>
#include <string_view>

// Appends text to json as a JSON string, quotes included. The core's texts
// are UTF-8 and go through as they are; the quote, the backslash and the
// control characters are escaped, and a byte that begins no well-formed
// UTF-8 character becomes U+FFFD, so that what the page decodes is the text.
void AppendJsonString(std::string& json, std::string_view text);
