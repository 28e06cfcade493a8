#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "generator/AlbumRecord.h"
#include "platform/FileSystem.h"

namespace pictavelo {

// The files of an album as a run writes them, each named by its path inside the album folder
// ("Pages/Beach.htm"), and recorded in the record the run keeps as it writes them. A file the
// record shows holding that content already (the same content hash, the file unchanged since
// it was recorded) is not written again: making an unchanged album again writes nothing but
// its record.
class AlbumFiles {
public:
    // record lists what each file was before this run: as an earlier run recorded it, or pending.
    AlbumFiles(std::string albumFolder, AlbumRecord& record);

    // Writes the text into the file unless it holds it already; throws FileError.
    void Write(const std::string& albumPath, std::string_view text);
    // The same for a file whose entry in the record is known already.
    void Write(const std::string& albumPath, std::string_view text, RecordedFile& entry);
    // Copies the file into the album unless the copy there holds its content already; throws
    // FileError. A head rewrite changes the copy's start, and the copy is the changed content.
    void Copy(const std::string& source, const std::string& albumPath, const FileSystem::HeadRewrite& head = {});
    // The copy for the web of a photo, at most webSize pixels on its longest side: written by
    // make (which gives its stamp) unless the album's copy was made from the photo's present
    // content at that size and is unchanged since. Throws what make throws.
    void MakeWebCopy(const std::string& photo, const std::string& albumPath, int webSize,
                     const std::function<FileSystem::FileStamp(const std::string& target)>& make);

    // Whether any file was written.
    bool WroteAny() const { return wroteAny_; }

private:
    // The file's entry in the record, made pending when the record has none.
    RecordedFile& Entry(const std::string& albumPath);
    // Whether the album's file holds the content of that hash, or was made for the web at
    // webSize from it, unchanged since it was recorded.
    bool Holds(const RecordedFile& file, const std::string& albumPath, std::uint64_t hash,
               std::optional<int> webSize = std::nullopt) const;

    const std::string albumFolder_;
    AlbumRecord& record_;
    bool wroteAny_ = false;
};

}  // namespace pictavelo
