#pragma once

#include <stdexcept>
#include <string>

namespace pictavelo {

// A file operation of album generation that failed; the text names the file and the cause.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace pictavelo
