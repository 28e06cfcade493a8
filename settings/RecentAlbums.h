#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "settings/SettingsStore.h"

namespace pictavelo {

// An album opened or made lately, as the File menu lists it.
struct RecentAlbum {
    std::string homePage;  // the album's home page, a full path
    std::string title;

    bool operator==(const RecentAlbum&) const = default;
};

// The albums opened or made lately, the latest first, kept in the settings store beside the
// default design. A value that can't be read or written leaves the list shorter, never a
// message: the list is a convenience.
class RecentAlbums {
public:
    static constexpr std::size_t kKeptAtMost = 8;

    explicit RecentAlbums(SettingsStore& store) : store_(store) {}

    std::vector<RecentAlbum> List() const;
    // Puts the album first, out of any other place in the list; the oldest beyond
    // kKeptAtMost leaves.
    void Add(const RecentAlbum& album);
    void Remove(const std::string& homePage);

private:
    void Store(const std::vector<RecentAlbum>& albums);

    SettingsStore& store_;
};

}  // namespace pictavelo
