/*
 * Turns an AlbumRecord into the record file in the album folder and back, and answers which files
 * the album wrote. The file has a head with the settings and the files that belong to no photo,
 * and a list of photos that is written and read one photo at a time. Reading checks each value,
 * takes the head after the photos and then builds three hash indexes over them. The searches by
 * source, name, page or album path rely on these indexes, so IndexPhotos must run again whenever
 * photos are added, moved or get another of those texts.
 */
#include "generator/AlbumRecord.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "generator/PageVocabulary.h"
#include "generator/RecordFields.h"
#include "generator/RecordFormat.h"
#include "generator/RecordLine.h"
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
    // Each turn takes the name up to the next "/" or the end of the path. An empty name fails,
    // which refuses the empty path as well as "/a", "a//b" and "a/"; the last of these leaves an
    // empty name after its slash.
    for (std::size_t start = 0;;) {
        const auto end = std::min(path.find('/', start), path.size());
        const auto name = path.substr(start, end - start);
        if (name.empty() || name == "." || name == ".." || name.find('\0') != name.npos) return false;
        // On Windows a backslash separates folders too, and a colon can name a drive, so neither
        // may hide inside a name.
        if (PathText::kStyle == PathText::Style::Windows && name.find_first_of("\\:") != name.npos) return false;
        if (end == path.size()) return true;
        start = end + 1;
    }
}

// ---- Writing

RecordJson SettingsJson(const AlbumSettings& settings)
{
    RecordJson design = RecordJson::object();
    // The member names come from the table that ReadSettings walks as well, so both sides agree on
    // them. The type held in stored.field picks the value; a new kind of field needs a branch here
    // and there, since the last branch takes whatever is left for a switch and std::get throws
    // when it is none.
    for (const auto& stored : kStoredSettings) {
        if (!stored.IsDesignSetting()) continue;
        auto& value = design[std::string(stored.name)];
        if (std::holds_alternative<BackImageField>(stored.field))
            value = RecordFields::OfText(settings.Design.BackImage);
        else if (std::holds_alternative<FontStyleField>(stored.field))
            value = RecordFields::OfText(settings.Design.Font);
        else if (const auto* colour = std::get_if<ColourNumber DesignSettings::*>(&stored.field))
            value = settings.Design.*(*colour);
        else if (std::holds_alternative<WebSizeField>(stored.field)) value = settings.Design.WebSize;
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

// A file's stamp, after the members that name it.
void AddFileMembers(RecordJson& json, const RecordedFile& file)
{
    json["size"] = file.stamp.size;
    json["modified"] = file.stamp.modified;
    // The members from here on are left out when there is nothing to say; ReadFileMembers takes a
    // missing one as no hash, no web size and not pending.
    if (file.contentHash) json["hash"] = RecordFields::OfHash(*file.contentHash);
    if (file.webSize) json["webSize"] = *file.webSize;
    if (file.pending) json["pending"] = true;
}

RecordJson FileJson(const std::string& path, const RecordedFile& file)
{
    RecordJson json = RecordJson::object();
    json["path"] = RecordFields::OfText(path);
    AddFileMembers(json, file);
    return json;
}

// A photo is written as a line of text of its own: an album has many.
void AddPhotoLine(const RecordedPhoto& photo, std::string& text)
{
    // Writes by hand the members that ReadPhoto takes. The two must change together: ReadPhoto
    // ends with NoOthers, so a member added only here has no reader there. Each Object has its own
    // End, and the End at the bottom closes the photo itself.
    RecordLine line(text);
    line.Text("source", photo.source)
        .Object("stamp")
        .Number("size", std::uint64_t(photo.stamp.size))
        .Number("modified", photo.stamp.modified)
        .Number("changed", photo.stamp.changed)
        .Number("device", photo.stamp.device)
        .Number("identity", photo.stamp.identity)
        .End()
        .Text("name", photo.name)
        .Text("page", photo.page);
    if (photo.caption) line.Text("caption", *photo.caption);
    if (photo.title) line.Text("title", *photo.title);
    // The object is written even when it holds neither text, so that a photo described with no
    // texts stays distinct from one without a description.
    if (photo.described) {
        line.Object("described");
        if (photo.described->caption) line.Text("caption", *photo.described->caption);
        if (photo.described->title) line.Text("title", *photo.described->title);
        line.End();
    }
    line.Object("files");
    const auto& files = photo.files;
    // The pairs hold pointers to the optionals, so no file entry is copied: *file is the optional
    // and **file the entry in it. The members are those of AddFileMembers, because ReadFileMembers
    // reads both kinds of entry.
    for (const auto& [kind, file] :
         {std::pair{"copy", &files.copy}, std::pair{"thumbnail", &files.thumbnail},
          std::pair{"photoPage", &files.photoPage}, std::pair{"slideShowPage", &files.slideShowPage}}) {
        if (!*file) continue;
        line.Object(kind)
            .Number("size", std::uint64_t((*file)->stamp.size))
            .Number("modified", (*file)->stamp.modified);
        if ((*file)->contentHash) line.Hash("hash", *(*file)->contentHash);
        if ((*file)->webSize) line.Number("webSize", std::int64_t(*(*file)->webSize));
        if ((*file)->pending) line.Switch("pending", true);
        line.End();
    }
    line.End();
    if (photo.copyKeepsLocation) line.Switch("copyKeepsLocation", true);
    line.End();
}

// All but the photos, which follow it one at a time.
RecordJson RecordHead(const AlbumRecord& record)
{
    RecordJson files = RecordJson::array();
    for (const auto& [path, file] : record.files) files.push_back(FileJson(path, file));
    RecordJson json = kAlbumRecordFormat.Head();
    json["settings"] = SettingsJson(record.settings);
    json["stampedAt"] = record.stampedAt;
    json["files"] = std::move(files);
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
        // A setting added to the design later is missing from an older album's record: that
        // album was made before it could do anything, as a switch off makes it (the size of
        // the copies for the web, which needs its switch on, stays as built in).
        const auto* designSwitch = std::get_if<DesignSwitch>(&stored.field);
        const bool webSize = std::holds_alternative<WebSizeField>(stored.field);
        const auto found = designSwitch || webSize ? design.Optional(stored.name) : design.Required(stored.name);
        if (!found) {
            // Switched off explicitly, not left at the value that a new AlbumSettings starts with.
            // The expression applies .* to *designSwitch, as designSwitch points to a pointer to
            // member. A missing web size passes through here untouched and keeps its starting
            // value.
            if (designSwitch) settings.Design.** designSwitch = false;
            continue;
        }
        const auto& member = *found;
        if (std::holds_alternative<BackImageField>(stored.field)) settings.Design.BackImage = member.Text();
        else if (std::holds_alternative<FontStyleField>(stored.field)) settings.Design.Font = member.Text();
        else if (const auto* colour = std::get_if<ColourNumber DesignSettings::*>(&stored.field))
            settings.Design.*(*colour) = member.WholeNumber<ColourNumber>();
        else if (webSize) {
            settings.Design.WebSize = member.WholeNumber<int>();
            // Both limits are allowed sizes themselves.
            if (settings.Design.WebSize < kSmallestWebSize || settings.Design.WebSize > kLargestWebSize)
                member.Fault("is not a size from " + std::to_string(kSmallestWebSize) + " to " +
                             std::to_string(kLargestWebSize));
        } else settings.Design.** designSwitch = member.Switch();
    }
    design.NoOthers();
    members.NoOthers();
    return settings;
}

// A file's stamp, after the members that name it are taken.
RecordedFile ReadFileMembers(RecordMembers& members)
{
    RecordedFile file;
    file.stamp.size = members.Required("size").WholeNumber<std::uintmax_t>();
    file.stamp.modified = members.Required("modified").WholeNumber<std::int64_t>();
    if (const auto hash = members.Optional("hash")) file.contentHash = hash->Hash();
    if (const auto webSize = members.Optional("webSize")) file.webSize = webSize->WholeNumber<int>();
    if (const auto pending = members.Optional("pending")) file.pending = pending->Switch();
    // Ends the reading of the whole object, so a caller must have taken its own members by now, as
    // ReadFile does with "path".
    members.NoOthers();
    return file;
}

void ReadFile(const RecordValue& value, const std::string& homePageName, AlbumRecord::FileMap& files)
{
    auto members = value.Members();
    const auto pathValue = members.Required("path");
    auto path = pathValue.Text();
    // The home page's name is one of the few allowed outside the folders, which is why the
    // settings are read before the files.
    if (!AlbumRecordFile::IsAlbumPath(path, homePageName)) pathValue.Fault("is not a file of the album's own");
    // emplace keeps the first entry of a path and reports a second one by false. The path may have
    // been moved from by then, so the fault is raised on pathValue, which also knows its place in
    // the record.
    if (!files.emplace(std::move(path), ReadFileMembers(members)).second) pathValue.Fault("is recorded twice");
}

RecordedPhotoFiles ReadPhotoFiles(const RecordValue& value)
{
    auto members = value.Members();
    RecordedPhotoFiles files;
    const auto read = [&members](std::string_view kind, std::optional<RecordedFile>& file) {
        // A kind that is missing leaves its optional empty: no such file is recorded for the
        // photo.
        if (const auto fileValue = members.Optional(kind)) {
            auto fileMembers = fileValue->Members();
            file = ReadFileMembers(fileMembers);
        }
    };
    read("copy", files.copy);
    read("thumbnail", files.thumbnail);
    read("photoPage", files.photoPage);
    read("slideShowPage", files.slideShowPage);
    members.NoOthers();
    return files;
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
    // Unlike the source, which may lie in subfolders, the name and the page are put straight
    // behind an album folder's name by ForEachFile, so each has to be a single file name.
    photo.name = members.Required("name").PlainName();
    photo.page = members.Required("page").PlainName();
    if (const auto caption = members.Optional("caption")) photo.caption = caption->Text();
    if (const auto title = members.Optional("title")) photo.title = title->Text();
    if (const auto described = members.Optional("described")) {
        auto texts = described->Members();
        // Made before its texts are looked for, so that an empty object still counts as a
        // description.
        photo.described.emplace();
        if (const auto caption = texts.Optional("caption")) photo.described->caption = caption->Text();
        if (const auto title = texts.Optional("title")) photo.described->title = title->Text();
        texts.NoOthers();
    }
    photo.files = ReadPhotoFiles(members.Required("files"));
    if (const auto keeps = members.Optional("copyKeepsLocation")) photo.copyKeepsLocation = keeps->Switch();
    members.NoOthers();
    return photo;
}

// The record but its photos, which record holds already.
void ReadRecordHead(const RecordValue& root, AlbumRecord& record)
{
    auto members = root.Members();
    kAlbumRecordFormat.ReadHead(members);
    // Comes before the files, because ReadFile needs the home page's name from these settings.
    record.settings = ReadSettings(members.Required("settings"));
    record.stampedAt = members.Required("stampedAt").WholeNumber<std::int64_t>();
    for (const auto& file : members.Required("files").Elements())
        ReadFile(file, record.settings.AlbumFileName(), record.files);
    // The photos went through the callback of Read already. Taking the member here makes the list
    // required and keeps NoOthers from meeting it as one that nobody asked for.
    members.Required("photos").Elements();
    members.NoOthers();
}

using IndexEntry = AlbumRecord::IndexEntry;

// std::hash promises equal results only within one run of the program, so these values serve the
// indexes in memory and must not be written to the record.
std::uint64_t TextHash(std::string_view text) { return std::hash<std::string_view>()(text); }

// The photos indexed by one of their texts, in the order of its hashes.
std::vector<IndexEntry> PhotosBy(const std::vector<RecordedPhoto>& photos, std::string RecordedPhoto::*text)
{
    std::vector<IndexEntry> entries(photos.size());
    for (std::uint32_t position = 0; position < entries.size(); ++position)
        entries[position] = {TextHash(photos[position].*text), position};
    // Hash first for the binary search, then position, so that photos of one hash stand in list
    // order; SecondWithSameText depends on that. An entry keeps only the hash and the position,
    // not the text.
    std::ranges::sort(entries, {}, [](const IndexEntry& entry) { return std::pair(entry.hash, entry.position); });
    return entries;
}

// The entries whose hash is that of wanted, among which the photo with that text is when there is one.
auto EntriesFor(const std::vector<IndexEntry>& entries, std::string_view wanted)
{
    return std::ranges::equal_range(entries, TextHash(wanted), {}, &IndexEntry::hash);
}

// Different texts can share a hash, so each candidate's text is compared before it counts as
// found. An index that was not built yet is empty and finds nothing. The pointer leads into the
// photos vector and holds only until that vector grows or is rearranged.
const RecordedPhoto* FindPhoto(const std::vector<RecordedPhoto>& photos, const std::vector<IndexEntry>& entries,
                               std::string RecordedPhoto::*text, std::string_view wanted)
{
    for (const auto& entry : EntriesFor(entries, wanted))
        if (photos[entry.position].*text == wanted) return &photos[entry.position];
    return nullptr;
}

// The later of the first two photos found with the same text, when there are two.
std::optional<std::size_t> SecondWithSameText(const std::vector<RecordedPhoto>& photos,
                                              const std::vector<IndexEntry>& entries, std::string RecordedPhoto::*text)
{
    // Gives the smallest position that repeats an earlier text. With the texts A, B, A, B at
    // positions 0 to 3, A repeats at 2 and B at 3, and the result is 2 whichever hash comes first
    // in the index; that is why the minimum is kept over all groups.
    std::optional<std::size_t> twice;
    for (auto first = entries.begin(); first != entries.end(); ++first) {
        // Entries of one hash lie together, in the order of their positions.
        for (auto later = first + 1; later != entries.end() && later->hash == first->hash; ++later) {
            if (photos[later->position].*text != photos[first->position].*text) continue;
            twice = std::min<std::size_t>(twice.value_or(later->position), later->position);
            // Later matches in the group have higher positions, so they can't lower the result.
            break;
        }
    }
    return twice;
}

// The photo page whose slide-show twin is page ("Beach$H.htm" gives "Beach.htm"); nothing for
// any other page.
std::optional<std::string> TwinOf(std::string_view page)
{
    if (!PageVocabulary::IsSlideShowPage(page)) return std::nullopt;
    // The test above must come first: remove_suffix does not check that the text is long enough.
    // The mark and the extension go together, then the extension alone is put back.
    page.remove_suffix(PageVocabulary::kSlideShowMark.size() + PageVocabulary::kPageExtension.size());
    return std::string(page).append(PageVocabulary::kPageExtension);
}

}  // namespace

std::optional<std::size_t> AlbumRecord::IndexPhotos()
{
    // All three indexes are rebuilt from nothing, and they stay usable for searches even when a
    // repeated text is found. It is then the caller's choice what to do about the position
    // returned; Read treats it as a fault.
    bySource_ = PhotosBy(photos, &RecordedPhoto::source);
    byName_ = PhotosBy(photos, &RecordedPhoto::name);
    byPage_ = PhotosBy(photos, &RecordedPhoto::page);
    std::optional<std::size_t> twice;
    for (const auto& [entries, text] :
         {std::pair(&bySource_, &RecordedPhoto::source), std::pair(&byName_, &RecordedPhoto::name),
          std::pair(&byPage_, &RecordedPhoto::page)}) {
        // The three texts are checked apart from each other, and the lowest position over all of
        // them is given. A photo whose name equals another photo's source is no repetition.
        if (const auto later = SecondWithSameText(photos, *entries, text))
            twice = std::min(twice.value_or(*later), *later);
    }
    return twice;
}

const RecordedFile* AlbumRecord::File(std::string_view albumPath) const
{
    namespace Folder = PageVocabulary::Folder;
    // Files that belong to no photo are listed under their full album path and are tried first.
    // Any other path is split at its slash: "Photos/Beach.jpg" becomes the folder "Photos" and the
    // name "Beach.jpg", which leads to the photo and from there to its copy. A photo without the
    // file asked for gives null, just as an unknown name does.
    if (const auto listed = files.find(albumPath); listed != files.end()) return &listed->second;
    const auto slash = albumPath.find('/');
    if (slash == albumPath.npos) return nullptr;
    const auto folder = albumPath.substr(0, slash);
    const auto name = albumPath.substr(slash + 1);
    const auto fileOf = [](const std::optional<RecordedFile>& file) { return file ? &*file : nullptr; };
    if (folder == Folder::kPhotos || folder == Folder::kThumbnails) {
        const auto* photo = PhotoNamed(name);
        if (!photo) return nullptr;
        return fileOf(folder == Folder::kPhotos ? photo->files.copy : photo->files.thumbnail);
    }
    if (folder != Folder::kPages) return nullptr;
    // A photo whose own page has this name settles the answer, also when no photo page is recorded
    // for it. Only without such a photo is the name tried as a slide-show page, by way of the
    // photo page it belongs to.
    if (const auto* photo = FindPhoto(photos, byPage_, &RecordedPhoto::page, name))
        return fileOf(photo->files.photoPage);
    const auto twinOf = TwinOf(name);
    const auto* photo = twinOf ? FindPhoto(photos, byPage_, &RecordedPhoto::page, *twinOf) : nullptr;
    return photo ? fileOf(photo->files.slideShowPage) : nullptr;
}

RecordedFile* AlbumRecord::File(std::string_view albumPath)
{
    // as_const picks the const overload, so the search exists once; without it this function would
    // call itself without end. Casting const away is allowed, since the record is not const when
    // this overload is chosen.
    return const_cast<RecordedFile*>(std::as_const(*this).File(albumPath));
}

void AlbumRecord::ForEachFile(
    const std::function<void(const std::string& albumPath, const RecordedFile& file)>& take) const
{
    namespace Folder = PageVocabulary::Folder;
    using AlbumRecordFile::InFolder;
    // The paths given to take have the form that File accepts. Those of the photos' files are
    // temporary strings that end with the call, so take must copy a path it wants to keep. It must
    // not add or remove entries of the record while this runs.
    for (const auto& [path, file] : files) take(path, file);
    for (const auto& photo : photos) {
        const auto& made = photo.files;
        if (made.copy) take(InFolder(Folder::kPhotos, photo.name), *made.copy);
        if (made.thumbnail) take(InFolder(Folder::kThumbnails, photo.name), *made.thumbnail);
        if (made.photoPage) take(InFolder(Folder::kPages, photo.page), *made.photoPage);
        if (made.slideShowPage)
            take(InFolder(Folder::kPages, PageVocabulary::SlideShowTwin(photo.page)), *made.slideShowPage);
    }
}

const RecordedPhoto* AlbumRecord::PhotoFrom(std::string_view source) const
{
    return FindPhoto(photos, bySource_, &RecordedPhoto::source, source);
}

const RecordedPhoto* AlbumRecord::PhotoNamed(std::string_view name) const
{
    return FindPhoto(photos, byName_, &RecordedPhoto::name, name);
}

RecordedPhoto* AlbumRecord::PhotoWithPage(std::string_view page)
{
    // The caller may change the photo through this pointer, but a new source, name or page makes
    // the indexes stale until IndexPhotos runs again.
    return const_cast<RecordedPhoto*>(FindPhoto(photos, byPage_, &RecordedPhoto::page, page));
}

namespace AlbumRecordFile {

std::optional<AlbumRecord> Read(const std::string& albumFolder)
{
    const auto path = RecordPath(albumFolder);
    AlbumRecord record;
    // The photos are read one at a time: an album of many photos has a record of many megabytes.
    const auto head = kAlbumRecordFormat.Read(path, "photos", [&](const RecordJson& photo, std::size_t index) {
        // The place, such as photos[2] counted from 0, is handed along so that a fault can say
        // which photo it concerns, though each photo arrives here on its own.
        record.photos.push_back(
            ReadPhoto(RecordValue(photo, RecordPlace().Member("photos").Element(index), path, kAlbumRecordFormat)));
    });
    if (!head) return std::nullopt;
    ReadRecordHead(RecordValue(*head, path, kAlbumRecordFormat), record);
    // Two photos with the same source, name or page would leave the searches with two answers, so
    // such a record is faulted and not used.
    if (const auto twice = record.IndexPhotos()) {
        kAlbumRecordFormat.Fault(
            path, "photos[" + std::to_string(*twice) + "] has the source, the name or the page of another photo");
    }
    return record;
}

std::optional<AlbumSettings> ReadSettings(const std::string& homePage)
{
    const auto albumFolder = PathText::FolderPart(homePage);
    const auto path = RecordPath(albumFolder);
    // The photos are passed over: only what the album is, is asked for.
    const auto head = kAlbumRecordFormat.Read(path, "photos", [](const RecordJson&, std::size_t) {});
    if (!head) return std::nullopt;
    AlbumRecord record;
    // The head is checked in full, its list of files included, although only the settings are
    // returned.
    ReadRecordHead(RecordValue(*head, path, kAlbumRecordFormat), record);
    // The folder where the record was found replaces the recorded one, so an album that was moved
    // is opened where it is now: recorded as /old/trip.htm and found in /new, it becomes
    // /new/trip.htm. The file name comes from the record, not from homePage.
    record.settings.SetAlbumPath(PathText::Join(albumFolder, record.settings.AlbumFileName()));
    return record.settings;
}

void Write(const std::string& albumFolder, const AlbumRecord& record)
{
    // The photos are turned into text one by one on request, so no JSON tree of the whole list is
    // ever built.
    RecordFormat::Write(RecordPath(albumFolder), RecordHead(record), "photos", record.photos.size(),
                        [&record](std::size_t index, std::string& text) { AddPhotoLine(record.photos[index], text); });
}

std::string InFolder(std::string_view folder, std::string_view name)
{
    // Always a "/", on Windows too: this is a path as the record lists it, and FullPath makes a
    // path on disk from it.
    return std::string(folder).append("/").append(name);
}

std::string FullPath(const std::string& albumFolder, std::string_view albumPath)
{
    // "Pages/Beach.htm" is handed to Join as two parts, so that Join sets the separator between
    // them. One split is enough, because an album path has at most one folder; a name without a
    // slash lies in the album folder itself.
    const auto slash = albumPath.find('/');
    if (slash == std::string_view::npos) return PathText::Join(albumFolder, albumPath);
    return PathText::Join(albumFolder, albumPath.substr(0, slash), albumPath.substr(slash + 1));
}

bool IsAlbumPath(std::string_view path, std::string_view homePageName)
{
    const auto slash = path.find('/');
    // When a record is read, homePageName comes from that record as well, so being equal to it is
    // not enough: the name must also be a plain one.
    if (slash == path.npos) return RecordFields::IsPlainName(path) && (path == homePageName || path == "autorun.inf");
    const auto folder = path.substr(0, slash);
    // The thumbnails' folder is named apart because kAll does not hold it. It is accepted whether
    // or not the album has thumbnails now, as this test knows nothing of the settings.
    const bool isAlbumFolder =
        folder == PageVocabulary::Folder::kThumbnails ||
        std::ranges::find(PageVocabulary::Folder::kAll, folder) != PageVocabulary::Folder::kAll.end();
    return isAlbumFolder && RecordFields::IsPlainName(path.substr(slash + 1));
}

}  // namespace AlbumRecordFile

}  // namespace pictavelo
