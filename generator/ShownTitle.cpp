#include "generator/ShownTitle.h"

namespace pictavelo {

std::string ShownTitle(const std::string& photoTitle)
{
    if (photoTitle.size() < 4) return photoTitle;
    const auto end = photoTitle.substr(photoTitle.size() - 4);
    const bool jpg = end[0] == '.' && (end[1] | 0x20) == 'j' && (end[2] | 0x20) == 'p' && (end[3] | 0x20) == 'g';
    return jpg ? photoTitle.substr(0, photoTitle.size() - 4) : photoTitle;
}

}  // namespace pictavelo
