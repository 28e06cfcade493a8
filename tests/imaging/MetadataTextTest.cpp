/*
 * Checks how text stored in photos becomes UTF-8, and which texts count as a camera's or program's
 * own and not as a person's words. Raw bytes and a byte order go in, and the expected UTF-8 is
 * compared with what comes out. User comments name their character set in their first eight bytes,
 * the UTF-16 texts have no such header, and a text of unstated encoding is judged by its bytes.
 * The last table covers the camera texts.
 */
#include "imaging/MetadataText.h"

#include <gtest/gtest.h>

#include <string>

#include "imaging/CameraTexts.h"

namespace pictavelo::test {
namespace {

using namespace std::string_literals;

struct TextCase {
    const char* name;
    // Built from literals with the s suffix, as a plain literal would end at the first NUL, often
    // inside the header.
    std::string bytes;
    bool bigEndian;  // of the EXIF block, or of the UTF-16 text
    std::string expected;
};

class UserCommentTest : public testing::TestWithParam<TextCase> {};

TEST_P(UserCommentTest, ArrivesAsUtf8)
{
    EXPECT_EQ(MetadataText::FromUserComment(GetParam().bytes, GetParam().bigEndian), GetParam().expected);
}

// A mark decides the order of UNICODE text first, then the position of the zero bytes, then the
// block's order. The bytes 67 71 4e ac show no order, so a big-endian block makes them U+6771 and
// U+4EAC. The pair 3d d8 00 de is D83D DE00 in little-endian order, which is U+1F600. A surrogate
// without its partner becomes U+FFFD and the text goes on after it.
INSTANTIATE_TEST_SUITE_P(
    Headers, UserCommentTest,
    testing::Values(
        TextCase{"ascii_padded", "ASCII\0\0\0At the pier\0\0\0   "s, false, "At the pier"},
        TextCase{"ascii_holding_utf8", "ASCII\0\0\0Caf\xc3\xa9"s, false, "Caf\xc3\xa9"},
        TextCase{"ascii_holding_latin1", "ASCII\0\0\0Caf\xe9"s, false, "Caf\xc3\xa9"},
        TextCase{"unicode_little_endian_in_a_big_endian_block", "UNICODE\0H\0i\0 \0\xe9\0"s, true, "Hi \xc3\xa9"},
        TextCase{"unicode_big_endian_in_a_little_endian_block", "UNICODE\0\0H\0i\0 \0\xe9"s, false, "Hi \xc3\xa9"},
        TextCase{"unicode_of_the_blocks_order_when_no_order_shows", "UNICODE\0\x67\x71\x4e\xac"s, true,
                 "\xe6\x9d\xb1\xe4\xba\xac"},
        TextCase{"unicode_byte_order_mark_wins", "UNICODE\0\xff\xfe\x41\x00"s, true, "A"},
        TextCase{"unicode_emoji_as_a_surrogate_pair", "UNICODE\0\x3d\xd8\x00\xde"s, false, "\xf0\x9f\x98\x80"},
        TextCase{"unicode_lone_surrogate", "UNICODE\0\x00\xd8x\0"s, false, "\xef\xbf\xbdx"},
        TextCase{"jis_x_0208", "JIS\0\0\0\0\0\x45\x6c\x35\x7e"s, false, "\xe6\x9d\xb1\xe4\xba\xac"},
        TextCase{"jis_with_escapes", "JIS\0\0\0\0\0\x1b$B\x45\x6c\x35\x7e\x1b(B!"s, false, "\xe6\x9d\xb1\xe4\xba\xac!"},
        TextCase{"undefined_character_set", "\0\0\0\0\0\0\0\0Dunes"s, false, "Dunes"},
        TextCase{"no_header_at_all", "Dunes at dusk"s, false, "Dunes at dusk"},
        TextCase{"shorter_than_a_header", "Dune"s, false, "Dune"}, TextCase{"header_only", "UNICODE\0"s, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

class Utf16Test : public testing::TestWithParam<TextCase> {};

TEST_P(Utf16Test, ArrivesAsUtf8)
{
    EXPECT_EQ(MetadataText::FromUtf16(GetParam().bytes, GetParam().bigEndian), GetParam().expected);
}

// A mark overrides the order passed in and is left out of the text. Of the three bytes S, NUL, k
// the last is half a unit and is dropped.
INSTANTIATE_TEST_SUITE_P(Orders, Utf16Test,
                         testing::Values(TextCase{"little_endian_ending_in_nul", "S\0k\0y\0\0\0"s, false, "Sky"},
                                         TextCase{"big_endian", "\0S\0k\0y"s, true, "Sky"},
                                         TextCase{"mark_of_the_other_order", "\xfe\xff\0S"s, false, "S"},
                                         TextCase{"odd_byte_left_over", "S\0k"s, false, "S"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MetadataTextTest, AnUnstatedTextIsUtf8WhenValidElseLatin1)
{
    // The text ends at the NUL, and blanks around it are trimmed.
    EXPECT_EQ(MetadataText::FromUnstated(" cr\xc3\xa8me \0junk"s), "cr\xc3\xa8me");
    // In UTF-8 the byte e8 must be followed by continuation bytes; m is none, so the text is taken
    // as Latin-1, where e8 becomes c3 a8.
    EXPECT_EQ(MetadataText::FromUnstated("cr\xe8me"), "cr\xc3\xa8me");
}

struct CameraTextCase {
    const char* text;
    bool camera;
};

class CameraTextsTest : public testing::TestWithParam<CameraTextCase> {};

TEST_P(CameraTextsTest, AreTold)
{
    // The cases have no names, so a failure prints the text itself, quoted to show its blanks.
    EXPECT_EQ(CameraTexts::Has(GetParam().text), GetParam().camera) << '"' << GetParam().text << '"';
}

// The text has to match as a whole, whatever its case and the blanks around it: words added before
// or after make it a person's text. An empty or blank text counts as a camera's, so that it is
// passed over as well.
INSTANTIATE_TEST_SUITE_P(
    Texts, CameraTextsTest,
    testing::Values(CameraTextCase{"OLYMPUS DIGITAL CAMERA", true}, CameraTextCase{"  SONY DSC  ", true},
                    CameraTextCase{"sony dsc", true}, CameraTextCase{"", true}, CameraTextCase{" \t\r\n", true},
                    CameraTextCase{"CREATOR: gd-jpeg v1.0 (using IJG JPEG v62), quality = 90", true},
                    CameraTextCase{"SONY DSC at the pier", false}, CameraTextCase{"My OLYMPUS DIGITAL CAMERA", false},
                    CameraTextCase{"Sunset", false}));

}  // namespace
}  // namespace pictavelo::test
