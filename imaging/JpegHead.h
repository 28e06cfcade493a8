#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a JPEG photo's metadata markers hold, read before its image data and without the
// metadata library's own file handling, which costs more than the reading itself.
namespace pictavelo::JpegHead {

// The photo's start marker, its APP1 (EXIF, XMP), APP13 (IPTC) and COM markers, whole and in
// their order, and a start-of-scan marker to end them: a JPEG stream for the metadata library
// to read. Nothing when the photo holds none of them, is no JPEG or can't be read. start holds
// the photo's first bytes when the caller has them (read as the photo was copied): the file is
// read only for the markers that lie beyond them. The markers kept take at most kMostBytes;
// those beyond are left out. The padding at the end of an XMP packet, blanks that mean nothing,
// is left out too.
std::optional<std::string> MetadataMarkers(const std::string& path, std::string_view start = {});

// A marker that MetadataMarkers kept: its kind (the byte after 0xFF) and its data.
struct KeptMarker {
    std::uint8_t kind = 0;
    std::string_view data;
};

// The markers of a stream that MetadataMarkers made, in their order.
std::vector<KeptMarker> KeptMarkers(std::string_view markers);

// What the data of an APP1 marker that holds an XMP packet begins with: its namespace's name.
inline constexpr std::string_view kXmpId("http://ns.adobe.com/xap/1.0/\0", 29);

inline constexpr std::size_t kMostBytes = std::size_t(16) << 20;

}  // namespace pictavelo::JpegHead
