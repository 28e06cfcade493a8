#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "generator/PageVocabulary.h"
#include "settings/AlbumSettings.h"

// The design preview: a sample page that shows the design settings (colours, font,
// background image) with the navigation icons and a placeholder photo, to be judged in a
// browser before an album is made.
namespace pictavelo {

inline constexpr std::string_view kDesignPreviewPage = "preview.htm";

// The images the page shows by their bare names, copied from the program folder in this order.
inline constexpr std::array kDesignPreviewImages = {PageVocabulary::Icon::kNext,     PageVocabulary::Icon::kPrevious,
                                                    PageVocabulary::Icon::kContents, PageVocabulary::Icon::kHome,
                                                    PageVocabulary::Icon::kShow,     PageVocabulary::kPlaceholderPhoto};

// Every file a preview writes into its folder: the images, then the page.
inline constexpr auto kDesignPreviewFiles = [] {
    std::array<std::string_view, kDesignPreviewImages.size() + 1> files{};
    std::copy(kDesignPreviewImages.begin(), kDesignPreviewImages.end(), files.begin());
    files.back() = kDesignPreviewPage;
    return files;
}();

// The sample page's text, every line ending in CR LF. The background image is linked by its
// full path.
std::string DesignPreviewPage(const AlbumSettings& settings);

// Copies the images from programFolder into folder, replacing files of the same names, then
// writes the page there; returns the page's path. Throws FileError naming the file that
// could not be read or written, after removing the files it had begun to write in folder.
std::filesystem::path WriteDesignPreview(const AlbumSettings& settings, const std::filesystem::path& programFolder,
                                         const std::filesystem::path& folder);

}  // namespace pictavelo
