/*
 * Keeps the preview record as JSON. PreviewRecordDocument and ReadPreviewRecord are the two
 * directions and must agree on the member names and the kinds of value. Write turns a record into
 * a document and hands it to the record format; Read lets the format load the JSON, then takes it
 * apart member by member. FileAsItIs makes the entry that a recorded one can be compared with.
 */
#include "preview/PreviewRecord.h"

#include <utility>

#include "generator/ContentHash.h"
#include "generator/RecordFields.h"
#include "generator/RecordFormat.h"
#include "generator/RecordMembers.h"
#include "generator/RecordValue.h"
#include "platform/PathText.h"

namespace pictavelo {

namespace {

constexpr RecordFormat kPreviewRecordFormat("pictavelo-preview-record", 1, "a", "preview record");

std::string PreviewRecordPath(const std::string& folder) { return PathText::Join(folder, PreviewRecordFile::kName); }

RecordJson PreviewRecordDocument(const PreviewRecord& record)
{
    RecordJson files = RecordJson::array();
    // The map is sorted by name, so the same files are listed in the same order each time.
    for (const auto& [name, file] : record.files) {
        RecordJson json = RecordJson::object();
        json["name"] = RecordFields::OfText(name);
        json["size"] = file.stamp.size;
        json["modified"] = file.stamp.modified;
        json["hash"] = RecordFields::OfHash(file.contentHash);
        files.push_back(std::move(json));
    }
    RecordJson json = kPreviewRecordFormat.Head();
    json["files"] = std::move(files);
    return json;
}

void ReadPreviewFile(const RecordValue& value, std::map<std::string, PreviewFile>& files)
{
    auto members = value.Members();
    const auto nameValue = members.Required("name");
    auto name = nameValue.PlainName();
    // The record can't list itself: writing its own size and hash into it would change the content
    // they describe.
    if (name == PreviewRecordFile::kName) nameValue.Fault("is the record itself");
    PreviewFile file;
    file.stamp.size = members.Required("size").WholeNumber<std::uintmax_t>();
    file.stamp.modified = members.Required("modified").WholeNumber<std::int64_t>();
    file.contentHash = members.Required("hash").Hash();
    members.NoOthers();
    // emplace leaves an earlier entry as it is and returns false in second, which is how a
    // repeated name is noticed.
    if (!files.emplace(std::move(name), file).second) nameValue.Fault("is recorded twice");
}

PreviewRecord ReadPreviewRecord(const RecordValue& root)
{
    auto members = root.Members();
    kPreviewRecordFormat.ReadHead(members);
    PreviewRecord record;
    for (const auto& file : members.Required("files").Elements()) ReadPreviewFile(file, record.files);
    members.NoOthers();
    return record;
}

}  // namespace

namespace PreviewRecordFile {

std::optional<PreviewRecord> Read(const std::string& folder)
{
    const auto path = PreviewRecordPath(folder);
    const auto json = kPreviewRecordFormat.Read(path);
    if (!json) return std::nullopt;
    return ReadPreviewRecord(RecordValue(*json, path, kPreviewRecordFormat));
}

void Write(const std::string& folder, const PreviewRecord& record)
{
    RecordFormat::Write(PreviewRecordPath(folder), PreviewRecordDocument(record));
}

std::optional<PreviewFile> FileAsItIs(const std::string& path)
{
    // The stamp decides first: where it finds no regular file of its own, such as a link or a
    // folder, nothing is hashed.
    const auto stamp = FileSystem::StampOfOwnFile(path);
    if (!stamp) return std::nullopt;
    return PreviewFile{*stamp, ContentHashOfFile(path)};
}

}  // namespace PreviewRecordFile

}  // namespace pictavelo
