#pragma once

#include <optional>
#include <string>

#include "imaging/PhotoDescription.h"

namespace pictavelo {

// The fields of a photo's metadata that may give its caption and title, each as the photo
// stores it (missing when the photo holds none), whoever read them.
struct DescriptionFields {
    std::optional<std::string> xmpDescription{};  // the language alternative's chosen text
    std::optional<std::string> xmpTitle{};
    std::optional<std::string> iptcCaption{};
    std::optional<std::string> iptcObjectName{};
    std::optional<std::string> imageDescription{};  // EXIF's
    std::optional<std::string> userComment{};       // EXIF's, with its character set header
    std::optional<std::string> xpComment{};         // Windows' UTF-16 in the EXIF block
    std::optional<std::string> xpTitle{};
    std::optional<std::string> jpegComment{};
    bool bigEndianExif = false;

    // The caption is the first of these that the photo holds and that no camera wrote by itself
    // (CameraTexts): XMP dc:description, IPTC Caption-Abstract, EXIF ImageDescription, EXIF
    // UserComment, Windows' XPComment, the JPEG comment. The title likewise: XMP dc:title, IPTC
    // Object Name, Windows' XPTitle. Each field is decoded the way its standard says.
    PhotoDescription Chosen() const;
};

}  // namespace pictavelo
