#pragma once

#include <string>

namespace pictavelo {

// An expected failure: the text shown to the user, and the file or folder it is about, so that
// a front end decides what else to say by the path, never by reading the text.
struct Problem {
    std::string message;
    std::string path{};  // empty when the failure is about no one file or folder
};

}  // namespace pictavelo
