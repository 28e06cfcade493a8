#include "imaging/PhotoMetadata.h"

namespace pictavelo::PhotoMetadata {

// The Windows build has no metadata library: captions start empty and titles come from the
// file names, as with the switch off.
PhotoDescription Read(const std::string&, std::string_view) { return {}; }

}  // namespace pictavelo::PhotoMetadata
