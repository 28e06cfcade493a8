#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace pictavelo {

// A file a design preview wrote, as it was when the preview wrote it.
struct PreviewFile {
    FileSystem::FileStamp stamp{};
    std::uint64_t contentHash = 0;  // ContentHash

    bool operator==(const PreviewFile&) const = default;
};

// What a design preview wrote into its folder, kept there (PreviewRecordFile) so that a later
// preview replaces the files it wrote and nothing else: a file of the same name that is not
// the one it wrote is the user's.
struct PreviewRecord {
    std::map<std::string, PreviewFile> files{};  // by name in the preview's folder

    bool operator==(const PreviewRecord&) const = default;
};

// The preview record's file. A person can read it (JSON); it is read strictly, as any input.
namespace PreviewRecordFile {

// The record's file name in the preview's folder.
constexpr std::string_view kName = "pictavelo-preview.json";

// The record in folder; nothing when the folder has none. Throws FileError naming the record
// and the cause when it can't be read or is no valid record: it doesn't parse, a value has the
// wrong type, or a name in it is not a plain file name or is the record's own.
std::optional<PreviewRecord> Read(const std::string& folder);

// Writes the record into folder whole or not at all (never through a link in its place);
// throws FileError.
void Write(const std::string& folder, const PreviewRecord& record);

// The file at path as a record keeps it, taken now; nothing when there is no regular file of
// its own there (nothing, a link, a folder). Throws FileError when it can't be read.
std::optional<PreviewFile> FileAsItIs(const std::string& path);

}  // namespace PreviewRecordFile

}  // namespace pictavelo
