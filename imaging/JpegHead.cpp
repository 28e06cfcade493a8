#include "imaging/JpegHead.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/FileSystem.h"

namespace pictavelo::JpegHead {

namespace {

constexpr std::uint8_t kMarkerStart = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kApp1 = 0xE1;
constexpr std::uint8_t kApp13 = 0xED;
constexpr std::uint8_t kComment = 0xFE;

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool StandsAlone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

constexpr std::string_view kTrailerStart = "<?xpacket end=";

bool IsXmlBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// The trailer that ends an XMP packet: <?xpacket end="w"?>, or "r" for read-only, in either quotes.
bool IsXmpTrailer(std::string_view text)
{
    const auto quote = kTrailerStart.size();
    return text.size() == quote + 5 && text.starts_with(kTrailerStart) && text.ends_with("?>") &&
           (text[quote] == '"' || text[quote] == '\'') && text[quote + 2] == text[quote] &&
           (text[quote + 1] == 'r' || text[quote + 1] == 'w');
}

// Where the padding of the XMP packet that an APP1 marker's data holds lies (offset and length,
// none when it has none): the blanks that a program leaves before the packet's trailer for later
// edits (2 KB in Adobe's), which the metadata library would read through twice, for nothing.
// Only blanks followed by the trailer alone count: then they lie after the packet's root
// element, where they mean nothing, or inside one never closed, which is no XMP either way.
std::pair<std::size_t, std::size_t> XmpPadding(std::string_view data)
{
    if (!data.starts_with(kXmpId)) return {};
    // Padding comes mostly as runs of spaces, passed over eight at a time.
    const auto beforeBlanks = [data](std::size_t end) {
        constexpr std::size_t kRun = 8;
        while (end > kXmpId.size()) {
            if (end - kXmpId.size() >= kRun && std::memcmp(data.data() + end - kRun, "        ", kRun) == 0)
                end -= kRun;
            else if (IsXmlBlank(data[end - 1])) --end;
            else break;
        }
        return end;
    };
    const auto end = beforeBlanks(data.size());
    const auto trailerLength = kTrailerStart.size() + 5;
    if (end < kXmpId.size() + trailerLength || !IsXmpTrailer(data.substr(end - trailerLength, trailerLength)))
        return {};
    const auto trailer = end - trailerLength;
    const auto packetEnd = beforeBlanks(trailer);
    if (packetEnd == kXmpId.size()) return {};
    return {packetEnd, trailer - packetEnd};
}

// Takes the padding out of the XMP packet that the APP1 marker kept from at on holds, if any.
void LeaveOutXmpPadding(std::string& markers, std::size_t at)
{
    const auto data = std::string_view(markers).substr(at + 4);
    const auto [offset, length] = XmpPadding(data);
    if (length == 0) return;
    const auto kept = data.size() - length + 2;
    markers.erase(at + 4 + offset, length);
    markers[at + 2] = char(kept >> 8);
    markers[at + 3] = char(kept & 0xFF);
}

// The photo's bytes in order: first those the caller has, then the file's from there on,
// opened only when they are needed.
class HeadReader {
public:
    HeadReader(const std::string& path, std::string_view start) : path_(path), start_(start) {}

    bool Read(void* into, std::size_t count)
    {
        auto* bytes = static_cast<char*>(into);
        const auto fromStart = offset_ < start_.size() ? std::min(count, start_.size() - offset_) : 0;
        std::copy_n(start_.data() + offset_, fromStart, bytes);
        offset_ += fromStart;
        const auto rest = count - fromStart;
        if (rest == 0) return true;
        if (!ReachFile() || std::fread(bytes + fromStart, 1, rest, file_.get()) != rest) return false;
        offset_ += rest;
        return true;
    }

    bool Skip(std::size_t count)
    {
        if (offset_ + count <= start_.size() && !file_) {
            offset_ += count;
            return true;
        }
        if (!ReachFile()) return false;
        offset_ += count;
        return std::fseek(file_.get(), long(offset_), SEEK_SET) == 0;
    }

private:
    // The file, positioned where the bytes read so far end.
    bool ReachFile()
    {
        if (file_) return true;
        auto opened = FileSystem::OpenForReading(path_);
        if (opened.stream == nullptr) return false;
        file_.reset(opened.stream);
        return std::fseek(file_.get(), long(offset_), SEEK_SET) == 0;
    }

    const std::string& path_;
    std::string_view start_;
    std::size_t offset_ = 0;
    std::unique_ptr<std::FILE, FileClose> file_;
};

}  // namespace

std::optional<std::string> MetadataMarkers(const std::string& path, std::string_view start)
{
    HeadReader reader(path, start);
    std::array<std::uint8_t, 2> pair{};
    if (!reader.Read(pair.data(), pair.size()) || pair[0] != kMarkerStart || pair[1] != kStartOfImage)
        return std::nullopt;
    std::string markers = {char(kMarkerStart), char(kStartOfImage)};
    // The markers' bytes as the photo holds them, padding and all, which the limit counts.
    std::size_t keptBytes = markers.size();
    bool kept = false;
    for (;;) {
        std::uint8_t byte = 0;
        if (!reader.Read(&byte, 1) || byte != kMarkerStart) return std::nullopt;
        // Fill bytes may stand before a marker.
        while (byte == kMarkerStart)
            if (!reader.Read(&byte, 1)) return std::nullopt;
        const auto marker = byte;
        if (marker == kStartOfScan || marker == kEndOfImage) break;
        if (StandsAlone(marker)) continue;
        if (!reader.Read(pair.data(), pair.size())) return std::nullopt;
        const std::size_t length = std::size_t(pair[0]) << 8 | pair[1];
        if (length < pair.size()) return std::nullopt;
        const auto data = length - pair.size();
        const bool wanted = marker == kApp1 || marker == kApp13 || marker == kComment;
        if (!wanted || keptBytes + length + 2 > kMostBytes) {
            if (!reader.Skip(data)) return std::nullopt;
            continue;
        }
        const auto at = markers.size();
        markers.append({char(kMarkerStart), char(marker), char(pair[0]), char(pair[1])});
        markers.resize(at + 4 + data);
        if (!reader.Read(markers.data() + at + 4, data)) return std::nullopt;
        if (marker == kApp1) LeaveOutXmpPadding(markers, at);
        keptBytes += length + 2;
        kept = true;
    }
    if (!kept) return std::nullopt;
    markers.append({char(kMarkerStart), char(kStartOfScan)});
    return markers;
}

std::vector<KeptMarker> KeptMarkers(std::string_view markers)
{
    // The stream holds nothing but whole markers with their lengths, as MetadataMarkers made it.
    std::vector<KeptMarker> kept;
    for (std::size_t at = 2; at + 4 <= markers.size() && std::uint8_t(markers[at + 1]) != kStartOfScan;) {
        const std::size_t length = std::size_t(std::uint8_t(markers[at + 2])) << 8 | std::uint8_t(markers[at + 3]);
        kept.push_back({std::uint8_t(markers[at + 1]), markers.substr(at + 4, length - 2)});
        at += 2 + length;
    }
    return kept;
}

}  // namespace pictavelo::JpegHead
