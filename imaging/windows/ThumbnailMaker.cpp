#include "imaging/ThumbnailMaker.h"

#include "imaging/PhotoNotDecodable.h"

namespace pictavelo {

// The Windows build has no JPEG library to make thumbnails with: every thumbnail cell keeps
// its photo, and the warning at the end says why.
void ThumbnailMaker::Make(const std::string&, const std::string&) const
{
    throw PhotoNotDecodable("This build of Pictavelo makes no thumbnails");
}

}  // namespace pictavelo
