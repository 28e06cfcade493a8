#include "generator/AlbumWriter.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "generator/HomePage.h"
#include "generator/LocationRemoval.h"
#include "generator/PageVocabulary.h"
#include "generator/RunCancelled.h"
#include "generator/ShownTitle.h"
#include "generator/StyleSheet.h"
#include "imaging/PhotoNotDecodable.h"
#include "imaging/WebCopyMaker.h"
#include "platform/FileSystem.h"
#include "platform/NativePath.h"
#include "platform/PathText.h"

namespace pictavelo {

namespace {

namespace Folder = PageVocabulary::Folder;

// The walks of a run, in the order they run; the progress row shows their numbers.
enum WalkStep : int {
    kRegisterSections = 1,
    kQueueThumbnails,
    kNeighbours,
    kCopiesAndPages,
    kWalkCount = kCopiesAndPages
};

// A photo changed this close to the moment its stamp was taken may have changed again within
// the same tick of its file system's clock (two seconds on FAT), unseen by its stamp.
constexpr std::int64_t kRacyWindow = 3 * FileSystem::kFileTimeUnitsPerSecond;

constexpr std::size_t kNamedAtMost = 10;

// What the decoders of all threads may hold at once, which keeps the run under 100 MiB, with
// room for its own memory of a large tree. A progressive photo is held whole as coefficients:
// one of 12 megapixels takes about 36 MiB, and 72 MiB when its colour is not subsampled. A photo
// that needs more than all of it is decoded alone, the run's peak then being that photo's need.
constexpr std::size_t kDecoderMemory = std::size_t{64} << 20;
// A copy for the web of a 12-megapixel photo at 2048 pixels takes 33 MB by the makers' reckoning,
// its image three times over, and a progressive photo's 69 MB: with this much, a progressive
// photo's copy is made beside another one, not alone. The reckoning is generous (the encoded
// file, counted as large as the image, is a tenth of it): the run's peak on such photos stays
// under 100 MiB all the same (bench/web-copy-benchmark).
constexpr std::size_t kDecoderMemoryWithWebCopies = std::size_t{112} << 20;

using AlbumRecordFile::InFolder;

// A warning naming the items, a screenful at most, each on a line of its own.
template <typename Item, typename LineOf>
std::string NamedList(std::string text, const std::vector<Item>& items, LineOf lineOf)
{
    for (std::size_t i = 0; i < std::min(items.size(), kNamedAtMost); ++i) text += "\r\n" + lineOf(items[i]);
    if (items.size() > kNamedAtMost) text += "\r\nand " + std::to_string(items.size() - kNamedAtMost) + " more.";
    return text;
}

constexpr const char* kThumbnailsMissed =
    "No thumbnail could be made of the photos below; the thumbnail page shows them whole:";
constexpr const char* kWebCopiesMissed =
    "No copy for the web could be made of the photos below; the album holds them as they are, "
    "their location left out:";

// Names the photos no thumbnail or copy could be made of, and why.
std::string MissesWarning(std::string text, const std::vector<PhotoMisses::Miss>& misses)
{
    if (misses.empty()) return {};
    return NamedList(std::move(text), misses,
                     [](const PhotoMisses::Miss& miss) { return '"' + miss.photo + "\": " + miss.cause; });
}

std::string LocationWarning(const std::vector<std::string>& kept)
{
    if (kept.empty()) return {};
    return NamedList(
        "The location could not be removed from the photos below, which are not JPEG files "
        "Pictavelo can follow; their copies are the photos as they are:",
        kept, [](const std::string& photo) { return '"' + photo + '"'; });
}

std::string KeptFilesWarning(const std::vector<std::string>& kept)
{
    if (kept.empty()) return {};
    return NamedList(
        "The album no longer needs the files below, but they were changed after Pictavelo wrote them, "
        "so they are kept:",
        kept, [](const std::string& file) { return '"' + file + '"'; });
}

std::string JoinedWarnings(const std::string& first, const std::string& second)
{
    return first.empty() || second.empty() ? first + second : first + "\r\n\r\n" + second;
}

}  // namespace

AlbumWriter::AlbumWriter(const AlbumSettings& settings, ProgressReporter& progress, std::string programFolder,
                         std::optional<AlbumRecord> earlier, bool rebuild, const CancelFlag& cancel)
    : settings_(settings),
      progress_(progress),
      programFolder_(std::move(programFolder)),
      earlier_(std::move(earlier)),
      rebuild_(rebuild),
      cancel_(cancel),
      photosFolder_(PathText::Join(settings.AlbumFolder(), Folder::kPhotos)),
      thumbnailsFolder_(PathText::Join(settings.AlbumFolder(), Folder::kThumbnails)),
      sections_(names_),
      pieces_(settings),
      files_(settings.AlbumFolder(), record_),
      sectionPages_(pieces_, files_),
      photoPages_(pieces_, files_),
      decoderMemory_(settings.Design.WebCopies ? kDecoderMemoryWithWebCopies : kDecoderMemory),
      copies_(settings.Design.CopiesLeaveOutLocation())
{
    if (settings.Design.Thumbnails) thumbnails_.emplace(thumbnailsFolder_, decoderMemory_);
    if (settings.Design.WebCopies) webCopies_.emplace(photosFolder_, settings.Design.WebSize, decoderMemory_);
}

std::string AlbumWriter::Write()
{
    record_.settings = settings_;
    record_.stampedAt = FileSystem::FileTimeNow();
    // The album's own folders are left out of the walk, so it never walks its own output.
    std::vector<std::string> outputFolders;
    outputFolders.reserve(Folder::kAll.size() + 1);
    for (const auto folder : Folder::kAll) outputFolders.push_back(PathText::Join(settings_.AlbumFolder(), folder));
    outputFolders.push_back(thumbnailsFolder_);
    PhotoTreeWalk walk(settings_.PhotosFolder, outputFolders, settings_.CoverPhotoPath(), progress_, kWalkCount,
                       cancel_);

    RegisterSections(walk);
    RecordIntent();
    LayOutFolders();
    const auto backgroundImageName = CopyIconsAndFiles();
    files_.Write(InFolder(Folder::kStyles, PageVocabulary::kStyleSheet),
                 StyleSheetText(settings_, backgroundImageName));
    WriteHomePage(pieces_, sections_.All(), files_, settings_.AlbumFileName(), settings_.CoverPhotoName());
    QueueThumbnails(walk);
    RecordNeighbours(walk);
    CopyPhotosAndWritePages(walk);
    WriteSectionPages();
    WriteAutorun();
    const auto kept = RemoveLeftovers();
    RecordAlbum();
    return JoinedWarnings(
        JoinedWarnings(
            JoinedWarnings(thumbnails_ ? MissesWarning(kThumbnailsMissed, thumbnails_->Misses()) : std::string(),
                           webCopies_ ? MissesWarning(kWebCopiesMissed, WebCopyMisses()) : std::string()),
            LocationWarning(locationKept_)),
        KeptFilesWarning(kept));
}

void AlbumWriter::RegisterSections(PhotoTreeWalk& walk)
{
    for (const auto icon : PageVocabulary::Icon::kAll) Plan(InFolder(Folder::kBitmaps, icon));
    if (!settings_.Design.BackImage.empty())
        Plan(InFolder(Folder::kBitmaps, AlbumNames::BackgroundImageName(settings_.BackImageName())));
    if (!settings_.CoverPhotoPath().empty()) {
        names_.ReserveCoverPhoto(settings_.CoverPhotoName());
        Plan(InFolder(Folder::kPhotos, settings_.CoverPhotoName()));
    }
    if (!settings_.AudioFilePath().empty()) Plan(InFolder(Folder::kSounds, settings_.AudioFileName()));
    Plan(InFolder(Folder::kStyles, PageVocabulary::kStyleSheet));
    Plan(settings_.AlbumFileName());
    Plan("autorun.inf");

    const auto& photosFolder = settings_.PhotosFolder;
    recordAsBefore_ = earlier_ && earlier_->settings == settings_;
    // Copies made with the location and without it differ, though the photos don't; so do copies
    // for the web and the photos as they are, and copies for the web of another size.
    const auto removesLocation = [](const AlbumSettings& settings) {
        return settings.Design.RemoveLocation || settings.Design.WebCopies;
    };
    const bool plainCopiesAlike = earlier_ && removesLocation(earlier_->settings) == removesLocation(settings_);
    const auto webSize = settings_.Design.WebCopies ? std::optional(settings_.Design.WebSize) : std::nullopt;
    const auto copyAlike = [&](const RecordedFile& copy) {
        return copy.webSize == webSize && (webSize || plainCopiesAlike);
    };
    walk.Walk(kRegisterSections, [&](const WalkedPhoto& photo) {
        const auto name = names_.AssignPhotoName(photo.sequence, photo.listed.FileName());
        const auto place = sections_.AddPhoto(photo.section);
        if (place.number == 1) {
            const auto& section = sections_.SectionOf(place);
            Plan(InFolder(Folder::kSections, PageVocabulary::ListPageName(section.pagesBase)));
            Plan(InFolder(Folder::kSections, PageVocabulary::ThumbnailPageName(section.pagesBase)));
        }

        // The photo's path inside the photos folder, "/" between names, names it in the record.
        auto source = photo.path.substr(std::min(photo.path.size(), photosFolder.size()));
        source.erase(0, source.find_first_not_of(PathText::kSeparator));
        std::replace(source.begin(), source.end(), PathText::kSeparator, '/');
        const RecordedPhoto* before = earlier_ ? earlier_->PhotoFrom(source) : nullptr;
        // A photo copied now is stamped as it is copied.
        const auto stamp = before ? FileSystem::PhotoStampOf(photo.path) : std::nullopt;
        const bool unchanged = !rebuild_ && before && stamp && before->stamp == *stamp && before->name == name &&
                               earlier_->stampedAt - stamp->modified >= kRacyWindow;

        auto page = PageVocabulary::PhotoPageName(name);
        const bool samePlace = before && before->name == name && before->page == page;
        RecordedPhotoFiles files = samePlace ? before->files : RecordedPhotoFiles{};
        if (!samePlace || !files.copy) files.copy = Before(Folder::kPhotos, name);
        if (!samePlace || !files.photoPage) files.photoPage = Before(Folder::kPages, page);
        if (!samePlace || !files.slideShowPage)
            files.slideShowPage = Before(Folder::kPages, PageVocabulary::SlideShowTwin(page));
        if (!thumbnails_) files.thumbnail.reset();
        else if (!samePlace || !files.thumbnail) files.thumbnail = Before(Folder::kThumbnails, name);
        copyCurrent_.push_back(unchanged && copyAlike(*files.copy) &&
                               UnchangedSinceRecorded(*files.copy, Folder::kPhotos, name));
        thumbnailCurrent_.push_back(unchanged && thumbnails_ &&
                                    UnchangedSinceRecorded(*files.thumbnail, Folder::kThumbnails, name));
        // A copy or a thumbnail about to be made again stands for the photo no more.
        if (!copyCurrent_.back()) files.copy = RecordedFile{.pending = true};
        if (thumbnails_ && !thumbnailCurrent_.back()) files.thumbnail = RecordedFile{.pending = true};

        record_.photos.push_back({.source = std::move(source),
                                  .stamp = stamp.value_or(FileSystem::PhotoStamp{}),
                                  .name = name,
                                  .page = std::move(page),
                                  .caption = before ? before->caption : std::nullopt,
                                  .title = before ? before->title : std::nullopt,
                                  // Read again with the photo: it may say something else now.
                                  .described = copyCurrent_.back() ? before->described : std::nullopt,
                                  .files = files,
                                  .copyKeepsLocation = copyCurrent_.back() && before->copyKeepsLocation});
        recordAsBefore_ = recordAsBefore_ && photo.sequence < earlier_->photos.size() &&
                          earlier_->photos[photo.sequence] == record_.photos.back();
    });
    record_.IndexPhotos();
    if (!earlier_) return;
    recordAsBefore_ =
        recordAsBefore_ && earlier_->photos.size() == record_.photos.size() && earlier_->files == record_.files;
    FindLeftovers();
    earlier_.reset();
}

void AlbumWriter::FindLeftovers()
{
    const auto leftover = [this](std::string albumPath, const RecordedFile& file) {
        if (!record_.File(albumPath)) leftovers_.emplace_back(std::move(albumPath), file);
    };
    for (const auto& [path, file] : earlier_->files) leftover(path, file);
    for (const auto& photo : earlier_->photos) {
        // Most photos keep their names, and their files are this run's too: known without a
        // search by path.
        const auto* now = record_.PhotoNamed(photo.name);
        const bool samePage = now && now->page == photo.page;
        const auto check = [&](std::optional<RecordedFile> RecordedPhotoFiles::*kind, bool samePath,
                               std::string_view folder, std::string_view name) {
            const auto& file = photo.files.*kind;
            if (file && !(samePath && (now->files.*kind).has_value())) leftover(InFolder(folder, name), *file);
        };
        check(&RecordedPhotoFiles::copy, now != nullptr, Folder::kPhotos, photo.name);
        check(&RecordedPhotoFiles::thumbnail, now != nullptr, Folder::kThumbnails, photo.name);
        check(&RecordedPhotoFiles::photoPage, samePage, Folder::kPages, photo.page);
        check(&RecordedPhotoFiles::slideShowPage, samePage, Folder::kPages, PageVocabulary::SlideShowTwin(photo.page));
    }
}

void AlbumWriter::RecordIntent()
{
    // A new file is named as pending before it is written, so that a run killed part-way leaves
    // nothing the next run takes for the user's; the earlier run's leftovers stay the album's own.
    if (!namesNewFiles_) return;
    for (const auto& [path, file] : leftovers_) record_.files.emplace(path, file);
    AlbumRecordFile::Write(settings_.AlbumFolder(), record_);
    for (const auto& leftover : leftovers_) record_.files.erase(leftover.first);
}

void AlbumWriter::LayOutFolders() const
{
    for (const auto folder : Folder::kAll) FileSystem::TryCreateFolder(PathText::Join(settings_.AlbumFolder(), folder));
    if (thumbnails_) FileSystem::TryCreateFolder(thumbnailsFolder_);
}

std::string AlbumWriter::CopyIconsAndFiles()
{
    for (const auto icon : PageVocabulary::Icon::kAll)
        files_.Copy(PathText::Join(programFolder_, icon), InFolder(Folder::kBitmaps, icon));
    const auto backgroundImageName =
        settings_.Design.BackImage.empty() ? std::string() : AlbumNames::BackgroundImageName(settings_.BackImageName());
    if (!backgroundImageName.empty())
        files_.Copy(settings_.Design.BackImage, InFolder(Folder::kBitmaps, backgroundImageName));
    if (!settings_.CoverPhotoPath().empty()) CopyCoverPhoto();
    if (!settings_.AudioFilePath().empty())
        files_.Copy(settings_.AudioFilePath(), InFolder(Folder::kSounds, settings_.AudioFileName()));
    return backgroundImageName;
}

void AlbumWriter::CopyCoverPhoto()
{
    const auto& cover = settings_.CoverPhotoPath();
    const auto albumPath = InFolder(Folder::kPhotos, settings_.CoverPhotoName());
    if (webCopies_) {
        try {
            // Made before the photos are queued: the budget is the cover's alone.
            const WebCopyMaker maker(settings_.Design.WebSize, decoderMemory_);
            return files_.MakeWebCopy(cover, albumPath, settings_.Design.WebSize,
                                      [&](const std::string& target) { return maker.Make(cover, target); });
        } catch (const PhotoNotDecodable& failure) {
            coverMiss_ = {cover, failure.what()};
        }
    }
    bool kept = false;
    files_.Copy(cover, albumPath,
                settings_.Design.CopiesLeaveOutLocation() ? LocationRemoval::For(kept) : FileSystem::HeadRewrite{});
    if (kept) locationKept_.push_back(cover);
}

std::vector<PhotoMisses::Miss> AlbumWriter::WebCopyMisses() const
{
    auto misses = webCopies_->Misses();
    if (coverMiss_) misses.insert(misses.begin(), *coverMiss_);
    return misses;
}

void AlbumWriter::QueueThumbnails(PhotoTreeWalk& walk)
{
    walk.Walk(kQueueThumbnails, [this](const WalkedPhoto& photo) {
        const auto& name = record_.photos[photo.sequence].name;
        if (thumbnails_) thumbnails_->Queue(photo.sequence, photo.listed, name, thumbnailCurrent_[photo.sequence]);
        if (webCopies_) webCopies_->Queue(photo.sequence, photo.path, name, copyCurrent_[photo.sequence]);
    });
}

void AlbumWriter::RecordNeighbours(PhotoTreeWalk& walk)
{
    walk.Walk(kNeighbours, [this](const WalkedPhoto& photo) {
        sections_.RecordPhotoPage(photo.sequence, record_.photos[photo.sequence].page);
    });
}

void AlbumWriter::CopyPhotosAndWritePages(PhotoTreeWalk& walk)
{
    // A photo's pages may show what the photo says of itself, which is read as it is copied:
    // they are written once its copy is made, while the next photo's is.
    std::optional<std::size_t> copied;
    std::string copiedPath;
    const auto writePagesOfCopied = [this, &copied, &copiedPath] {
        if (!copied) return;
        auto& recorded = record_.photos[*copied];
        photoPages_.Write(PhotoOf(*copied), sections_.NeighboursOf(*copied), recorded.files);
        if (recorded.copyKeepsLocation) locationKept_.push_back(copiedPath);
        copied.reset();
    };
    const auto meet = [&](const WalkedPhoto& walked) {
        auto& recorded = record_.photos[walked.sequence];
        thumbnailMade_.push_back(thumbnails_ && thumbnails_->Made(walked.sequence));
        const bool describe = settings_.Design.PhotoCaptions && !recorded.described;
        // What an unchanged photo says, read now, is to be kept in the record too.
        recordAsBefore_ = recordAsBefore_ && !describe;
        CopyPhoto(walked, recorded, describe);
        writePagesOfCopied();
        copied = walked.sequence;
        copiedPath = walked.path;
    };
    try {
        walk.Walk(kCopiesAndPages, meet);
    } catch (const RunCancelled&) {
        // The photo at hand is finished, its copy and its pages with it.
        copies_.Finish();
        writePagesOfCopied();
        throw;
    }
    copies_.Finish();
    writePagesOfCopied();
}

void AlbumWriter::CopyPhoto(const WalkedPhoto& walked, RecordedPhoto& recorded, bool describe)
{
    if (copyCurrent_[walked.sequence]) return copies_.Keep(walked.path, recorded, describe);
    if (webCopies_) {
        if (const auto made = webCopies_->Outcome(walked.sequence)) {
            recorded.stamp = made->photo;
            recorded.files.copy = RecordedFile{.stamp = made->copy, .webSize = settings_.Design.WebSize};
            // What the photo says of itself is read from the photo: its copy says nothing.
            return copies_.Keep(walked.path, recorded, describe);
        }
    }
    copies_.Copy(walked.path, PathText::Join(photosFolder_, recorded.name), recorded, describe);
}

void AlbumWriter::WriteSectionPages()
{
    for (const auto& section : sections_.All()) {
        std::vector<SectionPages::Cell> cells;
        cells.reserve(section.photos.size());
        for (const auto sequence : section.photos) {
            cells.push_back({.photo = PhotoOf(sequence),
                             .imageFolder = thumbnailMade_[sequence] ? Folder::kThumbnails : Folder::kPhotos});
        }
        sectionPages_.Write(section, cells);
    }
}

void AlbumWriter::WriteAutorun()
{
    PageText autorun;
    autorun.Line("[autorun]");
    // Explorer takes a blank as the end of the file name unless the name is quoted.
    const auto& home = settings_.AlbumFileName();
    autorun.Line("OPEN=explorer.exe ", home.find(' ') == std::string::npos ? home : '"' + home + '"');
    files_.Write("autorun.inf", autorun.Text());
}

std::vector<std::string> AlbumWriter::RemoveLeftovers()
{
    std::vector<std::string> kept;
    for (const auto& [path, file] : leftovers_) {
        const auto fullPath = FullPath(path);
        const auto stamp = FileSystem::StampOfOwnFile(fullPath);
        std::error_code error;
        const bool changed = !file.pending && stamp && *stamp != file.stamp;
        if (changed || (!std::filesystem::remove(NativePath::FromUtf8(fullPath), error) && error)) {
            kept.push_back(fullPath);
            // Still the album's own: a later run must not take it for the user's.
            record_.files[path] = file;
        }
    }
    if (!thumbnails_) {
        // Only when empty: it holds no file of the album now, and the user's files stay.
        std::error_code ignored;
        std::filesystem::remove(NativePath::FromUtf8(thumbnailsFolder_), ignored);
    }
    return kept;
}

void AlbumWriter::RecordAlbum()
{
    if (thumbnails_) {
        // A thumbnail made is stamped as it is now; one that could not be made is not there.
        for (auto& photo : record_.photos) {
            auto& thumbnail = photo.files.thumbnail;
            if (thumbnail->pending) {
                const auto stamp = FileSystem::StampOfOwnFile(PathText::Join(thumbnailsFolder_, photo.name));
                thumbnail = stamp ? std::optional(RecordedFile{.stamp = *stamp}) : std::nullopt;
            }
        }
    }
    // An album made again unchanged keeps its record as it is, the moment its photos were
    // stamped included; a photo copied again is stamped anew.
    if (recordAsBefore_ && leftovers_.empty() && !files_.WroteAny()) return;
    AlbumRecordFile::Write(settings_.AlbumFolder(), record_);
}

void AlbumWriter::Plan(const std::string& albumPath) { record_.files.emplace(albumPath, Before(albumPath)); }

RecordedFile AlbumWriter::Before(std::string_view folder, std::string_view name)
{
    if (!earlier_) return Before(std::string());
    return Before(InFolder(folder, name));
}

RecordedFile AlbumWriter::Before(const std::string& albumPath)
{
    if (earlier_) {
        if (const auto* file = earlier_->File(albumPath)) return *file;
    }
    namesNewFiles_ = true;
    return {.pending = true};
}

std::string AlbumWriter::FullPath(std::string_view albumPath) const
{
    return AlbumRecordFile::FullPath(settings_.AlbumFolder(), albumPath);
}

bool AlbumWriter::UnchangedSinceRecorded(const RecordedFile& file, std::string_view folder, std::string_view name) const
{
    return !file.pending && FileSystem::StampOfOwnFile(FullPath(InFolder(folder, name))) == file.stamp;
}

AlbumPhoto AlbumWriter::PhotoOf(std::size_t sequence) const
{
    const auto& place = sections_.PlaceOf(sequence);
    const auto& recorded = record_.photos[sequence];
    // The photo's file name ends its source.
    const auto fileName = recorded.source.substr(recorded.source.rfind('/') + 1);
    // What the editor set comes first, then what the photo says, then the file name.
    const auto* described = settings_.Design.PhotoCaptions && recorded.described ? &*recorded.described : nullptr;
    const auto title = recorded.title ? recorded.title : described ? described->title : std::nullopt;
    const auto caption = recorded.caption ? recorded.caption : described ? described->caption : std::nullopt;
    return {.section = sections_.SectionOf(place),
            .number = place.number,
            .name = recorded.name,
            .title = title.value_or(ShownTitle(PhotoTitleFromFileName(fileName))),
            .caption = caption.value_or(std::string())};
}

}  // namespace pictavelo
