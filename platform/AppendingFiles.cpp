#include "platform/AppendingFiles.h"

#include <cerrno>
#include <exception>
#include <system_error>
#include <utility>

#include "platform/FileError.h"
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

namespace pictavelo {

namespace {

constexpr std::size_t kWriteAtLeast = std::size_t{64} * 1024;

[[noreturn]] void Fail(const std::string& path, int error)
{
    throw FileError("Cannot write \"" + path + "\": " + std::generic_category().message(error));
}

void WriteOut(const std::string& path, int descriptor, std::string& pending)
{
    std::string_view left = pending;
    while (!left.empty()) {
        const auto written = ::write(descriptor, left.data(), left.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail(path, errno);
        }
        left.remove_prefix(std::size_t(written));
    }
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
        const int descriptor = FileSystem::OpenForWriting(path, O_APPEND);
        if (descriptor < 0) Fail(path, errno);
        files_.push_front({path, descriptor, {}});
    } else if (file != files_.begin()) {
        files_.splice(files_.begin(), files_, file);
    }
    auto& current = files_.front();
    current.pending.append(text);
    if (current.pending.size() >= kWriteAtLeast) WriteOut(current.path, current.descriptor, current.pending);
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
    const int descriptor = std::exchange(file.descriptor, -1);
    try {
        WriteOut(file.path, descriptor, file.pending);
    } catch (const FileError&) {
        ::close(descriptor);
        throw;
    }
    if (::close(descriptor) != 0) Fail(file.path, errno);
}

}  // namespace pictavelo
