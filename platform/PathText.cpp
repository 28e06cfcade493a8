#include "platform/PathText.h"

namespace pictavelo::PathText {

std::string LastComponent(std::string_view path)
{
    const auto separator = path.rfind(kSeparator);
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::string FolderPart(std::string_view path)
{
    const auto separator = path.rfind(kSeparator);
    return std::string(separator == std::string_view::npos ? std::string_view{} : path.substr(0, separator));
}

std::string Join(std::string_view folder, std::string_view name)
{
    std::string joined(folder);
    if (joined.empty() || joined.back() != kSeparator) joined += kSeparator;
    joined += name;
    return joined;
}

std::string Join(std::string_view folder, std::string_view subFolder, std::string_view name)
{
    return Join(Join(folder, subFolder), name);
}

}  // namespace pictavelo::PathText
