#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace pictavelo {

// A file operation that failed. The text names the file and the cause, ready to show; Path
// gives the file alone, so that a caller tells one file's failure from another's without
// reading the text.
class FileError : public std::runtime_error {
public:
    // The text reads: action "path": cause.
    FileError(const std::string& action, const std::string& path, const std::string& cause)
        : FileError(action + " \"" + path + "\": " + cause, path)
    {
    }
    // A text of the caller's own, which names the file.
    FileError(const std::string& text, std::string path) : std::runtime_error(text), path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace pictavelo
