#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generator/Problem.h"

namespace pictavelo {

// The folder that pictavelo-cli preview writes into. It may be missing (it is made), empty,
// or hold an earlier preview, whose files the new one replaces; anything else in it is the
// user's, so the folder is refused.
class PreviewFolder {
public:
    explicit PreviewFolder(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

    // Why the preview can't go there, naming the folder; nothing when it can. Throws FileError
    // when the folder can't be read.
    std::optional<Problem> Refusal() const;

    // Makes the folder and the missing ones on the way; throws FileError naming the one
    // that can't be made.
    void Create();

    // Removes the folders Create made, the deepest first; one that is no longer empty stays.
    void RemoveMadeFolders();

private:
    std::string path_;
    std::vector<std::string> made_;  // in the order they were made
};

}  // namespace pictavelo
