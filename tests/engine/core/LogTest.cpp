/*
 * Checks what the log does to text that could forge a line or control a terminal. `Log::Escape` is
 * for text from outside and escapes line breaks and backslashes too, whereas a message passed to
 * `Log::Warning` keeps both.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(LogTest, OutsideTextIsEscapedSoThatItCanNeitherStartALineNorSteerTheTerminal) {
    const struct {
        std::string text;
        std::string escaped;
    } cases[] = {
        {"plain text, Zoë, € and 🍐", "plain text, Zoë, € and 🍐"},
        {"a\nb\r\tc\\d", R"(a\nb\r\tc\\d)"},
        {"\x1b[2J\x07\x7f", R"(\x1b[2J\x07\x7f)"},
        {"\xc2\x9b"
         "31m",
         R"(\xc2\x9b31m)"},                                     // the control sequence introducer of C1
        {"\xff\xfe", R"(\xff\xfe)"},                            // never in UTF-8
        {"\xc0\xaf \xe0\x80\xaf", R"(\xc0\xaf \xe0\x80\xaf)"},  // a slash, written too long
        {"\xed\xa0\x80", R"(\xed\xa0\x80)"},                    // a surrogate
        {"\xf4\x90\x80\x80", R"(\xf4\x90\x80\x80)"},            // beyond U+10FFFF
        {"cut \xe2\x82", R"(cut \xe2\x82)"},
        {std::string("nul\0!", 5), R"(nul\x00!)"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(Log::Escape(text), escaped) << text;
    }
}

TEST(LogTest, TheGamesOwnLinesKeepTheirBreaksButNoTerminalCommand) {
    const Log::Recorder log;
    Log::Warning("two\nlines \\ of C:\\saves \x1b[31mred\xff");
    ASSERT_EQ(log.Warnings().size(), 1u);
    // The expected raw string contains a real line break. The escape character and the invalid
    // byte are still written out as text.
    EXPECT_EQ(log.Warnings()[0], R"(two
lines \ of C:\saves \x1b[31mred\xff)");
}

}  // namespace
}  // namespace Engine
