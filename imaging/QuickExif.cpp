#include "imaging/QuickExif.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "imaging/TiffBlock.h"

namespace pictavelo::QuickExif {

namespace {

constexpr std::uint16_t kImageDescription = 0x010E;
constexpr std::uint16_t kXpTitle = 0x9C9B;
constexpr std::uint16_t kXpComment = 0x9C9C;
constexpr std::uint16_t kUserComment = 0x9286;
constexpr std::uint16_t kExifDirectory = 0x8769;
constexpr std::uint16_t kGpsDirectory = 0x8825;
constexpr std::uint16_t kInteroperabilityDirectory = 0xA005;
constexpr std::uint16_t kThumbnailOffset = 0x0201;
constexpr std::uint16_t kThumbnailLength = 0x0202;

constexpr std::uint16_t kByte = 1;
constexpr std::uint16_t kAscii = 2;
constexpr std::uint16_t kLong = 4;
constexpr std::uint16_t kUndefined = 7;

// The bytes a value of each TIFF type takes, by type number (1 to 13).
constexpr std::array<std::uint32_t, 14> kTypeSizes = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};

// Tags that lead the library to structures of their own, read in ways of their own: sub-IFDs,
// maker notes, image data, XMP, IPTC and Photoshop blocks within the EXIF block.
constexpr std::array<std::uint16_t, 13> kLeadingElsewhere = {
    0x0111, 0x0117, 0x0144, 0x0145, 0x014A, kThumbnailOffset, kThumbnailLength,
    0x02BC, 0x83BB, 0x8649, 0x927C, 0xC634, 0xC68F,
};

// The library reads no directory of more entries.
constexpr std::uint16_t kMostEntries = 256;
// Nor a value counting this many or more.
constexpr std::uint32_t kMostCount = 0x10000000;

struct NotPlain {};

struct Entry {
    std::uint16_t tag = 0;
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    std::size_t valueFieldAt = 0;
    std::string_view value{};
};

struct Directory {
    std::vector<Entry> entries;
    std::uint32_t next = 0;  // the offset of the directory that follows, or 0
};

// A directory's entries, each checked as the library checks it, where it would warn or give
// up on one.
Directory ReadDirectory(const TiffBlock& block, std::uint32_t offset)
{
    const auto count = block.Short(offset);
    if (count > kMostEntries) throw NotPlain();
    std::vector<Entry> entries;
    for (std::size_t at = offset + 2; entries.size() < count; at += 12) {
        Entry entry{
            .tag = block.Short(at), .type = block.Short(at + 2), .count = block.Long(at + 4), .valueFieldAt = at + 8};
        if (entry.type == 0 || entry.type >= kTypeSizes.size() || entry.count >= kMostCount) throw NotPlain();
        const auto size = std::size_t(kTypeSizes[entry.type]) * entry.count;
        if (size <= 4) {
            entry.value = block.Bytes(at + 8, size);
        } else {
            const auto valueOffset = block.Long(at + 8);
            if (valueOffset == 0) throw NotPlain();
            entry.value = block.Bytes(valueOffset, size);
        }
        if (std::ranges::any_of(entries, [&](const Entry& other) { return other.tag == entry.tag; })) throw NotPlain();
        entries.push_back(entry);
    }
    return {.entries = std::move(entries), .next = block.Long(offset + 2 + std::size_t(count) * 12)};
}

// Whether the tag is read as a value of its own in any directory. The pointers to the EXIF, GPS
// and interoperability directories are read as such only where they belong.
bool IsPlainTag(std::uint16_t tag)
{
    return std::ranges::find(kLeadingElsewhere, tag) == kLeadingElsewhere.end() && tag != kExifDirectory &&
           tag != kGpsDirectory && tag != kInteroperabilityDirectory;
}

// The value of the tag in the directory, which must be of the type given.
std::optional<std::string> Value(const std::vector<Entry>& entries, std::uint16_t tag, std::uint16_t type)
{
    const auto found = std::ranges::find(entries, tag, &Entry::tag);
    if (found == entries.end()) return std::nullopt;
    if (found->type != type) throw NotPlain();
    return std::string(found->value);
}

// The offset of the sub-directory the entry points to.
std::uint32_t SubDirectoryOffset(const TiffBlock& block, const Entry& entry)
{
    if (entry.type != kLong || entry.count != 1) throw NotPlain();
    return block.Long(entry.valueFieldAt);
}

}  // namespace

bool Read(std::string_view tiff, DescriptionFields& fields)
{
    try {
        const auto found = TiffBlock::Of(tiff);
        if (!found) return false;
        const auto& block = *found;
        // Each directory read once: the library skips one it has read before, and it follows the
        // chain of the directories after each.
        std::vector<std::uint32_t> offsets;
        const auto read = [&](std::uint32_t offset) {
            if (offset == 0 || std::ranges::find(offsets, offset) != offsets.end()) throw NotPlain();
            offsets.push_back(offset);
            return ReadDirectory(block, offset);
        };
        const auto plainEntries = [](const Directory& directory, std::initializer_list<std::uint16_t> alsoPlain) {
            for (const auto& entry : directory.entries)
                if (!IsPlainTag(entry.tag) && std::ranges::find(alsoPlain, entry.tag) == alsoPlain.end())
                    throw NotPlain();
        };
        // A directory that no other follows, of plain entries besides those given.
        const auto readLast = [&](std::uint32_t offset, std::initializer_list<std::uint16_t> alsoPlain = {}) {
            auto directory = read(offset);
            if (directory.next != 0) throw NotPlain();
            plainEntries(directory, alsoPlain);
            return directory;
        };
        const auto image = read(block.FirstDirectory());
        plainEntries(image, {kExifDirectory, kGpsDirectory});
        std::optional<Directory> exif;
        for (const auto& entry : image.entries) {
            if (entry.tag == kExifDirectory)
                exif = readLast(SubDirectoryOffset(block, entry), {kInteroperabilityDirectory});
            if (entry.tag == kGpsDirectory) readLast(SubDirectoryOffset(block, entry));
        }
        if (exif) {
            for (const auto& entry : exif->entries)
                if (entry.tag == kInteroperabilityDirectory) readLast(SubDirectoryOffset(block, entry));
        }
        // The thumbnail's directory, which may point to the thumbnail.
        if (image.next != 0) readLast(image.next, {kThumbnailOffset, kThumbnailLength});
        fields.imageDescription = Value(image.entries, kImageDescription, kAscii);
        fields.xpTitle = Value(image.entries, kXpTitle, kByte);
        fields.xpComment = Value(image.entries, kXpComment, kByte);
        fields.userComment = exif ? Value(exif->entries, kUserComment, kUndefined) : std::nullopt;
        fields.bigEndianExif = block.BigEndian();
        return true;
    } catch (const NotPlain&) {
        return false;
    } catch (const TiffBlock::OutOfRange&) {
        return false;
    }
}

}  // namespace pictavelo::QuickExif
