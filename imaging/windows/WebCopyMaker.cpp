#include "imaging/WebCopyMaker.h"

#include "imaging/PhotoNotDecodable.h"

namespace pictavelo {

// The Windows build has no JPEG library to make copies for the web with: every photo is copied
// as it is, and the warning at the end says why.
FileSystem::FileStamp WebCopyMaker::Make(const std::string&, const std::string&) const
{
    throw PhotoNotDecodable("This build of Pictavelo makes no copies for the web");
}

}  // namespace pictavelo
