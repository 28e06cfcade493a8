/*
 * Reads the fields that may give a photo's caption and title out of its metadata with exiv2,
 * without choosing among them. The marker bytes are parsed from memory, then each field is looked
 * up in the XMP, IPTC or EXIF data, and one the photo lacks becomes nullopt. EXIF values are
 * handed on as raw bytes along with the byte order, since DescriptionFields decodes them. Nothing
 * here catches exiv2's exceptions, so they reach the caller.
 */
#include "imaging/Exiv2Metadata.h"

#include <exiv2/exiv2.hpp>

#include <cstddef>
#include <optional>
#include <utility>

#include "imaging/Exiv2Library.h"

namespace pictavelo::Exiv2Metadata {

namespace {

using Field = std::optional<std::string>;

// The bytes of a value as the photo stores them.
std::string Bytes(const Exiv2::Value& value, Exiv2::ByteOrder order)
{
    // The copy below writes size() bytes without checking the room, so the string must have its
    // full length first.
    std::string bytes(std::size_t(value.size()), '\0');
    if (!bytes.empty()) value.copy(reinterpret_cast<Exiv2::byte*>(bytes.data()), order);
    return bytes;
}

// An XMP text in several languages gives its x-default one, else the one the library lists first.
Field XmpText(const Exiv2::XmpData& xmp, const Exiv2::XmpKey& key)
{
    const auto found = xmp.findKey(key);
    if (found == xmp.end()) return std::nullopt;
    // For a language alternative, toString would put a lang qualifier before each text, so the
    // text is taken from the value's map instead.
    if (const auto* languages = dynamic_cast<const Exiv2::LangAltValue*>(&found->value())) {
        // An empty map has no first entry for the fallback below to read.
        if (languages->value_.empty()) return std::nullopt;
        const auto standard = languages->value_.find("x-default");
        return standard != languages->value_.end() ? standard->second : languages->value_.begin()->second;
    }
    return found->toString();
}

Field IptcText(const Exiv2::IptcData& iptc, const Exiv2::IptcKey& key)
{
    const auto found = iptc.findKey(key);
    if (found == iptc.end()) return std::nullopt;
    return found->toString();
}

Field ExifBytes(const Exiv2::ExifData& exif, Exiv2::ByteOrder order, const Exiv2::ExifKey& key)
{
    const auto found = exif.findKey(key);
    if (found == exif.end()) return std::nullopt;
    return Bytes(found->value(), order);
}

// The keys of the fields read, made once: making one looks its name up in the library's tables,
// which takes longer than finding it in a photo.
struct Keys {
    Exiv2::XmpKey xmpDescription{"Xmp.dc.description"};
    Exiv2::XmpKey xmpTitle{"Xmp.dc.title"};
    Exiv2::IptcKey iptcCaption{"Iptc.Application2.Caption"};
    Exiv2::IptcKey iptcObjectName{"Iptc.Application2.ObjectName"};
    Exiv2::ExifKey imageDescription{"Exif.Image.ImageDescription"};
    Exiv2::ExifKey userComment{"Exif.Photo.UserComment"};
    Exiv2::ExifKey xpComment{"Exif.Image.XPComment"};
    Exiv2::ExifKey xpTitle{"Exif.Image.XPTitle"};
};

}  // namespace

DescriptionFields Read(const std::string& markers)
{
    Exiv2Library::Prepare();
    static const Keys keys;
    const auto image =
        Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(markers.data()), long(markers.size()));
    // Opening only recognises the format; the metadata, the comment and the byte order are filled
    // in by this call, so it must come before they are read.
    image->readMetadata();
    const auto& xmp = image->xmpData();
    const auto& iptc = image->iptcData();
    const auto& exif = image->exifData();
    const auto order = image->byteOrder();
    // exiv2 gives an empty string when there is no comment, so an empty one is turned into nullopt
    // below to count as missing.
    auto comment = image->comment();
    return {.xmpDescription = XmpText(xmp, keys.xmpDescription),
            .xmpTitle = XmpText(xmp, keys.xmpTitle),
            .iptcCaption = IptcText(iptc, keys.iptcCaption),
            .iptcObjectName = IptcText(iptc, keys.iptcObjectName),
            .imageDescription = ExifBytes(exif, order, keys.imageDescription),
            .userComment = ExifBytes(exif, order, keys.userComment),
            .xpComment = ExifBytes(exif, order, keys.xpComment),
            .xpTitle = ExifBytes(exif, order, keys.xpTitle),
            .jpegComment = comment.empty() ? std::nullopt : Field(std::move(comment)),
            .bigEndianExif = order == Exiv2::bigEndian};
}

}  // namespace pictavelo::Exiv2Metadata
