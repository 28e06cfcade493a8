/*
 * Makes text fit to print on a terminal by replacing control characters and malformed UTF-8 with
 * visible escapes, so that a file name in a message cannot move the cursor or start a line.
 */
#include "cli/TerminalText.h"

#include <array>

#include "platform/Utf8.h"

namespace pictavelo::TerminalText {

namespace {

bool IsControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

void AppendEscapedByte(std::string& out, char byte)
{
    switch (byte) {
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    default: break;
    }
    constexpr std::array<char, 16> kHexDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    // A char may be signed, and a negative value would index outside the table; byte 0x9B gives 9
    // and b.
    const auto value = static_cast<unsigned char>(byte);
    out += "\\x";
    out += kHexDigits[value >> 4];
    out += kHexDigits[value & 0x0F];
}

}  // namespace

std::string Escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto character = Utf8::First(text);
        const auto bytes = text.substr(0, character.length);
        if (character.valid && !IsControl(character.codePoint)) {
            out += bytes;
        } else {
            // Escaped byte by byte: U+009B, valid UTF-8 but a control character, comes out as
            // \xc2\x9b.
            for (const char byte : bytes) AppendEscapedByte(out, byte);
        }
        text.remove_prefix(character.length);
    }
    return out;
}

// Only "\r\n" breaks a line; a lone "\n" or "\r" stays inside its piece and is escaped.
std::string MessageLines(std::string_view message)
{
    constexpr std::string_view kLineBreak = "\r\n";
    std::string out;
    for (auto end = message.find(kLineBreak); end != std::string_view::npos; end = message.find(kLineBreak)) {
        out += Escaped(message.substr(0, end));
        out += '\n';
        message.remove_prefix(end + kLineBreak.size());
    }
    return out + Escaped(message);
}

}  // namespace pictavelo::TerminalText
