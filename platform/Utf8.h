#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// std::string holds UTF-8 in the core, but names from the file system may hold any bytes;
// this reads them one character at a time without trusting them.
namespace pictavelo::Utf8 {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Character {
    char32_t codePoint = kReplacementCharacter;  // U+FFFD for an invalid sequence
    std::size_t length = 0;                      // bytes taken from the text
    bool valid = false;
};

// The character the non-empty text starts with. A sequence that is not well-formed UTF-8
// (a stray continuation byte, an overlong form, a surrogate, a code point above U+10FFFF,
// a sequence cut short) is invalid; its length is that of its longest start that could
// still have become a character, at least one byte, so each invalid stretch counts as
// one U+FFFD the way browsers count it.
Character First(std::string_view text);

// Appends the character as UTF-8; a surrogate or a code point above U+10FFFF as U+FFFD.
void Append(char32_t codePoint, std::string& text);

// Whether the whole text is well-formed UTF-8.
bool IsValid(std::string_view text);

}  // namespace pictavelo::Utf8
