#pragma once

#include <exiv2/exiv2.hpp>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/imaging/TestJpegs.h"

// Small JPEG photos with a description and a title stored the ways cameras and programs store
// them, written with the metadata library.
namespace pictavelo::test {

enum class Field {
    kXmpDescription,  // bytes as the library reads a language alternative: "lang=fr Bonjour", or plain text for
                      // x-default
    kXmpTitle,
    kIptcCaption,
    kIptcObjectName,
    kIptcCharacterSet,
    kImageDescription,
    kUserComment,  // bytes with their eight-byte character set header
    kXpComment,
    kXpTitle,
    kJpegComment,
};

struct Stored {
    Field field;
    std::string bytes;  // as the photo holds them
};

inline const std::map<Field, const char*> kFieldKeys = {
    {Field::kXmpDescription, "Xmp.dc.description"},
    {Field::kXmpTitle, "Xmp.dc.title"},
    {Field::kIptcCaption, "Iptc.Application2.Caption"},
    {Field::kIptcObjectName, "Iptc.Application2.ObjectName"},
    {Field::kIptcCharacterSet, "Iptc.Envelope.CharacterSet"},
    {Field::kImageDescription, "Exif.Image.ImageDescription"},
    {Field::kUserComment, "Exif.Photo.UserComment"},
    {Field::kXpComment, "Exif.Image.XPComment"},
    {Field::kXpTitle, "Exif.Image.XPTitle"},
};

inline Exiv2::DataValue RawValue(Exiv2::TypeId type, const std::string& bytes)
{
    Exiv2::DataValue value(type);
    value.read(reinterpret_cast<const Exiv2::byte*>(bytes.data()), long(bytes.size()), Exiv2::invalidByteOrder);
    return value;
}

// Writes a photo of 16 by 16 pixels holding the fields to path, its EXIF block in the byte
// order given.
inline void WriteDescribedPhoto(const std::string& path, const std::vector<Stored>& fields,
                                Exiv2::ByteOrder exifOrder = Exiv2::littleEndian)
{
    const auto jpeg = MakeJpeg({.width = 16, .height = 16});
    const auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.data()), long(jpeg.size()));
    std::map<Field, Exiv2::LangAltValue> languages;
    for (const auto& [field, bytes] : fields) {
        switch (field) {
        case Field::kXmpDescription:
        case Field::kXmpTitle: languages[field].read(bytes); break;
        case Field::kIptcCaption:
        case Field::kIptcObjectName:
        case Field::kIptcCharacterSet: {
            Exiv2::StringValue value(bytes);
            image->iptcData().add(Exiv2::IptcKey(kFieldKeys.at(field)), &value);
            break;
        }
        case Field::kImageDescription: {
            Exiv2::AsciiValue value(bytes);
            image->exifData().add(Exiv2::ExifKey(kFieldKeys.at(field)), &value);
            break;
        }
        case Field::kUserComment: {
            const auto value = RawValue(Exiv2::undefined, bytes);
            image->exifData().add(Exiv2::ExifKey(kFieldKeys.at(field)), &value);
            break;
        }
        case Field::kXpComment:
        case Field::kXpTitle: {
            const auto value = RawValue(Exiv2::unsignedByte, bytes);
            image->exifData().add(Exiv2::ExifKey(kFieldKeys.at(field)), &value);
            break;
        }
        case Field::kJpegComment: image->setComment(bytes); break;
        }
    }
    for (const auto& [field, value] : languages) image->xmpData().add(Exiv2::XmpKey(kFieldKeys.at(field)), &value);
    image->setByteOrder(exifOrder);
    image->writeMetadata();
    auto& io = image->io();
    io.seek(0, Exiv2::BasicIo::beg);
    const auto written = io.read(long(io.size()));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(written.pData_), written.size_);
}

}  // namespace pictavelo::test
