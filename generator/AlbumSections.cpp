/*
 * Numbers photos within sections as they are added, then keeps their page names by those numbers,
 * so that neighbours are found by index; all photos are added before the first page is recorded.
 */
#include "generator/AlbumSections.h"

#include "generator/PageVocabulary.h"
#include "platform/PathText.h"

namespace pictavelo {

std::string SectionNameOfFolder(std::string_view folder)
{
    while (!folder.empty() && folder.back() == PathText::kSeparator) folder.remove_suffix(1);
    auto name = PathText::LastComponent(folder);
    return name.empty() ? std::string(PageVocabulary::kRootSection) : name;
}

AlbumSections::Place AlbumSections::AddPhoto(const std::string& sectionName)
{
    // The size before the append is the new section's index; a known name keeps its own.
    const auto [known, added] = sectionByName_.try_emplace(sectionName, std::uint32_t(sections_.size()));
    if (added) sections_.push_back({.name = sectionName, .pagesBase = names_.AssignSectionPages(sectionName)});
    auto& section = sections_[known->second];
    // Taken before places_ grows, the size is this photo's sequence number.
    section.photos.push_back(places_.size());
    places_.push_back({.section = known->second, .number = ++section.photoCount});
    return places_.back();
}

void AlbumSections::RecordPhotoPage(std::size_t sequence, std::string page)
{
    const auto& place = PlaceOf(sequence);
    auto& section = sections_[place.section];
    // Sized once, from the section's full count: a photo added later would have no slot.
    if (section.photoPages.empty()) section.photoPages.resize(std::size_t(section.photoCount));
    section.photoPages[std::size_t(place.number) - 1] = std::move(page);
}

AlbumSections::Neighbours AlbumSections::NeighboursOf(std::size_t sequence) const
{
    const auto& place = PlaceOf(sequence);
    const auto& pages = SectionOf(place).photoPages;
    const auto index = std::size_t(place.number) - 1;
    // Of three photos, number 3 has index 2: previous is pages[1], next is empty as 3 < 3 fails.
    return {.previous = index > 0 ? pages.at(index - 1) : std::string(),
            .next = index + 1 < pages.size() ? pages[index + 1] : std::string()};
}

}  // namespace pictavelo
