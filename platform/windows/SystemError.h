#pragma once

#include <string>

namespace pictavelo {

// The text of a Windows error code, in the words the POSIX build uses where the code has a
// POSIX counterpart ("No such file or directory"), so a message reads the same on both.
std::string SystemErrorText(unsigned long error);

}  // namespace pictavelo
