#include "platform/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/FileError.h"
#include "platform/PathText.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace pictavelo::FileSystem {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, const std::string& cause)
{
    throw FileError(what + " \"" + path + "\": " + cause);
}

void Put(const std::string& path, std::string_view content, const char* mode)
{
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), mode));
    if (!file) Fail("Cannot write", path, std::strerror(errno));
    if (std::fwrite(content.data(), 1, content.size(), file.get()) != content.size())
        Fail("Cannot write", path, std::strerror(errno));
    // A full disk may only show when the buffer is flushed at close.
    if (std::fclose(file.release()) != 0) Fail("Cannot write", path, std::strerror(errno));
}

// The empty folder text stands for the file-system root, as "E:" stands for a drive's root.
fs::path FolderPath(const std::string& folder)
{
    return folder.empty() ? fs::path(std::string(1, PathText::kSeparator)) : fs::path(folder);
}

}  // namespace

void WriteFile(const std::string& path, std::string_view content) { Put(path, content, "wb"); }

void AppendFile(const std::string& path, std::string_view content) { Put(path, content, "ab"); }

void CopyFileReplacing(const std::string& source, const std::string& target)
{
    std::error_code error;
    if (fs::equivalent(source, target, error)) return;
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    if (!error) return;
    if (!fs::exists(source)) Fail("Cannot read", source, "No such file or directory");
    throw FileError("Cannot copy \"" + source + "\" to \"" + target + "\": " + error.message());
}

void TryCreateFolder(const std::string& path)
{
    std::error_code ignored;
    fs::create_directory(path, ignored);
}

bool HasVisibleEntries(const std::string& folder)
{
    std::error_code error;
    for (fs::directory_iterator entry(FolderPath(folder), error), end; !error && entry != end; entry.increment(error)) {
        if (!entry->path().filename().string().starts_with('.')) return true;
    }
    return false;
}

std::string ProgramFolder()
{
#ifdef _WIN32
#error "ProgramFolder needs the Windows implementation (GetModuleFileNameW)"
#else
    std::error_code error;
    const auto executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path().string() : executable.parent_path().string();
#endif
}

}  // namespace pictavelo::FileSystem
