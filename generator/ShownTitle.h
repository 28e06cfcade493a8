#pragma once

#include <string>

namespace pictavelo {

// The title a photo's file name gives: leading digits, blanks and marks up to "9" dropped,
// then the extension; "No title" when nothing is left.
std::string PhotoTitleFromFileName(const std::string& fileName);

// The photo title as pages show it: a second ".jpg" left in the title (Beach.jpg.jpg) is dropped too.
std::string ShownTitle(const std::string& photoTitle);

}  // namespace pictavelo
