/*
 * Runs a table of texts through Escaped or MessageLines and compares each result byte for byte
 * with the one expected. A row holds the function to call as a pointer, so one test body serves
 * both. In these rows valid UTF-8 passes unchanged, while control characters and bytes that form
 * no valid sequence come back as visible escapes.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cli/TerminalText.h"

namespace pictavelo::test {
namespace {

struct TerminalTextCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold just
    // letters, digits or underscores.
    const char* name;
    std::string (*show)(std::string_view);
    std::string text;
    std::string shown;
};

class TerminalTextTest : public testing::TestWithParam<TerminalTextCase> {};

TEST_P(TerminalTextTest, ShowsControlCharactersAndInvalidBytesEscaped)
{
    EXPECT_EQ(GetParam().show(GetParam().text), GetParam().shown);
}

using TerminalText::Escaped;
using TerminalText::MessageLines;

// The NUL row gives its length, as the literal would otherwise end at the zero byte. The C1
// literal is split because \x9b would take the following 31 as more hex digits. For MessageLines
// \r\n is a line break and becomes \n, while a lone \n or \r is escaped.
INSTANTIATE_TEST_SUITE_P(
    Names, TerminalTextTest,
    testing::Values(TerminalTextCase{"PlainAscii", Escaped, "Summer/1 Beach.jpg", "Summer/1 Beach.jpg"},
                    TerminalTextCase{"Accents", Escaped, "caf\xc3\xa9 \xc3\x89t\xc3\xa9.jpg",
                                     "caf\xc3\xa9 \xc3\x89t\xc3\xa9.jpg"},
                    TerminalTextCase{"Cjk", Escaped, "\xe5\x86\x99\xe7\x9c\x9f.jpg", "\xe5\x86\x99\xe7\x9c\x9f.jpg"},
                    TerminalTextCase{"TitleSequence", Escaped, "a\x1b]0;PWNED\x07.jpg", "a\\x1b]0;PWNED\\x07.jpg"},
                    TerminalTextCase{"LineBreakTabReturn", Escaped, "a\nb\tc\rd", "a\\nb\\tc\\rd"},
                    TerminalTextCase{"NulAndDelete", Escaped, std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
                    TerminalTextCase{"C1Csi", Escaped,
                                     "a\xc2\x9b"
                                     "31mb",
                                     "a\\xc2\\x9b"
                                     "31mb"},
                    TerminalTextCase{"Latin1Byte", Escaped, "caf\xe9.jpg", "caf\\xe9.jpg"},
                    TerminalTextCase{"CutSequence", Escaped, "a\xe5\x86", "a\\xe5\\x86"},
                    TerminalTextCase{"MessageBreaksLines", MessageLines, "Cannot read \"a\nb\":\r\nNo such file",
                                     "Cannot read \"a\\nb\":\nNo such file"},
                    TerminalTextCase{"MessageLoneReturn", MessageLines, "a\rb\r\nc\r\n", "a\\rb\nc\n"},
                    TerminalTextCase{"MessageEscapeSequence", MessageLines, "\"\x1b[2J\"\r\n", "\"\\x1b[2J\"\n"}),
    [](const testing::TestParamInfo<TerminalTextCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pictavelo::test
