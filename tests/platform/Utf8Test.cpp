/*
 * Checks UTF-8 decoding and encoding against one table of byte strings and the code points they
 * should give. Each row runs through two tests: one reads the bytes character by character and
 * compares the lists, the other works out from the expected list whether the text is valid and, if
 * it is, encodes the characters back into the original bytes. Validity therefore needs no column
 * of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Utf8.h"

namespace pictavelo {
namespace {

struct DecodingCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from row to row.
    const char* what;
    // A literal is split where a hex digit follows a hex escape, since the compiler would
    // otherwise take that digit into the escape.
    std::string bytes;
    std::vector<char32_t> characters;  // U+FFFD for each invalid sequence
};

// Reads the whole text character by character.
std::vector<char32_t> Decode(std::string_view text)
{
    std::vector<char32_t> characters;
    while (!text.empty()) {
        const auto character = Utf8::First(text);
        EXPECT_GT(character.length, 0u);
        // Ties the flag to the code point, so no row may contain a correctly encoded U+FFFD: it
        // would be valid and still equal the replacement.
        EXPECT_EQ(character.valid, character.codePoint != Utf8::kReplacementCharacter);
        characters.push_back(character.codePoint);
        // Removing more than is left is undefined for a string_view, so the step is capped at the
        // remaining size.
        text.remove_prefix(std::min(character.length, text.size()));
    }
    return characters;
}

class Utf8Decoding : public testing::TestWithParam<DecodingCase> {};

TEST_P(Utf8Decoding, GivesTheCharactersAndOneReplacementPerInvalidSequence)
{
    EXPECT_EQ(Decode(GetParam().bytes), GetParam().characters);
}

constexpr char32_t kBad = Utf8::kReplacementCharacter;

TEST_P(Utf8Decoding, IsValidWithoutReplacementsAndThenAppendsBackToItsBytes)
{
    const auto& characters = GetParam().characters;
    const bool valid = std::ranges::find(characters, kBad) == characters.end();
    EXPECT_EQ(Utf8::IsValid(GetParam().bytes), valid);
    if (!valid) return;
    std::string text;
    for (const auto character : characters) Utf8::Append(character, text);
    EXPECT_EQ(text, GetParam().bytes);
}

TEST(Utf8Appending, ASurrogateOrACodePointBeyondUnicodeAppendsAsTheReplacementCharacter)
{
    // The two ends of the surrogate range and the first number past U+10FFFF.
    for (const char32_t none : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000)}) {
        std::string text;
        Utf8::Append(none, text);
        EXPECT_EQ(text, "\xEF\xBF\xBD") << std::hex << std::uint32_t(none);
    }
}

// Bytes count as one invalid sequence only while they could still begin a valid one. E6 9D before
// "a" is a proper start, so it gives one replacement. In E0 80 AF the 80 cannot follow E0, which
// needs A0 to BF there, so each of the three bytes gives its own.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Decoding,
    testing::Values(DecodingCase{"ascii", "a~\x7F", {'a', '~', 0x7F}},
                    DecodingCase{"nul_byte", std::string("a\0b", 3), {'a', 0, 'b'}},
                    DecodingCase{"two_bytes", "\xC3\xA9\xC2\x80\xDF\xBF", {0xE9, 0x80, 0x7FF}},
                    DecodingCase{"three_bytes", "\xE0\xA0\x80\xE6\x9D\xB1\xEF\xBF\xBF", {0x800, 0x6771, 0xFFFF}},
                    DecodingCase{
                        "four_bytes", "\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", {0x10000, 0x1F600, 0x10FFFF}},
                    DecodingCase{"surrogates_around", "\xED\x9F\xBF\xEE\x80\x80", {0xD7FF, 0xE000}},
                    // A Latin-1 name: E9 announces three bytes, "." cuts it short.
                    DecodingCase{"latin1_byte", "caf\xE9.jpg", {'c', 'a', 'f', kBad, '.', 'j', 'p', 'g'}},
                    DecodingCase{"stray_continuations",
                                 "\x80\xBF"
                                 "a",
                                 {kBad, kBad, 'a'}},
                    DecodingCase{"never_lead_bytes", "\xC0\xC1\xF5\xFF", {kBad, kBad, kBad, kBad}},
                    DecodingCase{"overlong_slash", "\xC0\xAF", {kBad, kBad}},
                    DecodingCase{"overlong_three_bytes", "\xE0\x80\xAF", {kBad, kBad, kBad}},
                    DecodingCase{"overlong_four_bytes", "\xF0\x80\x80\xAF", {kBad, kBad, kBad, kBad}},
                    DecodingCase{"surrogate_high", "\xED\xA0\x80", {kBad, kBad, kBad}},
                    DecodingCase{"surrogate_low", "\xED\xBF\xBF", {kBad, kBad, kBad}},
                    DecodingCase{"above_10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
                    DecodingCase{"five_byte_form", "\xF8\x88\x80\x80\x80", {kBad, kBad, kBad, kBad, kBad}},
                    // A sequence cut short counts once, however far it got.
                    DecodingCase{"cut_by_ascii",
                                 "\xE6\x9D"
                                 "a\xF0\x9F\x98"
                                 "b",
                                 {kBad, 'a', kBad, 'b'}},
                    DecodingCase{"cut_by_new_lead", "\xC3\xC3\xA9", {kBad, 0xE9}},
                    DecodingCase{"cut_at_end_two", "a\xC3", {'a', kBad}},
                    DecodingCase{"cut_at_end_three", "a\xE6\x9D", {'a', kBad}},
                    DecodingCase{"cut_at_end_four", "a\xF0\x9F\x98", {'a', kBad}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace pictavelo
