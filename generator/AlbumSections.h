#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "generator/AlbumNames.h"
#include "generator/AlbumSection.h"

namespace pictavelo {

// The album's sections in the order the walk meets them, and where each photo stands in
// them. Folders of one name, byte for byte, form one section.
class AlbumSections {
public:
    // Section pages take names that no other section's pages use.
    explicit AlbumSections(AlbumNames& names) : names_(names) {}

    struct Place {
        std::uint32_t section = 0;  // index into All()
        std::int32_t number = 0;    // in its section, from 1

        bool operator==(const Place&) const = default;
    };

    // Numbers the photo met next in its section, which is registered when the photo is its
    // first. Photos are added in walk order; the walk's sequence number names them later.
    Place AddPhoto(const std::string& sectionName);
    const Place& PlaceOf(std::size_t sequence) const { return places_.at(sequence); }

    const std::vector<AlbumSection>& All() const { return sections_; }
    const AlbumSection& SectionOf(const Place& place) const { return sections_.at(place.section); }

    // Records the page of the photo, so that its neighbours in its section are known.
    void RecordPhotoPage(std::size_t sequence, std::string page);
    struct Neighbours {
        std::string previous;  // page names; empty at the section's ends
        std::string next;
    };
    Neighbours NeighboursOf(std::size_t sequence) const;

private:
    AlbumNames& names_;
    std::vector<AlbumSection> sections_;
    std::unordered_map<std::string, std::uint32_t> sectionByName_;
    std::vector<Place> places_;  // by walk sequence
};

// The section that a folder's photos form: the folder's name, written with or without a
// separator at the end; a root folder ("/") gives PageVocabulary::kRootSection.
std::string SectionNameOfFolder(std::string_view folder);

}  // namespace pictavelo
