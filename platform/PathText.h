#pragma once

#include <string>
#include <string_view>

// Paths as the user and the pages see them: plain text, split at the platform's separator.
namespace pictavelo::PathText {

// The two systems' ways of naming files, and the way of the system the program runs on.
enum class Style { Posix, Windows };

#ifdef _WIN32
inline constexpr Style kStyle = Style::Windows;
#else
inline constexpr Style kStyle = Style::Posix;
#endif

inline constexpr char kSeparator = kStyle == Style::Windows ? '\\' : '/';

// The text after the last separator: the file name of a path, the last component of a
// folder, empty for a path that ends in a separator.
std::string LastComponent(std::string_view path);

// The text before the last separator: "/albums/trip" for "/albums/trip/album.htm", and
// empty (the file-system root) for "/album.htm".
std::string FolderPart(std::string_view path);

// The folder as the file system takes it: the empty text, which stands for the file-system
// root, becomes "/", and on Windows a drive "E:", which stands for its root, becomes "E:\".
std::string FolderOnDisk(std::string_view folder);

// Whether the name ends in the extension, letter case aside (".jpg" matches "x.JPG").
bool HasExtension(std::string_view name, std::string_view extension);

// folder, a separator unless folder already ends in one, and name.
std::string Join(std::string_view folder, std::string_view name);

// folder, sub-folder and name joined: the path of a file of the album's layout.
std::string Join(std::string_view folder, std::string_view subFolder, std::string_view name);

}  // namespace pictavelo::PathText
