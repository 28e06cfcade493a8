/*
 * Checks both directions of the registry export text: Format turns keys with typed values into
 * text, and Parse gives the keys back, or nothing when the text is not a whole export. The table
 * kEveryKindOfValue feeds the exact-text test, the round trip and the test that cuts the text
 * short, so a value added there changes what all three check. Hand-written texts cover input that
 * Format itself would not write.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/RegistryExportFormat.h"

namespace pictavelo {
namespace {

namespace Export = RegistryExportFormat;

// Ends every line with CR LF, the last one too: {"a", ""} gives "a\r\n\r\n", so an empty string
// stands for a blank line.
std::string CrLfLines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (const auto line : lines) text.append(line).append("\r\n");
    return text;
}

// Data with NUL bytes is built with an explicit length, since a std::string made from a bare
// literal would stop at the first NUL. "Short number" has two bytes where a dword has four, and
// the empty name stands for the key's default value, written as @.
const std::vector<Export::Key> kEveryKindOfValue = {
    {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Pictavelo",
     {
         {"BackImage", kRegSz, R"(C:\Photos\"best"\sky.gif)"},
         {"BackColour", kRegDword, DwordData(0x00FFFFFF)},
         {"Empty", kRegSz, ""},
         {"", kRegSz, "default value"},
         {"Blob", kRegBinary, std::string("\x00\xff\x10", 3)},
         {"Multi", 7, std::string("a\0b\0\0", 5)},
         {"Short number", kRegDword, std::string("\x01\x02", 2)},
         {"Two lines", kRegSz, "a\r\nb"},
         {"Ends in NUL", kRegSz, std::string("ab\0", 3)},
         {R"(Quote" and \ in a name)", kRegDword, DwordData(7)},
     }},
    {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Other", {}},
};

TEST(RegistryExportFormatTest, WritesEveryValueAsARegistryExportDoes)
{
    // Quotes and backslashes each gain a backslash, so \"best in the data becomes \\\"best. Text
    // that holds a line break or a NUL cannot stay on one quoted line and goes out as hex(1), and
    // a dword that is not four bytes long goes out as hex(4).
    EXPECT_EQ(Export::Format(kEveryKindOfValue), CrLfLines({
                                                     "Windows Registry Editor Version 5.00",
                                                     "",
                                                     R"([HKEY_LOCAL_MACHINE\SOFTWARE\Pictavelo])",
                                                     R"("BackImage"="C:\\Photos\\\"best\"\\sky.gif")",
                                                     R"("BackColour"=dword:00ffffff)",
                                                     R"("Empty"="")",
                                                     R"(@="default value")",
                                                     R"("Blob"=hex:00,ff,10)",
                                                     R"("Multi"=hex(7):61,00,62,00,00)",
                                                     R"("Short number"=hex(4):01,02)",
                                                     R"("Two lines"=hex(1):61,0d,0a,62)",
                                                     R"("Ends in NUL"=hex(1):61,62,00)",
                                                     R"("Quote\" and \\ in a name"=dword:00000007)",
                                                     "",
                                                     R"([HKEY_LOCAL_MACHINE\SOFTWARE\Other])",
                                                     "",
                                                 }));
}

TEST(RegistryExportFormatTest, ReadsBackWhatItWrites)
{
    // Parse gives an optional; an empty one never equals a list of keys, so a refused text fails
    // here too.
    EXPECT_EQ(Export::Parse(Export::Format(kEveryKindOfValue)), kEveryKindOfValue);
}

TEST(RegistryExportFormatTest, ReadsAFileEditedByHand)
{
    // LF line ends, a byte order mark, comments, blank lines, upper-case hex,
    // hex continued over lines as exports wrap it, a key listed twice and a value given twice.
    const auto keys = Export::Parse(
        "\xEF\xBB\xBF"
        "Windows Registry Editor Version 5.00\n"
        "\n"
        "; the defaults of the album program\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Pictavelo]\n"
        "\"Blob\"=hex:01,02,\\\n"
        "  03,0A\n"
        "\"BackColour\"=dword:000000FF\n"
        "\"Empty\"=hex:\n"
        "\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Pictavelo]   \n"
        "\"BackColour\"=dword:00000010\n"
        "\"Font\"=\"Serif\"\n");
    // The key listed twice comes out once, at its first place, with the values of both listings.
    // BackColour keeps its place but takes the later data, 0x10 = 16 instead of 0xFF, and the
    // wrapped hex joins to the four bytes 01 02 03 0A.
    const std::vector<Export::Key> expected = {
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Pictavelo",
         {
             {"Blob", kRegBinary, "\x01\x02\x03\x0A"},
             {"BackColour", kRegDword, DwordData(16)},
             {"Empty", kRegBinary, ""},
             {"Font", kRegSz, "Serif"},
         }},
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Other", {}},
    };
    EXPECT_EQ(keys, expected);
}

TEST(RegistryExportFormatTest, ReadsCrLfAndLfAlike)
{
    const std::string crLf = CrLfLines({"Windows Registry Editor Version 5.00", "", "[HKEY_LOCAL_MACHINE\\A]",
                                        "\"Name\"=\"text\"", "\"Number\"=dword:00000002"});
    std::string lf = crLf;
    std::erase(lf, '\r');
    const auto fromCrLf = Export::Parse(crLf);
    // Without this stop, two refused texts would compare equal below and the test would pass.
    ASSERT_TRUE(fromCrLf);
    EXPECT_EQ(fromCrLf->front().values.size(), 2u);
    EXPECT_EQ(Export::Parse(lf), fromCrLf);
}

// The fault also names the test case, so it must be unique and hold only characters that
// GoogleTest allows in a test name.
struct BrokenText {
    const char* fault;
    const char* lines;  // after the header line
};

void PrintTo(const BrokenText& text, std::ostream* out) { *out << text.fault; }

class RegistryExportFormatBrokenTest : public testing::TestWithParam<BrokenText> {};

TEST_P(RegistryExportFormatBrokenTest, IsNotAnExport)
{
    // The valid header goes in front, so a refusal can come only from the lines of the case.
    EXPECT_FALSE(Export::Parse(std::string("Windows Registry Editor Version 5.00\r\n") + GetParam().lines));
}

// A dword needs exactly eight hex digits: one, seven and nine are all refused. The deletion forms
// are refused as well, and the last three cases are complete but for their line end.
INSTANTIATE_TEST_SUITE_P(
    Faults, RegistryExportFormatBrokenTest,
    testing::Values(BrokenText{"ValueBeforeAnyKey", "\"Font\"=\"Serif\"\r\n"},
                    BrokenText{"TextCutShort", "[HKEY_LOCAL_MACHINE\\A]\r\n\"BackImage\"=\"C:\\\\Pho"},
                    BrokenText{"NameCutShort", "[HKEY_LOCAL_MACHINE\\A]\r\n\"BackIm"},
                    BrokenText{"SingleBackslashInText", "[HKEY_LOCAL_MACHINE\\A]\r\n\"BackImage\"=\"C:\\Photos\"\r\n"},
                    BrokenText{"TextAfterClosingQuote", "[HKEY_LOCAL_MACHINE\\A]\r\n\"Font\"=\"Serif\"x\r\n"},
                    BrokenText{"NameWithoutQuotes", "[HKEY_LOCAL_MACHINE\\A]\r\nFont=\"Serif\"\r\n"},
                    BrokenText{"NoEqualsSign", "[HKEY_LOCAL_MACHINE\\A]\r\n\"Font\" \"Serif\"\r\n"},
                    BrokenText{"DwordOfNineDigits", "[HKEY_LOCAL_MACHINE\\A]\r\n\"Tips\"=dword:000000001\r\n"},
                    BrokenText{"DwordOfOneDigit", "[HKEY_LOCAL_MACHINE\\A]\r\n\"LinkColour\"=dword:0\r\n"},
                    BrokenText{"DwordOfSevenDigits", "[HKEY_LOCAL_MACHINE\\A]\r\n\"Tips\"=dword:0000001\r\n"},
                    BrokenText{"DwordNotHex", "[HKEY_LOCAL_MACHINE\\A]\r\n\"Tips\"=dword:one\r\n"},
                    BrokenText{"DwordEmpty", "[HKEY_LOCAL_MACHINE\\A]\r\n\"Tips\"=dword:\r\n"},
                    BrokenText{"HexByteOfThreeDigits", "[HKEY_LOCAL_MACHINE\\A]\r\n\"Blob\"=hex:100\r\n"},
                    BrokenText{"HexByteNotHex", "[HKEY_LOCAL_MACHINE\\A]\r\n\"Blob\"=hex:0g\r\n"},
                    BrokenText{"HexEndsInComma", "[HKEY_LOCAL_MACHINE\\A]\r\n\"Blob\"=hex:01,\r\n"},
                    BrokenText{"HexTypeNotClosed", "[HKEY_LOCAL_MACHINE\\A]\r\n\"Blob\"=hex(7:00\r\n"},
                    BrokenText{"UnknownDataKind", "[HKEY_LOCAL_MACHINE\\A]\r\n\"Blob\"=qword:1\r\n"},
                    BrokenText{"ValueDeletion", "[HKEY_LOCAL_MACHINE\\A]\r\n\"Font\"=-\r\n"},
                    BrokenText{"KeyDeletion", "[-HKEY_LOCAL_MACHINE\\A]\r\n"}, BrokenText{"KeyWithoutName", "[]\r\n"},
                    BrokenText{"KeyNotClosed", "[HKEY_LOCAL_MACHINE\\A\r\n"},
                    BrokenText{"LastLineWithoutLineEnd", "[HKEY_LOCAL_MACHINE\\A]\r\n\"Font\"=\"Serif\""},
                    BrokenText{"LastLineCutAfterCr", "[HKEY_LOCAL_MACHINE\\A]\r\n\"Font\"=\"Serif\"\r"},
                    BrokenText{"KeyLineWithoutLineEnd", "[HKEY_LOCAL_MACHINE\\A]"}),
    [](const testing::TestParamInfo<BrokenText>& info) { return std::string(info.param.fault); });

// A file cut short by a full disk or a crash ends inside a line; only a cut right after a
// line end leaves a file that is whole as far as it goes.
TEST(RegistryExportFormatTest, RefusesATextCutInsideAnyLine)
{
    const auto whole = Export::Format(kEveryKindOfValue);
    for (std::size_t length = 1; length < whole.size(); ++length) {
        // The last character kept is whole[length - 1]. A cut between CR and LF leaves a CR there,
        // so it is not skipped and must be refused like a cut in the middle of a word.
        if (whole[length - 1] == '\n') continue;
        EXPECT_FALSE(Export::Parse(whole.substr(0, length))) << "cut after: " << whole.substr(0, length);
    }
}

TEST(RegistryExportFormatTest, NeedsTheHeaderLine)
{
    EXPECT_FALSE(Export::Parse(""));
    EXPECT_FALSE(Export::Parse("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\A]\r\n"));
    EXPECT_FALSE(Export::Parse("\r\nWindows Registry Editor Version 5.00\r\n"));
    // The header alone is a valid export without keys: the result is an empty list, not the empty
    // optional that the texts above give.
    EXPECT_EQ(Export::Parse("Windows Registry Editor Version 5.00\r\n"), std::vector<Export::Key>{});
}

}  // namespace
}  // namespace pictavelo
