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
// names each member once. A pass of its own over the text: the parser's callbacks would walk
// every array of objects again at the end of each of its objects.
class DuplicateMemberFinder : public nlohmann::json_sax<RecordJson> {
public:
    bool null() override { return true; }
    bool boolean(bool /*value*/) override { return true; }
    bool number_integer(number_integer_t /*value*/) override { return true; }
    bool number_unsigned(number_unsigned_t /*value*/) override { return true; }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return true; }
    bool string(string_t& /*value*/) override { return true; }
    bool binary(binary_t& /*value*/) override { return true; }
    bool start_object(std::size_t /*elements*/) override
    {
        namesOfOpenObjects_.emplace_back();
        return true;
    }
    bool key(string_t& name) override
    {
        if (!namesOfOpenObjects_.back().insert(name).second && !duplicate_) duplicate_ = name;
        return true;
    }
    bool end_object() override
    {
        namesOfOpenObjects_.pop_back();
        return true;
    }
    bool start_array(std::size_t /*elements*/) override { return true; }
    bool end_array() override { return true; }
    // The parse proper reports the error.
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override
    {
        return false;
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
    RecordJson json;
    try {
        json = RecordJson::parse(*content);
    } catch (const RecordJson::parse_error& error) {
        // Its text starts with the library's own tag: "[json.exception.parse_error.101] parse error at ...".
        std::string_view cause = error.what();
        if (const auto tagEnd = cause.find("] "); cause.starts_with('[') && tagEnd != cause.npos)
            cause.remove_prefix(tagEnd + 2);
        Fault(path, "not JSON: " + std::string(cause));
    }
    DuplicateMemberFinder finder;
    RecordJson::sax_parse(*content, &finder);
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
