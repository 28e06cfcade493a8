/*
 * Keeps a short list of albums as numbered page and title values plus a count in the settings
 * store. Add and Remove read the list, change it in memory and hand it to Store, which writes it
 * again from place 1. List reads back just the places the count covers, so values left beyond it
 * after the list shrinks are ignored.
 */
#include "settings/RecentAlbums.h"

#include <algorithm>

#include "settings/StoredSettings.h"

namespace pictavelo {

namespace {

// Under the program's own key, a value for the count and two for each album, from 1.
constexpr std::string_view kRecentSubkey = "SOFTWARE\\Pictavelo\\Recent Albums";
constexpr std::string_view kCountName = "Count";

std::string PageName(std::size_t place) { return "Album" + std::to_string(place); }
std::string TitleName(std::size_t place) { return "Title" + std::to_string(place); }

}  // namespace

std::vector<RecentAlbum> RecentAlbums::List() const
{
    std::vector<RecentAlbum> albums;
    const auto count = store_.QueryRegValue(kSettingsRoot, kRecentSubkey, kCountName, kRegDword);
    const auto* stored = count ? std::get_if<std::uint32_t>(&*count) : nullptr;
    if (!stored) return albums;
    // A stored count above the limit is cut down: 20 reads places 1 to 8, and 0 reads none.
    for (std::size_t place = 1; place <= std::min<std::size_t>(*stored, kKeptAtMost); ++place) {
        const auto page = store_.QueryRegValue(kSettingsRoot, kRecentSubkey, PageName(place), kRegSz);
        const auto title = store_.QueryRegValue(kSettingsRoot, kRecentSubkey, TitleName(place), kRegSz);
        const auto* pageText = page ? std::get_if<std::string>(&*page) : nullptr;
        const auto* titleText = title ? std::get_if<std::string>(&*title) : nullptr;
        // A place without a page is skipped and later ones move up; a missing title merely leaves
        // the title empty.
        if (!pageText || pageText->empty()) continue;
        albums.push_back({SettingsStore::TrimAtNul(*pageText), titleText ? SettingsStore::TrimAtNul(*titleText) : ""});
    }
    return albums;
}

void RecentAlbums::Add(const RecentAlbum& album)
{
    auto albums = List();
    // Only the page is compared, so adding a listed album again also brings its new title. With 8
    // listed, a new page makes 9 and the last is dropped.
    std::erase_if(albums, [&album](const RecentAlbum& listed) { return listed.homePage == album.homePage; });
    albums.insert(albums.begin(), album);
    if (albums.size() > kKeptAtMost) albums.resize(kKeptAtMost);
    Store(albums);
}

void RecentAlbums::Remove(const std::string& homePage)
{
    auto albums = List();
    std::erase_if(albums, [&homePage](const RecentAlbum& listed) { return listed.homePage == homePage; });
    Store(albums);
}

void RecentAlbums::Store(const std::vector<RecentAlbum>& albums)
{
    for (std::size_t place = 1; place <= albums.size(); ++place) {
        const auto& album = albums[place - 1];
        store_.CreateRegValue(kSettingsRoot, kRecentSubkey, kRegSz, PageName(place), album.homePage);
        store_.CreateRegValue(kSettingsRoot, kRecentSubkey, kRegSz, TitleName(place), album.title);
    }
    // The count last: a list cut short by a failure keeps the places it had.
    store_.CreateRegValue(kSettingsRoot, kRecentSubkey, kRegDword, kCountName, std::uint32_t(albums.size()));
}

}  // namespace pictavelo
