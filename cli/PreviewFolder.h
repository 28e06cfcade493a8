#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generator/Problem.h"
#include "preview/PreviewRecord.h"

namespace pictavelo {

// The folder that pictavelo-cli preview writes into. It may be missing (it is made), empty,
// or hold an earlier preview, whose files the new one replaces: those its record lists and
// that are unchanged since it wrote them. Anything else in it is the user's, so the folder is
// refused.
class PreviewFolder {
public:
    explicit PreviewFolder(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

    // Why the preview can't go there, naming the folder and the first entry in the way by
    // name; nothing when it can. Throws FileError when the folder or the earlier preview's
    // record can't be read.
    std::optional<Problem> Refusal();

    // Makes the folder and the missing ones on the way; throws FileError naming the one
    // that can't be made.
    void Create();

    // Once the preview's files are written: removes the earlier preview's files that this one
    // no longer writes, where unchanged since, and records the files there now. Throws
    // FileError after removing the preview's files when the record can't be written.
    void Record();

    // Removes the folders Create made, the deepest first; one that is no longer empty stays.
    void RemoveMadeFolders();

private:
    std::string path_;
    std::optional<PreviewRecord> earlier_;  // as Refusal read it
    std::vector<std::string> made_;         // in the order they were made
};

}  // namespace pictavelo
