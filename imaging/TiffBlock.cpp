/*
 * Accepts a block by its TIFF header and then decodes numbers in the byte order named there, with
 * Bytes checking the range of each read.
 */
#include "imaging/TiffBlock.h"

namespace pictavelo {

std::optional<TiffBlock> TiffBlock::Of(std::string_view bytes)
{
    using namespace std::string_view_literals;
    // Eight bytes cover the header up to the first directory's offset at 4, so FirstDirectory
    // can't run out of range.
    if (bytes.size() < 8 || !(bytes.starts_with("II*\0"sv) || bytes.starts_with("MM\0*"sv))) return std::nullopt;
    return TiffBlock(bytes, bytes[0] == 'M');
}

std::uint16_t TiffBlock::Short(std::size_t at) const
{
    const auto bytes = Bytes(at, 2);
    const auto first = std::uint8_t(bytes[0]), second = std::uint8_t(bytes[1]);
    // The bytes 01 12 read as 0x0112 big-endian and 0x1201 little-endian.
    return std::uint16_t(bigEndian_ ? first << 8 | second : second << 8 | first);
}

std::uint32_t TiffBlock::Long(std::size_t at) const
{
    const std::uint32_t first = Short(at), second = Short(at + 2);
    return bigEndian_ ? first << 16 | second : second << 16 | first;
}

std::string_view TiffBlock::Bytes(std::size_t at, std::size_t count) const
{
    if (!Holds(at, count)) throw OutOfRange();
    return bytes_.substr(at, count);
}

}  // namespace pictavelo
