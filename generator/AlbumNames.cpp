/*
 * Hands out file names that stay apart on a disk that ignores letter case. The first pass assigns
 * each photo a name under its walk sequence number and each section a page base, and enters the
 * lower-case forms into the sets that later requests are tested against; the other passes look
 * photos up by the same number. The cover photo has to be reserved first, so that a photo of the
 * same name is the one renamed.
 */
#include "generator/AlbumNames.h"

#include <algorithm>

#include "generator/PageVocabulary.h"

namespace pictavelo {

namespace {

std::string Lower(std::string text)
{
    // Folds A to Z alone; the bytes of other UTF-8 letters pass through unchanged.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return text;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Numbered(const std::string& base, int number) { return base + " (" + std::to_string(number) + ")"; }

}  // namespace

void AlbumNames::Clear()
{
    photoBases_.clear();
    renamedPhotos_.clear();
    nextNumbers_.clear();
    sectionFiles_.clear();
}

void AlbumNames::ReserveCoverPhoto(const std::string& fileName)
{
    const auto lower = Lower(fileName);
    if (EndsWith(lower, ".jpg")) photoBases_.insert(lower.substr(0, lower.size() - 4));
}

// A photo B.jpg owns the pages B.htm and B$H.htm, so B clashes with B$H as well.
bool AlbumNames::PhotoNameTaken(const std::string& lowerBase) const
{
    static const auto twinMark = Lower(std::string(PageVocabulary::kSlideShowMark));
    if (photoBases_.contains(lowerBase) || photoBases_.contains(lowerBase + twinMark)) return true;
    return EndsWith(lowerBase, twinMark) &&
           photoBases_.contains(lowerBase.substr(0, lowerBase.size() - twinMark.size()));
}

std::string AlbumNames::AssignPhotoName(std::size_t sequence, const std::string& fileName)
{
    // Takes the last four characters as the extension, so the name must have at least four.
    const auto base = fileName.substr(0, fileName.size() - 4);
    const auto extension = fileName.substr(fileName.size() - 4);
    auto lowerBase = Lower(base);
    if (!PhotoNameTaken(lowerBase)) {
        photoBases_.insert(std::move(lowerBase));
        return fileName;
    }
    // Numbering goes on from where the last photo of this name stopped, so a name met in
    // many folders costs no more each time.
    auto& number = nextNumbers_.try_emplace(lowerBase, 2).first->second;
    while (PhotoNameTaken(Lower(Numbered(base, number)))) ++number;
    // After "Beach.jpg", a "beach.JPG" becomes "beach (2).JPG", and the next number tried for that
    // base is 3.
    auto renamed = Numbered(base, number) + extension;
    photoBases_.insert(Lower(Numbered(base, number++)));
    // Only renamed photos are stored; PhotoName gives any other photo its own name back.
    renamedPhotos_.emplace(sequence, renamed);
    return renamed;
}

std::string AlbumNames::PhotoName(std::size_t sequence, const std::string& fileName) const
{
    const auto renamed = renamedPhotos_.find(sequence);
    return renamed == renamedPhotos_.end() ? fileName : renamed->second;
}

std::string AlbumNames::AssignSectionPages(const std::string& sectionName)
{
    // Both pages must be free: once "Beach" owns beach.htm and beachtn.htm, a section "BeachTN"
    // would get beachtn.htm as its list page, so its base becomes "BeachTN (2)".
    auto taken = [this](const std::string& base) {
        return sectionFiles_.contains(Lower(PageVocabulary::ListPageName(base))) ||
               sectionFiles_.contains(Lower(PageVocabulary::ThumbnailPageName(base)));
    };
    std::string base = sectionName;
    for (int number = 2; taken(base); ++number) base = Numbered(sectionName, number);
    sectionFiles_.insert(Lower(PageVocabulary::ListPageName(base)));
    sectionFiles_.insert(Lower(PageVocabulary::ThumbnailPageName(base)));
    return base;
}

std::string AlbumNames::BackgroundImageName(const std::string& fileName)
{
    const auto& icons = PageVocabulary::Icon::kAll;
    // The file name is lowered but the icon names are not, so kAll must hold them in lower case,
    // each with an extension for the split below.
    if (std::find(icons.begin(), icons.end(), Lower(fileName)) == icons.end()) return fileName;
    const auto dot = fileName.rfind('.');
    return Numbered(fileName.substr(0, dot), 2) + fileName.substr(dot);
}

}  // namespace pictavelo
