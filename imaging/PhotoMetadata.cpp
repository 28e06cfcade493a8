#include "imaging/PhotoMetadata.h"

#include <exiv2/exiv2.hpp>

#include <exception>
#include <initializer_list>
#include <optional>

#include "imaging/CameraTexts.h"
#include "imaging/Exiv2Library.h"
#include "imaging/JpegHead.h"
#include "imaging/MetadataText.h"

namespace pictavelo::PhotoMetadata {

namespace {

using Candidate = std::optional<std::string>;

// The first text that is the photo's own.
Candidate FirstOwn(std::initializer_list<Candidate> texts)
{
    for (const auto& text : texts)
        if (text && !CameraTexts::Has(*text)) return text;
    return std::nullopt;
}

// The bytes of a value as the photo stores them.
std::string Bytes(const Exiv2::Value& value, Exiv2::ByteOrder order)
{
    std::string bytes(std::size_t(value.size()), '\0');
    if (!bytes.empty()) value.copy(reinterpret_cast<Exiv2::byte*>(bytes.data()), order);
    return bytes;
}

Candidate XmpText(const Exiv2::XmpData& xmp, const Exiv2::XmpKey& key)
{
    const auto found = xmp.findKey(key);
    if (found == xmp.end()) return std::nullopt;
    if (const auto* languages = dynamic_cast<const Exiv2::LangAltValue*>(&found->value())) {
        if (languages->value_.empty()) return std::nullopt;
        const auto standard = languages->value_.find("x-default");
        return MetadataText::FromUnstated(standard != languages->value_.end() ? standard->second
                                                                              : languages->value_.begin()->second);
    }
    return MetadataText::FromUnstated(found->toString());
}

Candidate IptcText(const Exiv2::IptcData& iptc, const Exiv2::IptcKey& key)
{
    const auto found = iptc.findKey(key);
    if (found == iptc.end()) return std::nullopt;
    return MetadataText::FromUnstated(found->toString());
}

// decode turns the value's bytes into UTF-8.
template <typename Decode>
Candidate ExifText(const Exiv2::ExifData& exif, Exiv2::ByteOrder order, const Exiv2::ExifKey& key, Decode decode)
{
    const auto found = exif.findKey(key);
    if (found == exif.end()) return std::nullopt;
    return decode(Bytes(found->value(), order));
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

PhotoDescription Read(const std::string& path, std::string_view start)
{
    try {
        const auto markers = JpegHead::MetadataMarkers(path, start);
        if (!markers) return {};
        Exiv2Library::Prepare();
        static const Keys keys;
        const auto image =
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(markers->data()), long(markers->size()));
        image->readMetadata();
        const auto& xmp = image->xmpData();
        const auto& iptc = image->iptcData();
        const auto& exif = image->exifData();
        const auto order = image->byteOrder();
        const bool bigEndian = order == Exiv2::bigEndian;
        const auto unstated = [](const std::string& bytes) { return MetadataText::FromUnstated(bytes); };
        const auto utf16 = [](const std::string& bytes) { return MetadataText::FromUtf16(bytes, false); };
        const auto comment = image->comment();
        return {.caption = FirstOwn({
                    XmpText(xmp, keys.xmpDescription),
                    IptcText(iptc, keys.iptcCaption),
                    ExifText(exif, order, keys.imageDescription, unstated),
                    ExifText(exif, order, keys.userComment,
                             [bigEndian](const std::string& bytes) {
                                 return MetadataText::FromUserComment(bytes, bigEndian);
                             }),
                    ExifText(exif, order, keys.xpComment, utf16),
                    comment.empty() ? std::nullopt : Candidate(MetadataText::FromUnstated(comment)),
                }),
                .title = FirstOwn({
                    XmpText(xmp, keys.xmpTitle),
                    IptcText(iptc, keys.iptcObjectName),
                    ExifText(exif, order, keys.xpTitle, utf16),
                })};
    } catch (const std::exception&) {
        // A photo the album can copy but whose metadata is broken: no caption from it.
        return {};
    }
}

}  // namespace pictavelo::PhotoMetadata
