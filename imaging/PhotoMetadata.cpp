#include "imaging/PhotoMetadata.h"

#include <exception>

#include "imaging/Exiv2Metadata.h"
#include "imaging/JpegHead.h"
#include "imaging/QuickMetadata.h"

namespace pictavelo::PhotoMetadata {

PhotoDescription Read(const std::string& path, std::string_view start)
{
    try {
        const auto markers = JpegHead::MetadataMarkers(path, start);
        if (!markers) return {};
        // Most photos' metadata has a plain shape that the quick reader knows; the library reads the rest.
        if (const auto quick = QuickMetadata::Read(*markers)) return quick->Chosen();
        return Exiv2Metadata::Read(*markers).Chosen();
    } catch (const std::exception&) {
        // A photo the album can copy but whose metadata is broken: no caption from it.
        return {};
    }
}

}  // namespace pictavelo::PhotoMetadata
