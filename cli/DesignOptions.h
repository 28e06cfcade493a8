#pragma once

#include <CLI/CLI.hpp>

#include <array>
#include <optional>
#include <string>

#include "settings/AlbumSettings.h"

namespace pictavelo {

// The design options of the command line: background image, seven colours, font style, small
// thumbnails, captions from photos, the copies' location and copies for the web. Options given replace the stored
// defaults; the others leave them. An empty --background is given too: it means no background
// image.
class DesignOptions {
public:
    void AddTo(CLI::App& command);
    // Only albums have thumbnail pages, captions and copies of the photos; the design preview has none.
    void AddAlbumSwitchesTo(CLI::App& command);
    void ApplyTo(AlbumSettings& settings) const;
    bool GivesBackground() const { return background_.has_value(); }

private:
    std::optional<std::string> background_;
    std::string font_;
    std::array<std::string, 7> colours_;
    std::optional<bool> thumbnails_;
    std::optional<bool> photoCaptions_;
    std::optional<bool> removeLocation_;
    std::optional<int> webSize_;  // 0: the photos as they are
};

// An absolute path without a trailing separator (but for the root), as a folder picker gives it.
std::string FullPath(const std::string& path);

}  // namespace pictavelo
