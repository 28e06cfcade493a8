#include "generator/ShownTitle.h"

#include "platform/PathText.h"

namespace pictavelo {

std::string ShownTitle(const std::string& photoTitle)
{
    return PathText::HasExtension(photoTitle, ".jpg") ? photoTitle.substr(0, photoTitle.size() - 4) : photoTitle;
}

}  // namespace pictavelo
