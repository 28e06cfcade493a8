#include "imaging/JpegHead.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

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
        if (!wanted || markers.size() + length + 2 > kMostBytes) {
            if (!reader.Skip(data)) return std::nullopt;
            continue;
        }
        const auto at = markers.size();
        markers.append({char(kMarkerStart), char(marker), char(pair[0]), char(pair[1])});
        markers.resize(at + 4 + data);
        if (!reader.Read(markers.data() + at + 4, data)) return std::nullopt;
        kept = true;
    }
    if (!kept) return std::nullopt;
    markers.append({char(kMarkerStart), char(kStartOfScan)});
    return markers;
}

}  // namespace pictavelo::JpegHead
