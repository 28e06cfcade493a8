#pragma once

#include <optional>
#include <string>

namespace pictavelo {

// What a photo says of itself in its metadata, as UTF-8: its description, which the album
// shows as its caption, and its title. Each is missing when the photo holds none of its own.
struct PhotoDescription {
    std::optional<std::string> caption{};
    std::optional<std::string> title{};

    bool operator==(const PhotoDescription&) const = default;
};

}  // namespace pictavelo
