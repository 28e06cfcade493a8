/*
 * Splits and joins paths as plain text at the platform's separator, without asking the file
 * system. FolderPart drops the separator, which leaves the root empty; Join and FolderOnDisk put
 * it back.
 */
#include "platform/PathText.h"

#include <algorithm>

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

std::string FolderOnDisk(std::string_view folder)
{
    // "E:" alone would name the drive's current folder, not its root.
    const bool drive = kStyle == Style::Windows && folder.size() == 2 && folder[1] == ':';
    return folder.empty() || drive ? std::string(folder) + kSeparator : std::string(folder);
}

bool HasExtension(std::string_view name, std::string_view extension)
{
    if (name.size() < extension.size()) return false;
    const auto end = name.substr(name.size() - extension.size());
    // Folds only A to Z, whatever the locale; other bytes, such as those of accented letters in
    // UTF-8, must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::equal(end.begin(), end.end(), extension.begin(), [&](char a, char b) { return lower(a) == lower(b); });
}

std::string Join(std::string_view folder, std::string_view name)
{
    std::string joined(folder);
    // An empty folder is the root and needs its separator too: joined with "album.htm" it gives
    // "/album.htm" on POSIX, not a relative name.
    if (joined.empty() || joined.back() != kSeparator) joined += kSeparator;
    joined += name;
    return joined;
}

std::string Join(std::string_view folder, std::string_view subFolder, std::string_view name)
{
    return Join(Join(folder, subFolder), name);
}

}  // namespace pictavelo::PathText
