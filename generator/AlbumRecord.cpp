#include "generator/AlbumRecord.h"

#include <algorithm>
#include <utility>

#include "generator/PageVocabulary.h"
#include "generator/RecordFields.h"
#include "generator/RecordFormat.h"
#include "generator/RecordMembers.h"
#include "generator/RecordValue.h"
#include "platform/PathText.h"
#include "settings/StoredSettings.h"

namespace pictavelo {

namespace {

constexpr RecordFormat kAlbumRecordFormat("pictavelo-album-record", 1, "an", "album record");

std::string RecordPath(const std::string& albumFolder) { return PathText::Join(albumFolder, AlbumRecordFile::kName); }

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

// ---- Writing

RecordJson SettingsJson(const AlbumSettings& settings)
{
    RecordJson design = RecordJson::object();
    for (const auto& stored : kStoredSettings) {
        if (!stored.IsDesignSetting()) continue;
        auto& value = design[std::string(stored.name)];
        if (std::holds_alternative<BackImageField>(stored.field))
            value = RecordFields::OfText(settings.Design.BackImage);
        else if (std::holds_alternative<FontStyleField>(stored.field))
            value = RecordFields::OfText(settings.Design.Font);
        else if (const auto* colour = std::get_if<ColourNumber DesignSettings::*>(&stored.field))
            value = settings.Design.*(*colour);
        else value = settings.Design.*std::get<DesignSwitch>(stored.field);
    }
    RecordJson json = RecordJson::object();
    json["AlbumTitle"] = RecordFields::OfText(settings.AlbumTitle);
    json["PhotosFolder"] = RecordFields::OfText(settings.PhotosFolder);
    json["AlbumPath"] = RecordFields::OfText(settings.AlbumPath());
    json["CoverPhotoPath"] = RecordFields::OfText(settings.CoverPhotoPath());
    json["AudioFilePath"] = RecordFields::OfText(settings.AudioFilePath());
    json["LoopSound"] = settings.LoopSound;
    json["SoundOnCoverOnly"] = settings.SoundOnCoverOnly;
    json["Design"] = std::move(design);
    return json;
}

RecordJson FileJson(const std::string& path, const RecordedFile& file)
{
    RecordJson json = RecordJson::object();
    json["path"] = RecordFields::OfText(path);
    json["size"] = file.stamp.size;
    json["modified"] = file.stamp.modified;
    if (file.contentHash) json["hash"] = RecordFields::OfHash(*file.contentHash);
    if (file.pending) json["pending"] = true;
    return json;
}

RecordJson PhotoJson(const RecordedPhoto& photo)
{
    RecordJson stamp = RecordJson::object();
    stamp["size"] = photo.stamp.size;
    stamp["modified"] = photo.stamp.modified;
    stamp["changed"] = photo.stamp.changed;
    stamp["device"] = photo.stamp.device;
    stamp["identity"] = photo.stamp.identity;
    RecordJson json = RecordJson::object();
    json["source"] = RecordFields::OfText(photo.source);
    json["stamp"] = std::move(stamp);
    json["name"] = RecordFields::OfText(photo.name);
    json["page"] = RecordFields::OfText(photo.page);
    if (photo.caption) json["caption"] = RecordFields::OfText(*photo.caption);
    if (photo.title) json["title"] = RecordFields::OfText(*photo.title);
    return json;
}

RecordJson RecordDocument(const AlbumRecord& record)
{
    RecordJson files = RecordJson::array();
    for (const auto& [path, file] : record.files) files.push_back(FileJson(path, file));
    RecordJson photos = RecordJson::array();
    for (const auto& photo : record.photos) photos.push_back(PhotoJson(photo));
    RecordJson json = kAlbumRecordFormat.Head();
    json["settings"] = SettingsJson(record.settings);
    json["stampedAt"] = record.stampedAt;
    json["files"] = std::move(files);
    json["photos"] = std::move(photos);
    return json;
}

// ---- Reading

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

void ReadFile(const RecordValue& value, const std::string& homePageName, std::map<std::string, RecordedFile>& files)
{
    auto members = value.Members();
    const auto pathValue = members.Required("path");
    auto path = pathValue.Text();
    if (!AlbumRecordFile::IsAlbumPath(path, homePageName)) pathValue.Fault("is not a file of the album's own");
    RecordedFile file;
    file.stamp.size = members.Required("size").WholeNumber<std::uintmax_t>();
    file.stamp.modified = members.Required("modified").WholeNumber<std::int64_t>();
    if (const auto hash = members.Optional("hash")) file.contentHash = hash->Hash();
    if (const auto pending = members.Optional("pending")) file.pending = pending->Switch();
    members.NoOthers();
    if (!files.emplace(std::move(path), file).second) pathValue.Fault("is recorded twice");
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
    photo.name = members.Required("name").PlainName();
    photo.page = members.Required("page").PlainName();
    if (const auto caption = members.Optional("caption")) photo.caption = caption->Text();
    if (const auto title = members.Optional("title")) photo.title = title->Text();
    members.NoOthers();
    return photo;
}

AlbumRecord ReadRecord(const RecordValue& root)
{
    auto members = root.Members();
    kAlbumRecordFormat.ReadHead(members);
    AlbumRecord record;
    record.settings = ReadSettings(members.Required("settings"));
    record.stampedAt = members.Required("stampedAt").WholeNumber<std::int64_t>();
    for (const auto& file : members.Required("files").Elements())
        ReadFile(file, record.settings.AlbumFileName(), record.files);
    for (const auto& photo : members.Required("photos").Elements()) record.photos.push_back(ReadPhoto(photo));
    members.NoOthers();
    return record;
}

}  // namespace

namespace AlbumRecordFile {

std::optional<AlbumRecord> Read(const std::string& albumFolder)
{
    const auto path = RecordPath(albumFolder);
    const auto json = kAlbumRecordFormat.Read(path);
    if (!json) return std::nullopt;
    return ReadRecord(RecordValue(*json, path, kAlbumRecordFormat));
}

void Write(const std::string& albumFolder, const AlbumRecord& record)
{
    RecordFormat::Write(RecordPath(albumFolder), RecordDocument(record));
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
    if (slash == path.npos) return RecordFields::IsPlainName(path) && (path == homePageName || path == "autorun.inf");
    const auto folder = path.substr(0, slash);
    const bool isAlbumFolder =
        folder == PageVocabulary::Folder::kThumbnails ||
        std::ranges::find(PageVocabulary::Folder::kAll, folder) != PageVocabulary::Folder::kAll.end();
    return isAlbumFolder && RecordFields::IsPlainName(path.substr(slash + 1));
}

}  // namespace AlbumRecordFile

}  // namespace pictavelo
