#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pictavelo {

// A section of the album: the photos of every folder of one name, in walk order.
struct AlbumSection {
    std::string name;
    std::string pagesBase;  // the base of its list and thumbnail page files
    std::int32_t photoCount = 0;
    std::vector<std::size_t> photos{};  // their walk sequence numbers, photo number n at n - 1
    // Its photos' page names, photo number n at n - 1; filled when neighbours are looked up.
    std::vector<std::string> photoPages{};
};

}  // namespace pictavelo
