#include "imaging/PhotoLocation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pictavelo::PhotoLocation {

namespace {

using Bytes = std::span<std::uint8_t>;

constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kApp1 = 0xE1;
constexpr std::string_view kExifHeader("Exif\0\0", 6);
constexpr std::string_view kXmpHeader("http://ns.adobe.com/xap/1.0/\0", 29);
constexpr std::string_view kExifNamespace = "http://ns.adobe.com/exif/1.0/";
constexpr std::uint16_t kGpsInfoTag = 0x8825;
constexpr std::size_t kEntrySize = 12;

// Markers that stand alone, without a length: TEM and the restart markers.
bool StandsAlone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

bool StartsWith(Bytes bytes, std::string_view prefix)
{
    return bytes.size() >= prefix.size() && std::memcmp(bytes.data(), prefix.data(), prefix.size()) == 0;
}

void Clear(Bytes bytes, std::size_t from, std::size_t length)
{
    std::fill_n(bytes.begin() + std::ptrdiff_t(from), length, std::uint8_t(0));
}

// The EXIF block's TIFF structure, read in its own byte order; every read is checked against
// the block's end, and one out of it makes the block not understood.
class Tiff {
public:
    explicit Tiff(Bytes bytes) : bytes_(bytes) {}

    bool ReadOrder()
    {
        if (StartsWith(bytes_, "II")) bigEndian_ = false;
        else if (StartsWith(bytes_, "MM")) bigEndian_ = true;
        else return false;
        return Number(2, 2) == 42;
    }
    bool Holds(std::size_t at, std::size_t length) const { return at <= bytes_.size() && length <= bytes_.size() - at; }
    std::optional<std::uint32_t> Number(std::size_t at, std::size_t length) const
    {
        if (!Holds(at, length)) return std::nullopt;
        std::uint32_t number = 0;
        for (std::size_t index = 0; index < length; ++index) {
            const auto byte = bytes_[bigEndian_ ? at + index : at + length - 1 - index];
            number = number << 8 | byte;
        }
        return number;
    }
    void Write16(std::size_t at, std::uint16_t number)
    {
        bytes_[at + (bigEndian_ ? 0 : 1)] = std::uint8_t(number >> 8);
        bytes_[at + (bigEndian_ ? 1 : 0)] = std::uint8_t(number & 0xFF);
    }
    Bytes All() const { return bytes_; }

private:
    Bytes bytes_;
    bool bigEndian_ = false;
};

// The bytes a directory entry's value takes; nothing for a type that TIFF doesn't define.
std::optional<std::uint64_t> ValueSize(std::uint32_t type, std::uint32_t count)
{
    constexpr std::array<std::uint8_t, 14> kTypeSizes{0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    if (type == 0 || type >= kTypeSizes.size()) return std::nullopt;
    return std::uint64_t(kTypeSizes[type]) * count;
}

// Clears the GPS directory at offset and the values it points to; false when it can't be followed.
bool ClearGpsDirectory(Tiff& tiff, std::uint32_t offset)
{
    const auto count = tiff.Number(offset, 2);
    if (!count || !tiff.Holds(offset, 2 + *count * kEntrySize + 4)) return false;
    for (std::size_t entry = offset + 2; entry < offset + 2 + *count * kEntrySize; entry += kEntrySize) {
        const auto size = ValueSize(*tiff.Number(entry + 2, 2), *tiff.Number(entry + 4, 4));
        if (!size) return false;
        if (*size <= 4) continue;  // the value lies in the entry itself
        const auto at = *tiff.Number(entry + 8, 4);
        if (!tiff.Holds(at, *size)) return false;
        Clear(tiff.All(), at, *size);
    }
    Clear(tiff.All(), offset, 2 + *count * kEntrySize + 4);
    return true;
}

// Takes the GPS directory out of the first directory and clears it. nothing when the
// structure can't be followed.
std::optional<bool> BlankExif(Bytes block)
{
    Tiff tiff(block);
    if (!tiff.ReadOrder()) return std::nullopt;
    const auto first = tiff.Number(4, 4);
    const auto count = first ? tiff.Number(*first, 2) : std::nullopt;
    if (!count || !tiff.Holds(*first, 2 + *count * kEntrySize + 4)) return std::nullopt;
    const std::size_t entries = *first + 2;
    const std::size_t end = entries + *count * kEntrySize + 4;  // the next directory's offset included
    for (std::size_t entry = entries; entry + 4 < end; entry += kEntrySize) {
        if (tiff.Number(entry, 2) != kGpsInfoTag) continue;
        if (!ClearGpsDirectory(tiff, *tiff.Number(entry + 8, 4))) return std::nullopt;
        // The entries after it move up; the twelve bytes freed at the end are cleared.
        std::memmove(block.data() + entry, block.data() + entry + kEntrySize, end - entry - kEntrySize);
        Clear(block, end - kEntrySize, kEntrySize);
        tiff.Write16(*first, std::uint16_t(*count - 1));
        return true;
    }
    return false;
}

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'; }

// The prefixes the packet binds to the EXIF namespace, whose GPS properties hold the location.
std::vector<std::string> ExifPrefixes(std::string_view xmp)
{
    std::vector<std::string> prefixes;
    for (auto at = xmp.find("xmlns:"); at != xmp.npos; at = xmp.find("xmlns:", at + 1)) {
        const auto nameStart = at + 6;
        auto nameEnd = nameStart;
        while (nameEnd < xmp.size() && IsNameCharacter(xmp[nameEnd])) ++nameEnd;
        auto value = xmp.find_first_not_of(" \t\r\n=", nameEnd);
        if (value == xmp.npos || (xmp[value] != '"' && xmp[value] != '\'')) continue;
        if (xmp.substr(value + 1).starts_with(kExifNamespace) &&
            xmp.substr(value + 1 + kExifNamespace.size()).starts_with(xmp[value]))
            prefixes.emplace_back(xmp.substr(nameStart, nameEnd - nameStart));
    }
    return prefixes;
}

// Blanks every property of the packet named "<prefix>:GPS...", written as an attribute or as
// an element, with spaces: what is left is the same packet without them, of the same length.
bool BlankXmp(Bytes block)
{
    std::string_view xmp(reinterpret_cast<const char*>(block.data()), block.size());
    const auto blank = [&](std::size_t from, std::size_t to) {
        std::fill(block.begin() + std::ptrdiff_t(from), block.begin() + std::ptrdiff_t(to), std::uint8_t(' '));
    };
    bool blanked = false;
    for (const auto& prefix : ExifPrefixes(xmp)) {
        const auto name = prefix + ":GPS";
        for (auto at = xmp.find(name); at != xmp.npos; at = xmp.find(name, at + 1)) {
            if (at == 0 || !(std::isspace(static_cast<unsigned char>(xmp[at - 1])) || xmp[at - 1] == '<')) continue;
            auto nameEnd = at + name.size();
            while (nameEnd < xmp.size() && IsNameCharacter(xmp[nameEnd])) ++nameEnd;
            const auto fullName = xmp.substr(at, nameEnd - at);
            if (xmp[at - 1] == '<') {
                // An element: to its end tag, or to the end of an empty one.
                const auto tagEnd = xmp.find('>', nameEnd);
                if (tagEnd == xmp.npos) continue;
                auto end = tagEnd + 1;
                if (xmp[tagEnd - 1] != '/') {
                    const auto close = xmp.find("</" + std::string(fullName), tagEnd);
                    const auto closeEnd = close == xmp.npos ? xmp.npos : xmp.find('>', close);
                    if (closeEnd == xmp.npos) continue;
                    end = closeEnd + 1;
                }
                blank(at - 1, end);
            } else {
                // An attribute: its name, "=" and its quoted value.
                const auto quote = xmp.find_first_not_of(" \t\r\n=", nameEnd);
                if (quote == xmp.npos || (xmp[quote] != '"' && xmp[quote] != '\'')) continue;
                const auto closing = xmp.find(xmp[quote], quote + 1);
                if (closing == xmp.npos) continue;
                blank(at, closing + 1);
            }
            blanked = true;
        }
    }
    return blanked;
}

}  // namespace

Blanking Blank(std::vector<std::uint8_t>& head)
{
    const Bytes bytes(head);
    if (bytes.size() < 4 || bytes[0] != kMarker || bytes[1] != kStartOfImage) return Blanking::NotUnderstood;
    bool blanked = false;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != kMarker) return Blanking::NotUnderstood;
        const auto marker = bytes[at + 1];
        if (marker == kMarker) {  // a fill byte
            ++at;
            continue;
        }
        if (marker == kStartOfScan) return blanked ? Blanking::Blanked : Blanking::NothingFound;
        if (StandsAlone(marker)) {
            at += 2;
            continue;
        }
        const std::size_t length = std::size_t(bytes[at + 2]) << 8 | bytes[at + 3];
        if (length < 2 || at + 2 + length > bytes.size()) return Blanking::NotUnderstood;
        const auto segment = bytes.subspan(at + 4, length - 2);
        if (marker == kApp1 && StartsWith(segment, kExifHeader)) {
            const auto block = segment.subspan(kExifHeader.size());
            const auto found = BlankExif(block);
            if (!found) Clear(block, 0, block.size());
            blanked = blanked || found.value_or(true);
        } else if (marker == kApp1 && StartsWith(segment, kXmpHeader)) {
            blanked = BlankXmp(segment.subspan(kXmpHeader.size())) || blanked;
        }
        at += 2 + length;
    }
    return Blanking::NotUnderstood;
}

}  // namespace pictavelo::PhotoLocation
