#include "imaging/MetadataText.h"

#include <iconv.h>

#include <cstdint>
#include <vector>

#include "platform/Utf8.h"

namespace pictavelo::MetadataText {

namespace {

constexpr std::size_t kUserCommentHeader = 8;
constexpr std::string_view kAsciiHeader("ASCII\0\0\0", kUserCommentHeader);
constexpr std::string_view kUnicodeHeader("UNICODE\0", kUserCommentHeader);
constexpr std::string_view kJisHeader("JIS\0\0\0\0\0", kUserCommentHeader);

constexpr std::string_view kBlanks = " \t\r\n\v\f";

constexpr char32_t kByteOrderMark = 0xFEFF;
constexpr char kEscape = 0x1B;

// The text up to its first NUL, without the blanks around it.
std::string_view Trimmed(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string FromLatin1(std::string_view bytes)
{
    std::string text;
    for (const unsigned char byte : bytes) Utf8::Append(byte, text);
    return text;
}

std::string ValidOrLatin1(std::string_view bytes)
{
    return Utf8::IsValid(bytes) ? std::string(bytes) : FromLatin1(bytes);
}

// The code units of UTF-16 text, up to the first NUL.
std::vector<std::uint16_t> CodeUnits(std::string_view bytes, bool bigEndian)
{
    std::vector<std::uint16_t> units;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        const auto unit = std::uint16_t(bigEndian ? first << 8 | second : second << 8 | first);
        if (unit == 0) break;
        units.push_back(unit);
    }
    return units;
}

// UTF-16 without a byte-order mark, said to be in the EXIF block's order: some programs write
// it in their own. Most texts are mainly Latin letters, digits and punctuation, whose zero
// high bytes show the order; the block's order stands unless over half of them say otherwise
// and none agrees with it.
bool LooksBigEndian(std::string_view bytes, bool blockBigEndian)
{
    std::size_t units = 0;
    std::size_t bigLooking = 0;
    std::size_t littleLooking = 0;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2, ++units) {
        bigLooking += bytes[at] == 0 && bytes[at + 1] != 0;
        littleLooking += bytes[at] != 0 && bytes[at + 1] == 0;
    }
    const auto agreeing = blockBigEndian ? bigLooking : littleLooking;
    const auto disagreeing = blockBigEndian ? littleLooking : bigLooking;
    return agreeing == 0 && disagreeing * 2 > units ? !blockBigEndian : blockBigEndian;
}

// Through the C library's converter; nothing when it can't convert the text.
std::string Converted(std::string_view bytes, const char* encoding)
{
    const auto converter = iconv_open("UTF-8", encoding);
    // iconv_open's failure is the pointer of all ones bits.
    if (converter == reinterpret_cast<iconv_t>(-1)) return {};  // NOLINT(performance-no-int-to-ptr)
    std::string input(bytes);
    std::string output(bytes.size() * 4 + 4, '\0');
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    const auto result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (result == std::size_t(-1)) return {};
    output.resize(output.size() - outLeft);
    return output;
}

// JIS X 0208 as EXIF stores it: two seven-bit bytes a character, which with their high bits
// set are EUC-JP. A text with escape sequences is ISO-2022-JP.
std::string FromJis(std::string_view bytes)
{
    if (bytes.find(kEscape) != bytes.npos) return Converted(bytes, "ISO-2022-JP");
    std::string euc(bytes);
    for (auto& byte : euc) byte = char(static_cast<unsigned char>(byte) | 0x80);
    return Converted(euc, "EUC-JP");
}

}  // namespace

std::string FromUnstated(std::string_view bytes) { return ValidOrLatin1(Trimmed(bytes)); }

std::string FromUtf16(std::string_view bytes, bool bigEndian)
{
    const auto units = CodeUnits(bytes, bigEndian);
    std::string text;
    for (std::size_t at = 0; at < units.size(); ++at) {
        const char32_t unit = units[at];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && at + 1 < units.size() && units[at + 1] >= 0xDC00 && units[at + 1] <= 0xDFFF) {
            Utf8::Append(0x10000 + ((unit - 0xD800) << 10) + (units[at + 1] - 0xDC00), text);
            ++at;
        } else if (high || low) {
            Utf8::Append(Utf8::kReplacementCharacter, text);
        } else if (at == 0 && unit == kByteOrderMark) {
            continue;
        } else if (at == 0 && unit == 0xFFFE) {
            return FromUtf16(bytes.substr(2), !bigEndian);
        } else {
            Utf8::Append(unit, text);
        }
    }
    return std::string(Trimmed(text));
}

std::string FromUserComment(std::string_view bytes, bool bigEndianBlock)
{
    if (bytes.size() < kUserCommentHeader) return FromUnstated(bytes);
    const auto header = bytes.substr(0, kUserCommentHeader);
    const auto text = bytes.substr(kUserCommentHeader);
    if (header == kUnicodeHeader) {
        const bool marked =
            text.size() >= 2 && ((text[0] == '\xFE' && text[1] == '\xFF') || (text[0] == '\xFF' && text[1] == '\xFE'));
        return FromUtf16(text, marked ? bigEndianBlock : LooksBigEndian(text, bigEndianBlock));
    }
    if (header == kJisHeader) return std::string(Trimmed(FromJis(Trimmed(text))));
    if (header == kAsciiHeader || header.find_first_not_of('\0') == header.npos) return FromUnstated(text);
    // No header of the standard's: the text as a program wrote it.
    return FromUnstated(bytes);
}

}  // namespace pictavelo::MetadataText
