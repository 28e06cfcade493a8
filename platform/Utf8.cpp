#include "platform/Utf8.h"

namespace pictavelo::Utf8 {

namespace {

struct ByteRange {
    unsigned char low;
    unsigned char high;
};

constexpr ByteRange kContinuation{0x80, 0xBF};

// The well-formed sequences by their first byte: how many bytes follow, and the range of
// the second byte, which rules out overlong forms, surrogates and code points above U+10FFFF.
struct SequenceForm {
    std::size_t following;
    ByteRange second;
};

constexpr SequenceForm FormOf(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF) return {1, kContinuation};
    if (lead == 0xE0) return {2, {0xA0, 0xBF}};
    if (lead == 0xED) return {2, {0x80, 0x9F}};
    if (lead >= 0xE1 && lead <= 0xEF) return {2, kContinuation};
    if (lead == 0xF0) return {3, {0x90, 0xBF}};
    if (lead == 0xF4) return {3, {0x80, 0x8F}};
    if (lead >= 0xF1 && lead <= 0xF3) return {3, kContinuation};
    return {0, kContinuation};  // 80..C1 and F5..FF never start a character
}

constexpr bool InRange(unsigned char byte, ByteRange range) { return byte >= range.low && byte <= range.high; }

}  // namespace

Character First(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return {lead, 1, true};
    const auto form = FormOf(lead);
    if (form.following == 0) return {kReplacementCharacter, 1, false};

    // The lead byte keeps 5, 4 or 3 bits for 1, 2 or 3 following bytes.
    char32_t codePoint = lead & (0x3F >> form.following);
    for (std::size_t i = 1; i <= form.following; ++i) {
        if (i >= text.size()) return {kReplacementCharacter, i, false};
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!InRange(byte, i == 1 ? form.second : kContinuation)) return {kReplacementCharacter, i, false};
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return {codePoint, form.following + 1, true};
}

void Append(char32_t codePoint, std::string& text)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = kReplacementCharacter;
    if (codePoint < 0x80) {
        text += char(codePoint);
        return;
    }
    // The lead byte's marker and how many continuation bytes follow it.
    const auto following = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    const unsigned char leads[] = {0, 0xC0, 0xE0, 0xF0};
    text += char(leads[following] | (codePoint >> (6 * following)));
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6) text += char(0x80 | ((codePoint >> shift) & 0x3F));
}

bool IsValid(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto character = First(text.substr(at));
        if (!character.valid) return false;
        at += character.length;
    }
    return true;
}

}  // namespace pictavelo::Utf8
