#pragma once

#include <string>
#include <string_view>

// The encodings that the metadata standards allow for a photo's texts, each turned into
// UTF-8. A text ends at its first NUL character, and the blanks around it are dropped.
namespace pictavelo::MetadataText {

// A text of an unstated encoding (the JPEG comment, EXIF's ASCII fields, which cameras fill
// with UTF-8 as well) or of IPTC, marked UTF-8 or not: kept when it is valid UTF-8, else
// read as Latin-1, the encoding IPTC texts without the mark come in.
std::string FromUnstated(std::string_view bytes);

// UTF-16 in the byte order given, unless a byte-order mark says otherwise (Windows' own
// XPComment and XPTitle are little-endian). A lone surrogate becomes U+FFFD.
std::string FromUtf16(std::string_view bytes, bool bigEndian);

// EXIF's UserComment: an eight-byte header names its character set: ASCII, UNICODE (UTF-16:
// a byte-order mark, else the order its zero bytes show, else that of the EXIF block), JIS
// (JIS X 0208, or ISO-2022-JP when it holds escapes) or none (eight NULs: unstated).
std::string FromUserComment(std::string_view bytes, bool bigEndianBlock);

}  // namespace pictavelo::MetadataText
