#pragma once

#include <string>

namespace pictavelo {

// The photo title as pages show it: a second ".jpg" left in the title (Beach.jpg.jpg) is dropped too.
std::string ShownTitle(const std::string& photoTitle);

}  // namespace pictavelo
