/*
 * Takes a photo's title from its file name and trims it for display.
 */
#include "generator/ShownTitle.h"

#include "platform/PathText.h"

namespace pictavelo {

std::string PhotoTitleFromFileName(const std::string& fileName)
{
    // Compared as unsigned, UTF-8 bytes from 0x80 up lie above "9", so an accented first letter is
    // kept.
    std::size_t start = 0;
    while (start < fileName.size() && static_cast<unsigned char>(fileName[start]) <= '9') ++start;
    const auto rest = fileName.substr(start);
    return rest.size() <= 4 ? "No title" : rest.substr(0, rest.size() - 4);
}

std::string ShownTitle(const std::string& photoTitle)
{
    return PathText::HasExtension(photoTitle, ".jpg") ? photoTitle.substr(0, photoTitle.size() - 4) : photoTitle;
}

}  // namespace pictavelo
