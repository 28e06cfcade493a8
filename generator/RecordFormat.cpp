#include "generator/RecordFormat.h"

#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "generator/RecordMembers.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "platform/NativePath.h"

namespace pictavelo {

namespace {

// The parser keeps one of two members of the same name and drops the other unseen; a record
// names each member once.
class DuplicateMemberFinder {
public:
    bool operator()(int /*depth*/, RecordJson::parse_event_t event, const RecordJson& parsed)
    {
        if (event == RecordJson::parse_event_t::object_start) {
            namesOfOpenObjects_.emplace_back();
        } else if (event == RecordJson::parse_event_t::object_end) {
            namesOfOpenObjects_.pop_back();
        } else if (event == RecordJson::parse_event_t::key) {
            const auto& name = parsed.get_ref<const std::string&>();
            if (!namesOfOpenObjects_.back().insert(name).second && !duplicate_) duplicate_ = name;
        }
        return true;
    }
    const std::optional<std::string>& Duplicate() const { return duplicate_; }

private:
    std::vector<std::set<std::string>> namesOfOpenObjects_;
    std::optional<std::string> duplicate_;
};

// The file's bytes; nothing when there is no file.
std::optional<std::string> ReadContent(const std::string& path)
{
    std::error_code unknown;
    if (std::filesystem::status(NativePath::FromUtf8(path), unknown).type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    std::string content;
    FileSystem::ReadInPieces(path, [&content](std::string_view piece) { content += piece; });
    return content;
}

}  // namespace

std::optional<RecordJson> RecordFormat::Read(const std::string& path) const
{
    const auto content = ReadContent(path);
    if (!content) return std::nullopt;
    DuplicateMemberFinder finder;
    RecordJson json;
    try {
        json = RecordJson::parse(*content, [&finder](int depth, RecordJson::parse_event_t event, RecordJson& parsed) {
            return finder(depth, event, parsed);
        });
    } catch (const RecordJson::parse_error& error) {
        // Its text starts with the library's own tag: "[json.exception.parse_error.101] parse error at ...".
        std::string_view cause = error.what();
        if (const auto tagEnd = cause.find("] "); cause.starts_with('[') && tagEnd != cause.npos)
            cause.remove_prefix(tagEnd + 2);
        Fault(path, "not JSON: " + std::string(cause));
    }
    if (finder.Duplicate()) Fault(path, "an object has two members \"" + *finder.Duplicate() + "\"");
    return json;
}

void RecordFormat::ReadHead(RecordMembers& members) const
{
    const auto format = members.Required("format");
    if (!format.GetJson().is_string() || format.GetJson().get_ref<const std::string&>() != marker_)
        format.Fault("is not \"" + std::string(marker_) + "\"");
    if (const auto version = members.Required("version").WholeNumber<std::int64_t>(); version != version_)
        throw FileError("Cannot read", format.RecordFilePath(),
                        std::string(article_) + " " + std::string(name_) + " of version " + std::to_string(version) +
                            ", which this version of Pictavelo cannot read");
}

RecordJson RecordFormat::Head() const
{
    RecordJson json = RecordJson::object();
    json["format"] = marker_;
    json["version"] = version_;
    return json;
}

void RecordFormat::Write(const std::string& path, const RecordJson& record)
{
    // Replaced by renaming a new file over it: a link in its place is replaced, not followed.
    FileSystem::ReplaceFile(path, record.dump(2) + "\n");
}

void RecordFormat::Fault(const std::string& path, const std::string& what) const
{
    throw FileError("Cannot read", path, "not " + std::string(article_) + " " + std::string(name_) + ": " + what);
}

}  // namespace pictavelo
