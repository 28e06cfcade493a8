#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "generator/AlbumNames.h"

namespace pictavelo {

// The working state of one Create Album run, filled by the four passes of the walk and
// read by the page writers. Slot 0 of the section lists is the empty name and is never
// registered as a section; slots 1 to n hold the sections in the order the first pass met them.
class AlbumJob {
public:
    AlbumJob() { ResetAlbumJob(); }

    int Pass = 0;
    std::string CurrentFolderName;
    std::string CurrentSection;
    std::string CurrentPhotoTitle;

    const std::vector<std::string>& SectionNames() const { return sectionNames_; }
    const std::vector<std::int32_t>& SectionPhotoCounts() const { return sectionPhotoCounts_; }
    AlbumNames& Names() { return names_; }

    // Sets CurrentPhotoTitle from the photo's file name and CurrentSection from the folder.
    void DerivePhotoTitle(const std::string& photoPath);

    // The first slot, counting from 0, that holds the name; throws FileError when none does.
    std::size_t SectionSlot(const std::string& sectionName) const;
    // Appends the section when no slot from 1 on holds its name yet; true when it did.
    bool RegisterSection(const std::string& sectionName);
    // The base name of the section's list and thumbnail page files, by name or by slot.
    const std::string& SectionPages(const std::string& sectionName) const;
    const std::string& SectionPagesAt(std::size_t slot) const { return sectionPages_.at(slot); }

    // Raises the section's photo count and gives the new count, the photo's number.
    std::int32_t CountPhoto(const std::string& sectionName);
    // Records the page name of the photo that CountPhoto has just numbered.
    void RecordPhotoPage(const std::string& sectionName, const std::string& photoFileName);
    // The page name of photo k of the section in the slot; empty beyond its last photo.
    std::string PhotoPage(std::size_t slot, std::int64_t k) const;

    void PreparePhotoPageTable();
    void ResetPhotoCounts();
    void ResetAlbumJob();

private:
    std::vector<std::string> sectionNames_;
    std::vector<std::int32_t> sectionPhotoCounts_;
    // Row i holds the page names of slot i's photos, 1 to its count; entries past a
    // section's own photos are empty, so rows are only as long as their section.
    std::vector<std::vector<std::string>> sectionPhotoPages_;
    std::unordered_map<std::string, std::size_t> firstSlot_;
    // Slot 0 answers every search for the empty name, so its registration is kept apart.
    std::size_t emptyNameSlot_ = 0;
    std::vector<std::string> sectionPages_;
    AlbumNames names_;
};

// The title a photo's file name gives: leading digits, blanks and marks up to "9" dropped,
// then the extension; "No title" when nothing is left.
std::string PhotoTitleFromFileName(const std::string& fileName);

// The section that a folder's photos form: the folder's name, written with or without a
// separator at the end; a root folder ("/") gives PageVocabulary::kRootSection.
std::string SectionNameOfFolder(std::string_view folder);

}  // namespace pictavelo
