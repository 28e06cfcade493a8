#include "platform/AppendingFiles.h"

#include <exception>
#include <utility>

#include "platform/FileError.h"
#include "platform/FileSystem.h"

namespace pictavelo {

namespace {

constexpr std::size_t kWriteAtLeast = std::size_t{64} * 1024;

void WriteOut(const std::string& path, FileSystem::FileHandle file, std::string& pending)
{
    FileSystem::WriteAll(file, pending, path);
    pending.clear();
}

}  // namespace

AppendingFiles::~AppendingFiles()
{
    // After a failure elsewhere, what was gathered is still written, as far as it goes.
    try {
        Flush();
    } catch (const FileError&) {
    }
}

void AppendingFiles::Append(const std::string& path, std::string_view text)
{
    auto file = files_.begin();
    while (file != files_.end() && file->path != path) ++file;
    if (file == files_.end()) {
        if (files_.size() >= openAtMost_) {
            // Out of the cache first: a file whose write failed is not tried again.
            auto evicted = std::move(files_.back());
            files_.pop_back();
            Close(evicted);
        }
        files_.push_front({path, FileSystem::OpenForAppending(path), {}});
    } else if (file != files_.begin()) {
        files_.splice(files_.begin(), files_, file);
    }
    auto& current = files_.front();
    current.pending.append(text);
    if (current.pending.size() >= kWriteAtLeast) WriteOut(current.path, current.file, current.pending);
}

// A failing file does not keep the others from being written and closed; the first
// failure is thrown once all are done.
void AppendingFiles::Flush()
{
    std::exception_ptr firstFailure;
    while (!files_.empty()) {
        auto file = std::move(files_.front());
        files_.pop_front();
        try {
            Close(file);
        } catch (const FileError&) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

void AppendingFiles::Close(OpenFile& file)
{
    const auto open = std::exchange(file.file, kClosed);
    try {
        WriteOut(file.path, open, file.pending);
    } catch (const FileError&) {
        FileSystem::CloseAfterFailure(open);
        throw;
    }
    FileSystem::Close(open, file.path);
}

}  // namespace pictavelo
