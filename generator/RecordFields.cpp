/*
 * Turns texts, hashes and file names into the forms a record's JSON holds, and back or checked.
 * Hex and BytesOfHex serve the texts that are not UTF-8, and BytesOfHex also the reading of
 * hashes. The readers return nothing on bad input instead of throwing, which leaves the message to
 * the caller.
 */
#include "generator/RecordFields.h"

#include "platform/Utf8.h"

namespace pictavelo::RecordFields {

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

}  // namespace

bool IsUtf8(std::string_view text) { return Utf8::IsValid(text); }

namespace {

std::string Hex(std::string_view bytes)
{
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0xF];
    }
    return hex;
}

std::optional<std::string> BytesOfHex(std::string_view hex)
{
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        const auto high = kHexDigits.find(hex[at]);
        const auto low = kHexDigits.find(hex[at + 1]);
        // A character outside the table ends the conversion, upper-case digits included: "4A"
        // gives nothing.
        if (high == kHexDigits.npos || low == kHexDigits.npos) return std::nullopt;
        bytes += char(high << 4 | low);
    }
    return bytes;
}

}  // namespace

RecordJson OfText(const std::string& text)
{
    if (IsUtf8(text)) return text;
    RecordJson bytes = RecordJson::object();
    bytes["bytes"] = Hex(text);
    return bytes;
}

std::optional<std::string> TextOf(const RecordJson& json)
{
    if (json.is_string()) return json.get<std::string>();
    if (json.is_object() && json.size() == 1 && json.contains("bytes") && json["bytes"].is_string())
        return BytesOfHex(json["bytes"].get_ref<const std::string&>());
    return std::nullopt;
}

RecordJson OfHash(std::uint64_t hash)
{
    std::string text(16, '0');
    // Fills from the last digit back, four bits at a time, so 0x1f becomes fourteen zeros and
    // "1f".
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, hash >>= 4) *digit = kHexDigits[hash & 0xF];
    return text;
}

std::optional<std::uint64_t> HashOf(std::string_view text)
{
    // The length is checked first, as BytesOfHex takes any even number of digits and more than
    // eight bytes would push the first ones out of the hash.
    const auto bytes = text.size() == 16 ? BytesOfHex(text) : std::nullopt;
    if (!bytes) return std::nullopt;
    std::uint64_t hash = 0;
    for (const unsigned char byte : *bytes) hash = hash << 8 | byte;
    return hash;
}

bool IsPlainName(std::string_view name)
{
#ifdef _WIN32
    // The length is given so that the NUL belongs to the set; without it the literal would end
    // there.
    constexpr std::string_view kSeparators("/\\\0", 3);
#else
    constexpr std::string_view kSeparators("/\0", 2);
#endif
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kSeparators) == name.npos;
}

}  // namespace pictavelo::RecordFields
