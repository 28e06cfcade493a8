/*
 * Brings album files up to date, writing only those that the record can't vouch for. Each writing
 * method hashes the content, or the photo it derives from, finds the record entry and asks Holds.
 * On a mismatch the file is written first and its entry replaced afterwards, so a write that
 * throws leaves the entry as it was. The record is held by reference and must outlive the object.
 */
#include "generator/AlbumFiles.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "generator/ContentHash.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"

namespace pictavelo {

namespace {

// The whole content of a file the album copies (an icon, the background image, the cover
// photo, the sound); throws FileError naming it.
std::string ContentOf(const std::string& path)
{
    auto opened = FileSystem::OpenForReading(path);
    if (!opened.stream) throw FileError("Cannot read", path, opened.cause);
    std::string content;
    char buffer[1 << 16];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, opened.stream)) > 0;)
        content.append(buffer, read);
    // fread gives 0 both at the end and on an error; only ferror tells them apart, and it must be
    // asked before the stream is closed.
    const bool failed = std::ferror(opened.stream) != 0;
    std::fclose(opened.stream);
    if (failed) throw FileError("Cannot read", path, "Input/output error");
    return content;
}

}  // namespace

AlbumFiles::AlbumFiles(std::string albumFolder, AlbumRecord& record)
    : albumFolder_(std::move(albumFolder)), record_(record)
{
}

void AlbumFiles::Write(const std::string& albumPath, std::string_view text)
{
    Write(albumPath, text, Entry(albumPath));
}

void AlbumFiles::Write(const std::string& albumPath, std::string_view text, RecordedFile& file)
{
    const auto hash = ContentHash(text);
    if (Holds(file, albumPath, hash)) return;
    file = {.stamp = FileSystem::WriteFile(AlbumRecordFile::FullPath(albumFolder_, albumPath), text),
            .contentHash = hash};
    wroteAny_ = true;
}

void AlbumFiles::Copy(const std::string& source, const std::string& albumPath, const FileSystem::HeadRewrite& head)
{
    auto content = ContentOf(source);
    if (head.rewrite) {
        std::vector<std::uint8_t> start(content.begin(),
                                        content.begin() + std::ptrdiff_t(std::min(head.bytes, content.size())));
        head.rewrite(start);
        // The rewrite must not lengthen the start: this overwrites in place and never grows
        // content.
        std::copy(start.begin(), start.end(), content.begin());
    }
    // Hashed after the rewrite, so a different rewrite of an unchanged source also causes a new
    // copy.
    const auto hash = ContentHash(content);
    auto& file = Entry(albumPath);
    if (Holds(file, albumPath, hash)) return;
    const auto target = AlbumRecordFile::FullPath(albumFolder_, albumPath);
    file = {.stamp = head.rewrite ? FileSystem::WriteFile(target, content)
                                  : FileSystem::CopyFileReplacing(source, target).copy,
            .contentHash = hash};
    wroteAny_ = true;
}

void AlbumFiles::MakeWebCopy(const std::string& photo, const std::string& albumPath, int webSize,
                             const std::function<FileSystem::FileStamp(const std::string& target)>& make)
{
    // The copy's own bytes come from the encoder: the photo's content stands for them.
    const auto hash = ContentHash(ContentOf(photo));
    auto& file = Entry(albumPath);
    if (Holds(file, albumPath, hash, webSize)) return;
    file = {.stamp = make(AlbumRecordFile::FullPath(albumFolder_, albumPath)), .contentHash = hash, .webSize = webSize};
    wroteAny_ = true;
}

RecordedFile& AlbumFiles::Entry(const std::string& albumPath)
{
    if (auto* file = record_.File(albumPath)) return *file;
    // Pending makes Holds fail, so a file new to the record gets written.
    return record_.files[albumPath] = {.pending = true};
}

bool AlbumFiles::Holds(const RecordedFile& file, const std::string& albumPath, std::uint64_t hash,
                       std::optional<int> webSize) const
{
    // The disk is asked last, only when the record matches. A file without a stamp compares
    // unequal. Sizes must match too: a copy recorded at 800 doesn't serve for 1024, nor for a
    // plain copy, which has no size.
    return !file.pending && file.contentHash == hash && file.webSize == webSize &&
           FileSystem::StampOfOwnFile(AlbumRecordFile::FullPath(albumFolder_, albumPath)) == file.stamp;
}

}  // namespace pictavelo
