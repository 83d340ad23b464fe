/*
 * Runs AppendJsonString over a table of texts, one named test per row, covering quoting, escapes
 * and the repair of malformed UTF-8.
 */
#include "web/api/JsonText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct JsonCase {
    const char* Name;
    std::string_view Text;
    std::string_view Json;
};

std::string RowName(const testing::TestParamInfo<JsonCase>& info)
{
    return info.param.Name;
}

class JsonStringTest : public testing::TestWithParam<JsonCase> {};

TEST_P(JsonStringTest, Writes)
{
    const JsonCase& c = GetParam();
    // Starts non-empty so that a writer that replaced the string instead of appending to it would
    // fail.
    std::string json = "[";
    AppendJsonString(json, c.Text);
    EXPECT_EQ(json, "[" + std::string(c.Json));
}

using namespace std::string_view_literals;

// Json includes the surrounding quotes. The Nul row needs the sv suffix, since a view made from a
// plain literal would end at the NUL and test only "a". 0x7F stays as it is, because JSON requires
// escapes only below 0x20.
const JsonCase kJsonCases[] = {
    {"Empty", "", R"("")"},
    {"Plain", "0,30 Ohms", R"("0,30 Ohms")"},
    {"QuoteAndBackslash", R"(a"b\c)", R"("a\"b\\c")"},
    {"CommonControls", "a\nb\rc\td", R"("a\nb\rc\td")"},
    {"OtherControls", "\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},
    {"Nul", "a\0b"sv, R"("a\u0000b")"},
    {"Spanish", "Secci\xC3\xB3n, Esta\xC3\xB1o", "\"Secci\xC3\xB3n, Esta\xC3\xB1o\""},
    {"ThreeAndFourBytes", "5\u202F599 \U0001D11E", "\"5\u202F599 \U0001D11E\""},
    // What is no UTF-8 becomes U+FFFD, byte by byte, and the rest is kept.
    {"Latin1Byte", "Esta\xF1o", "\"Esta\xEF\xBF\xBDo\""},
    {"LoneContinuation", "\x80" "a", "\"\xEF\xBF\xBD" "a\""},
    {"CutOffAtTheEnd", "a\xE2\x80", "\"a\xEF\xBF\xBD\xEF\xBF\xBD\""},
    {"Overlong", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
    {"Surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
};

INSTANTIATE_TEST_SUITE_P(Texts, JsonStringTest, testing::ValuesIn(kJsonCases), RowName);

}  // namespace
