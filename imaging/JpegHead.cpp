#include "imaging/JpegHead.h"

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
// A camera's markers fit in one read of this size.
constexpr std::size_t kReadSize = std::size_t(64) << 10;

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool StandsAlone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

}  // namespace

std::optional<std::string> MetadataMarkers(const std::string& path)
{
    const auto opened = FileSystem::OpenForReading(path);
    if (opened.stream == nullptr) return std::nullopt;
    const std::unique_ptr<std::FILE, FileClose> file(opened.stream);
    std::setvbuf(file.get(), nullptr, _IOFBF, kReadSize);

    std::array<std::uint8_t, 2> start{};
    if (std::fread(start.data(), 1, start.size(), file.get()) != start.size() || start[0] != kMarkerStart ||
        start[1] != kStartOfImage)
        return std::nullopt;
    std::string markers = {char(kMarkerStart), char(kStartOfImage)};
    bool kept = false;
    for (;;) {
        int byte = std::fgetc(file.get());
        if (byte != kMarkerStart) return std::nullopt;
        // Fill bytes may stand before a marker.
        while (byte == kMarkerStart) byte = std::fgetc(file.get());
        if (byte == EOF) return std::nullopt;
        const auto marker = std::uint8_t(byte);
        if (marker == kStartOfScan || marker == kEndOfImage) break;
        if (StandsAlone(marker)) continue;
        std::array<std::uint8_t, 2> lengthBytes{};
        if (std::fread(lengthBytes.data(), 1, lengthBytes.size(), file.get()) != lengthBytes.size()) return std::nullopt;
        const std::size_t length = std::size_t(lengthBytes[0]) << 8 | lengthBytes[1];
        if (length < lengthBytes.size()) return std::nullopt;
        const auto data = length - lengthBytes.size();
        const bool wanted = marker == kApp1 || marker == kApp13 || marker == kComment;
        if (!wanted || markers.size() + length + 2 > kMostBytes) {
            if (std::fseek(file.get(), long(data), SEEK_CUR) != 0) return std::nullopt;
            continue;
        }
        const auto at = markers.size();
        markers.append({char(kMarkerStart), char(marker), char(lengthBytes[0]), char(lengthBytes[1])});
        markers.resize(at + 4 + data);
        if (std::fread(markers.data() + at + 4, 1, data, file.get()) != data) return std::nullopt;
        kept = true;
    }
    if (!kept) return std::nullopt;
    markers.append({char(kMarkerStart), char(kStartOfScan)});
    return markers;
}

}  // namespace pictavelo::JpegHead
