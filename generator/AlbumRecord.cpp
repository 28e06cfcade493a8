#include "generator/AlbumRecord.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <concepts>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "generator/PageVocabulary.h"
#include "generator/Utf8.h"
#include "platform/FileError.h"
#include "platform/NativePath.h"
#include "platform/PathText.h"
#include "settings/StoredSettings.h"

namespace pictavelo {

namespace {

// The members keep the order they are written in, so that the record reads from its format down.
using Json = nlohmann::ordered_json;

constexpr std::string_view kFormat = "pictavelo-album-record";
constexpr std::int64_t kVersion = 1;
constexpr std::string_view kHexDigits = "0123456789abcdef";

std::string RecordPath(const std::string& albumFolder) { return PathText::Join(albumFolder, AlbumRecordFile::kName); }

[[noreturn]] void ThrowNotARecord(const std::string& recordPath, const std::string& what)
{
    throw FileError("Cannot read", recordPath, "not an album record: " + what);
}

bool IsUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto character = Utf8::First(text.substr(at));
        if (!character.valid) return false;
        at += character.length;
    }
    return true;
}

// A name that is no path: not empty, "." or "..", and without "/", "\" (a separator on
// Windows, where the album may be read too) or NUL.
// A name of one file: on POSIX a backslash is a character like any other, and a photo's name may hold one.
bool IsPlainName(std::string_view name)
{
#ifdef _WIN32
    constexpr std::string_view kSeparators("/\\\0", 3);
#else
    constexpr std::string_view kSeparators("/\0", 2);
#endif
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kSeparators) == name.npos;
}

// A photo's path inside the photos folder: names, "/" between them, none of them a way out
// of the folder or, on Windows, a drive.
bool IsPathInside(std::string_view path)
{
    for (std::size_t start = 0;;) {
        const auto end = std::min(path.find('/', start), path.size());
        const auto name = path.substr(start, end - start);
        if (name.empty() || name == "." || name == ".." || name.find('\0') != name.npos) return false;
        if (PathText::kStyle == PathText::Style::Windows && name.find_first_of("\\:") != name.npos) return false;
        if (end == path.size()) return true;
        start = end + 1;
    }
}

std::string Hex(std::string_view bytes)
{
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0xF];
    }
    return hex;
}

std::optional<std::string> BytesOfHex(std::string_view hex)
{
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        const auto high = kHexDigits.find(hex[at]);
        const auto low = kHexDigits.find(hex[at + 1]);
        if (high == kHexDigits.npos || low == kHexDigits.npos) return std::nullopt;
        bytes += char(high << 4 | low);
    }
    return bytes;
}

// ---- Writing

// JSON holds UTF-8 alone; a text of other bytes (a file name in Latin-1 on Linux) is kept as
// its bytes in lower-case hexadecimal: {"bytes": "436166e9"}.
Json TextJson(const std::string& text)
{
    if (IsUtf8(text)) return text;
    Json bytes = Json::object();
    bytes["bytes"] = Hex(text);
    return bytes;
}

std::string HashText(std::uint64_t hash)
{
    std::string text(16, '0');
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, hash >>= 4) *digit = kHexDigits[hash & 0xF];
    return text;
}

Json SettingsJson(const AlbumSettings& settings)
{
    Json design = Json::object();
    for (const auto& stored : kStoredSettings) {
        if (!stored.IsDesignSetting()) continue;
        auto& value = design[std::string(stored.name)];
        if (std::holds_alternative<BackImageField>(stored.field)) value = TextJson(settings.Design.BackImage);
        else if (std::holds_alternative<FontStyleField>(stored.field)) value = TextJson(settings.Design.Font);
        else if (const auto* colour = std::get_if<ColourNumber DesignSettings::*>(&stored.field))
            value = settings.Design.*(*colour);
        else value = settings.Design.*std::get<DesignSwitch>(stored.field);
    }
    Json json = Json::object();
    json["AlbumTitle"] = TextJson(settings.AlbumTitle);
    json["PhotosFolder"] = TextJson(settings.PhotosFolder);
    json["AlbumPath"] = TextJson(settings.AlbumPath());
    json["CoverPhotoPath"] = TextJson(settings.CoverPhotoPath());
    json["AudioFilePath"] = TextJson(settings.AudioFilePath());
    json["LoopSound"] = settings.LoopSound;
    json["SoundOnCoverOnly"] = settings.SoundOnCoverOnly;
    json["Design"] = std::move(design);
    return json;
}

Json FileJson(const std::string& path, const RecordedFile& file)
{
    Json json = Json::object();
    json["path"] = TextJson(path);
    json["size"] = file.stamp.size;
    json["modified"] = file.stamp.modified;
    if (file.contentHash) json["hash"] = HashText(*file.contentHash);
    if (file.pending) json["pending"] = true;
    return json;
}

Json PhotoJson(const RecordedPhoto& photo)
{
    Json stamp = Json::object();
    stamp["size"] = photo.stamp.size;
    stamp["modified"] = photo.stamp.modified;
    stamp["changed"] = photo.stamp.changed;
    stamp["device"] = photo.stamp.device;
    stamp["identity"] = photo.stamp.identity;
    Json json = Json::object();
    json["source"] = TextJson(photo.source);
    json["stamp"] = std::move(stamp);
    json["name"] = TextJson(photo.name);
    json["page"] = TextJson(photo.page);
    if (photo.caption) json["caption"] = TextJson(*photo.caption);
    if (photo.title) json["title"] = TextJson(*photo.title);
    return json;
}

Json RecordJson(const AlbumRecord& record)
{
    Json files = Json::array();
    for (const auto& [path, file] : record.files) files.push_back(FileJson(path, file));
    Json photos = Json::array();
    for (const auto& photo : record.photos) photos.push_back(PhotoJson(photo));
    Json json = Json::object();
    json["format"] = kFormat;
    json["version"] = kVersion;
    json["settings"] = SettingsJson(record.settings);
    json["stampedAt"] = record.stampedAt;
    json["files"] = std::move(files);
    json["photos"] = std::move(photos);
    return json;
}

// ---- Reading

class RecordMembers;

// A value of the record and where it lies in it ("photos[3].stamp.size"), taken as the kind
// of value it must be: any other kind makes the file no album record.
class RecordValue {
public:
    RecordValue(const Json& json, std::string where, const std::string& recordPath)
        : json_(json), where_(std::move(where)), recordPath_(recordPath)
    {
    }

    const Json& GetJson() const { return json_; }
    const std::string& RecordFilePath() const { return recordPath_; }
    // Where the value lies, as the causes name it.
    std::string Where() const { return where_.empty() ? "the record" : where_; }
    std::string WhereOf(std::string_view member) const
    {
        return where_.empty() ? std::string(member) : where_ + "." + std::string(member);
    }

    [[noreturn]] void Fault(const std::string& what) const { ThrowNotARecord(recordPath_, Where() + " " + what); }

    std::string Text() const
    {
        if (json_.is_string()) return json_.get<std::string>();
        if (json_.is_object() && json_.size() == 1 && json_.contains("bytes") && json_["bytes"].is_string()) {
            if (auto bytes = BytesOfHex(json_["bytes"].get_ref<const std::string&>())) return *std::move(bytes);
        }
        Fault(R"(is neither a text nor {"bytes": "lower-case hexadecimal"})");
    }

    template <std::integral Number>
    Number WholeNumber() const
    {
        // The parser keeps a number below zero as signed, any other as unsigned.
        if (json_.is_number_unsigned()) {
            if (const auto number = json_.get<std::uint64_t>(); std::in_range<Number>(number)) return Number(number);
        } else if (json_.is_number_integer()) {
            if (const auto number = json_.get<std::int64_t>(); std::in_range<Number>(number)) return Number(number);
        }
        Fault("is not a whole number from " + std::to_string(std::numeric_limits<Number>::min()) + " to " +
              std::to_string(std::numeric_limits<Number>::max()));
    }

    bool Switch() const
    {
        if (!json_.is_boolean()) Fault("is neither true nor false");
        return json_.get<bool>();
    }

    std::vector<RecordValue> Elements() const
    {
        if (!json_.is_array()) Fault("is not a list");
        std::vector<RecordValue> elements;
        elements.reserve(json_.size());
        for (std::size_t index = 0; index < json_.size(); ++index)
            elements.emplace_back(json_[index], where_ + "[" + std::to_string(index) + "]", recordPath_);
        return elements;
    }

    RecordMembers Members() const;

private:
    const Json& json_;
    std::string where_;
    const std::string& recordPath_;
};

// The members of an object of the record, each taken once by its name: a member missing, or
// one left over that no album record has, makes the file no album record.
class RecordMembers {
public:
    explicit RecordMembers(const RecordValue& object) : object_(object)
    {
        if (!object.GetJson().is_object()) object.Fault("is not an object");
    }

    RecordValue Required(std::string_view name)
    {
        auto member = Optional(name);
        if (!member) object_.Fault("has no member \"" + std::string(name) + "\"");
        return *std::move(member);
    }

    std::optional<RecordValue> Optional(std::string_view name)
    {
        const auto found = object_.GetJson().find(name);
        if (found == object_.GetJson().end()) return std::nullopt;
        taken_.emplace(name);
        return RecordValue(*found, object_.WhereOf(name), object_.RecordFilePath());
    }

    // Once every member a record has is taken.
    void NoOthers() const
    {
        for (const auto& [name, value] : object_.GetJson().items())
            if (!taken_.contains(name)) object_.Fault("has a member \"" + name + "\" that no album record has");
    }

private:
    const RecordValue& object_;
    std::set<std::string, std::less<>> taken_;
};

RecordMembers RecordValue::Members() const { return RecordMembers(*this); }

AlbumSettings ReadSettings(const RecordValue& value)
{
    auto members = value.Members();
    AlbumSettings settings;
    settings.AlbumTitle = members.Required("AlbumTitle").Text();
    settings.PhotosFolder = members.Required("PhotosFolder").Text();
    settings.SetAlbumPath(members.Required("AlbumPath").Text());
    settings.SetCoverPhoto(members.Required("CoverPhotoPath").Text());
    settings.SetAudioFile(members.Required("AudioFilePath").Text());
    settings.LoopSound = members.Required("LoopSound").Switch();
    settings.SoundOnCoverOnly = members.Required("SoundOnCoverOnly").Switch();
    const auto designValue = members.Required("Design");
    auto design = designValue.Members();
    for (const auto& stored : kStoredSettings) {
        if (!stored.IsDesignSetting()) continue;
        const auto member = design.Required(stored.name);
        if (std::holds_alternative<BackImageField>(stored.field)) settings.Design.BackImage = member.Text();
        else if (std::holds_alternative<FontStyleField>(stored.field)) settings.Design.Font = member.Text();
        else if (const auto* colour = std::get_if<ColourNumber DesignSettings::*>(&stored.field))
            settings.Design.*(*colour) = member.WholeNumber<ColourNumber>();
        else settings.Design.*std::get<DesignSwitch>(stored.field) = member.Switch();
    }
    design.NoOthers();
    members.NoOthers();
    return settings;
}

std::uint64_t ReadHash(const RecordValue& value)
{
    const auto text = value.Text();
    const auto bytes = text.size() == 16 ? BytesOfHex(text) : std::nullopt;
    if (!bytes) value.Fault("is not 16 lower-case hexadecimal digits");
    std::uint64_t hash = 0;
    for (const unsigned char byte : *bytes) hash = hash << 8 | byte;
    return hash;
}

void ReadFile(const RecordValue& value, const std::string& homePageName, std::map<std::string, RecordedFile>& files)
{
    auto members = value.Members();
    const auto pathValue = members.Required("path");
    auto path = pathValue.Text();
    if (!AlbumRecordFile::IsAlbumPath(path, homePageName)) pathValue.Fault("is not a file of the album's own");
    RecordedFile file;
    file.stamp.size = members.Required("size").WholeNumber<std::uintmax_t>();
    file.stamp.modified = members.Required("modified").WholeNumber<std::int64_t>();
    if (const auto hash = members.Optional("hash")) file.contentHash = ReadHash(*hash);
    if (const auto pending = members.Optional("pending")) file.pending = pending->Switch();
    members.NoOthers();
    if (!files.emplace(std::move(path), file).second) pathValue.Fault("is recorded twice");
}

std::string ReadPlainName(const RecordValue& value)
{
    auto name = value.Text();
    if (!IsPlainName(name)) value.Fault("is not a plain file name");
    return name;
}

RecordedPhoto ReadPhoto(const RecordValue& value)
{
    auto members = value.Members();
    RecordedPhoto photo;
    const auto source = members.Required("source");
    photo.source = source.Text();
    if (!IsPathInside(photo.source)) source.Fault("is not a path inside the photos folder");
    const auto stampValue = members.Required("stamp");
    auto stamp = stampValue.Members();
    photo.stamp.size = stamp.Required("size").WholeNumber<std::uintmax_t>();
    photo.stamp.modified = stamp.Required("modified").WholeNumber<std::int64_t>();
    photo.stamp.changed = stamp.Required("changed").WholeNumber<std::int64_t>();
    photo.stamp.device = stamp.Required("device").WholeNumber<std::uint64_t>();
    photo.stamp.identity = stamp.Required("identity").WholeNumber<std::uint64_t>();
    stamp.NoOthers();
    photo.name = ReadPlainName(members.Required("name"));
    photo.page = ReadPlainName(members.Required("page"));
    if (const auto caption = members.Optional("caption")) photo.caption = caption->Text();
    if (const auto title = members.Optional("title")) photo.title = title->Text();
    members.NoOthers();
    return photo;
}

AlbumRecord ReadRecord(const RecordValue& root)
{
    auto members = root.Members();
    const auto format = members.Required("format");
    if (!format.GetJson().is_string() || format.GetJson().get_ref<const std::string&>() != kFormat)
        format.Fault("is not \"" + std::string(kFormat) + "\"");
    if (const auto version = members.Required("version").WholeNumber<std::int64_t>(); version != kVersion)
        throw FileError(
            "Cannot read", root.RecordFilePath(),
            "an album record of version " + std::to_string(version) + ", which this version of Pictavelo cannot read");
    AlbumRecord record;
    record.settings = ReadSettings(members.Required("settings"));
    record.stampedAt = members.Required("stampedAt").WholeNumber<std::int64_t>();
    for (const auto& file : members.Required("files").Elements())
        ReadFile(file, record.settings.AlbumFileName(), record.files);
    for (const auto& photo : members.Required("photos").Elements()) record.photos.push_back(ReadPhoto(photo));
    members.NoOthers();
    return record;
}

// The parser keeps one of two members of the same name and drops the other unseen; a record
// names each member once. A pass of its own over the text: the parser's callbacks would walk
// every array of objects again at the end of each of its objects.
class DuplicateMemberFinder : public nlohmann::json_sax<Json> {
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

Json Parse(const std::string& text, const std::string& recordPath)
{
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // Its text starts with the library's own tag: "[json.exception.parse_error.101] parse error at ...".
        std::string_view cause = error.what();
        if (const auto tagEnd = cause.find("] "); cause.starts_with('[') && tagEnd != cause.npos)
            cause.remove_prefix(tagEnd + 2);
        ThrowNotARecord(recordPath, "not JSON: " + std::string(cause));
    }
    DuplicateMemberFinder finder;
    Json::sax_parse(text, &finder);
    if (finder.Duplicate()) ThrowNotARecord(recordPath, "an object has two members \"" + *finder.Duplicate() + "\"");
    return json;
}

// The file's bytes; nothing when there is no file.
std::optional<std::string> ReadContent(const std::string& path)
{
    std::error_code unknown;
    if (std::filesystem::status(NativePath::FromUtf8(path), unknown).type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    const auto opened = FileSystem::OpenForReading(path);
    if (opened.stream == nullptr) throw FileError("Cannot read", path, opened.cause);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(opened.stream, &std::fclose);
    std::string content;
    std::array<char, 1 << 16> buffer{};
    for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), stream.get())) > 0;)
        content.append(buffer.data(), read);
    if (std::ferror(stream.get())) throw FileError("Cannot read", path, std::generic_category().message(errno));
    return content;
}

}  // namespace

namespace AlbumRecordFile {

std::optional<AlbumRecord> Read(const std::string& albumFolder)
{
    const auto path = RecordPath(albumFolder);
    const auto content = ReadContent(path);
    if (!content) return std::nullopt;
    const auto json = Parse(*content, path);
    return ReadRecord(RecordValue(json, "", path));
}

void Write(const std::string& albumFolder, const AlbumRecord& record)
{
    // Replaced by renaming a new file over it: a link in its place is replaced, not followed.
    FileSystem::ReplaceFile(RecordPath(albumFolder), RecordJson(record).dump(2) + "\n");
}

std::string InFolder(std::string_view folder, std::string_view name)
{
    return std::string(folder).append("/").append(name);
}

std::string FullPath(const std::string& albumFolder, std::string_view albumPath)
{
    const auto slash = albumPath.find('/');
    if (slash == std::string_view::npos) return PathText::Join(albumFolder, albumPath);
    return PathText::Join(albumFolder, albumPath.substr(0, slash), albumPath.substr(slash + 1));
}

bool IsAlbumPath(std::string_view path, std::string_view homePageName)
{
    const auto slash = path.find('/');
    if (slash == path.npos) return IsPlainName(path) && (path == homePageName || path == "autorun.inf");
    const auto folder = path.substr(0, slash);
    const bool isAlbumFolder =
        folder == PageVocabulary::Folder::kThumbnails ||
        std::ranges::find(PageVocabulary::Folder::kAll, folder) != PageVocabulary::Folder::kAll.end();
    return isAlbumFolder && IsPlainName(path.substr(slash + 1));
}

}  // namespace AlbumRecordFile

}  // namespace pictavelo
