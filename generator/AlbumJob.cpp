/*
 * Keeps the section lists of one album run in step and numbers the photos in them. Registering a
 * section adds a slot to each list and asks names_ for its page base; later passes raise the
 * counts and fill one row of page names per slot. Sections must be registered before photos are
 * counted, because each registration sets all counts and rows back to empty.
 */
#include "generator/AlbumJob.h"

#include "generator/PageVocabulary.h"
#include "platform/FileError.h"
#include "platform/PathText.h"

namespace pictavelo {

std::string PhotoTitleFromFileName(const std::string& fileName)
{
    // The unsigned comparison keeps the bytes of UTF-8 letters, which are all above '9'. "012
    // Beach.jpg" loses "012 " and gives "Beach"; "1234.jpg" loses its dot as well, leaves "jpg"
    // and so has no title.
    std::size_t start = 0;
    while (start < fileName.size() && static_cast<unsigned char>(fileName[start]) <= '9') ++start;
    const auto rest = fileName.substr(start);
    return rest.size() <= 4 ? "No title" : rest.substr(0, rest.size() - 4);
}

std::string SectionNameOfFolder(std::string_view folder)
{
    while (!folder.empty() && folder.back() == PathText::kSeparator) folder.remove_suffix(1);
    auto name = PathText::LastComponent(folder);
    return name.empty() ? std::string(PageVocabulary::kRootSection) : name;
}

void AlbumJob::DerivePhotoTitle(const std::string& photoPath)
{
    CurrentPhotoTitle = PhotoTitleFromFileName(PathText::LastComponent(photoPath));
    CurrentSection = CurrentFolderName;
}

std::size_t AlbumJob::SectionSlot(const std::string& sectionName) const
{
    // Finds slot 0 for the empty name, also once RegisterSection has given that name a slot of its
    // own.
    const auto slot = firstSlot_.find(sectionName);
    if (slot == firstSlot_.end())
        throw FileError("The section \"" + sectionName + "\" was not registered", std::string());
    return slot->second;
}

bool AlbumJob::RegisterSection(const std::string& sectionName)
{
    // The empty name is in firstSlot_ from the reset on, so emptyNameSlot_ tells whether it was
    // registered: 0 means not yet.
    if (sectionName.empty() ? emptyNameSlot_ != 0 : firstSlot_.contains(sectionName)) return false;
    sectionNames_.push_back(sectionName);
    const auto slot = sectionNames_.size() - 1;
    if (sectionName.empty()) emptyNameSlot_ = slot;
    else firstSlot_.emplace(sectionName, slot);
    sectionPhotoCounts_.assign(sectionNames_.size(), 0);
    sectionPhotoPages_.assign(sectionNames_.size(), {});
    sectionPages_.push_back(names_.AssignSectionPages(sectionName));
    return true;
}

const std::string& AlbumJob::SectionPages(const std::string& sectionName) const
{
    return sectionPages_.at(sectionName.empty() ? emptyNameSlot_ : SectionSlot(sectionName));
}

std::int32_t AlbumJob::CountPhoto(const std::string& sectionName)
{
    return ++sectionPhotoCounts_[SectionSlot(sectionName)];
}

void AlbumJob::RecordPhotoPage(const std::string& sectionName, const std::string& photoFileName)
{
    const auto slot = SectionSlot(sectionName);
    // Raises the count itself: the first photo gets k = 1 and a row of two entries, of which entry
    // 0 stays empty.
    const auto k = std::size_t(++sectionPhotoCounts_[slot]);
    auto& row = sectionPhotoPages_[slot];
    if (row.size() <= k) row.resize(k + 1);
    row[k] = PageVocabulary::PhotoPageName(photoFileName);
}

std::string AlbumJob::PhotoPage(std::size_t slot, std::int64_t k) const
{
    const auto& row = sectionPhotoPages_.at(slot);
    return k > 0 && std::size_t(k) < row.size() ? row[std::size_t(k)] : std::string();
}

void AlbumJob::PreparePhotoPageTable()
{
    // Reserves by the counts of the earlier pass, so this must come before they go back to zero
    // for the numbering to start again.
    for (std::size_t slot = 0; slot < sectionPhotoPages_.size(); ++slot)
        sectionPhotoPages_[slot].reserve(std::size_t(sectionPhotoCounts_[slot]) + 1);
    ResetPhotoCounts();
}

void AlbumJob::ResetPhotoCounts() { sectionPhotoCounts_.assign(sectionPhotoCounts_.size(), 0); }

void AlbumJob::ResetAlbumJob()
{
    sectionNames_.assign(1, std::string());
    sectionPhotoCounts_.assign(1, 0);
    sectionPhotoPages_.assign(1, {});
    firstSlot_.clear();
    firstSlot_.emplace(std::string(), 0);
    emptyNameSlot_ = 0;
    sectionPages_.assign(1, std::string());
    names_.Clear();
}

}  // namespace pictavelo
