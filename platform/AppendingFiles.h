#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace pictavelo {

// Appends to many files, a few at a time: the most recently used files stay open with
// their text gathered in memory, so a run of appends to one file costs one write.
// Flush writes everything out and closes the files; failures throw FileError.
class AppendingFiles {
public:
    explicit AppendingFiles(std::size_t openAtMost = 16) : openAtMost_(openAtMost) {}
    ~AppendingFiles();
    AppendingFiles(const AppendingFiles&) = delete;
    AppendingFiles& operator=(const AppendingFiles&) = delete;

    void Append(const std::string& path, std::string_view text);
    void Flush();

private:
    struct OpenFile {
        std::string path;
        FileSystem::FileHandle file;
        std::string pending;
    };

    static constexpr FileSystem::FileHandle kClosed = -1;

    void Close(OpenFile& file);

    std::size_t openAtMost_;
    std::list<OpenFile> files_;  // most recently used first
};

}  // namespace pictavelo
