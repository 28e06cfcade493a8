#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pictavelo {

// The numbers and bytes of a TIFF structure, an EXIF block's, in the byte order its header
// names. A read beyond its end throws OutOfRange.
class TiffBlock {
public:
    struct OutOfRange {};

    // Nothing when the bytes start with no TIFF header.
    static std::optional<TiffBlock> Of(std::string_view bytes);

    bool BigEndian() const { return bigEndian_; }
    // Where the first directory (IFD 0) starts.
    std::uint32_t FirstDirectory() const { return Long(4); }

    bool Holds(std::size_t at, std::size_t count) const { return at <= bytes_.size() && count <= bytes_.size() - at; }
    std::uint16_t Short(std::size_t at) const;
    std::uint32_t Long(std::size_t at) const;
    std::string_view Bytes(std::size_t at, std::size_t count) const;

private:
    TiffBlock(std::string_view bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}

    std::string_view bytes_;
    bool bigEndian_;
};

}  // namespace pictavelo
