#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/NavigationButton.h"
#include "generator/PageStyle.h"
#include "generator/PageText.h"
#include "generator/PageVocabulary.h"
#include "settings/AlbumSettings.h"

namespace pictavelo {

// The pieces every album page is built from: page head, resize script, title row, sound
// embed, navigation button and page end.
class PagePieces {
public:
    // The name in every page's "author" meta tag; no account name goes into published pages.
    static constexpr std::string_view kAuthor = "Pictavelo";

    using PageLocation = PageVocabulary::PageLocation;

    // The script that fits the page's photo to the screen, by the allowance the page leaves
    // above and below it.
    enum class PhotoFit { None, PhotoPage, CoverPage };

    struct Head {
        std::string_view pageType{};
        PageLocation location = PageLocation::SubFolder;  // where the links to the style sheet start
        std::string extraHeadLine{};                      // written only when not empty
        PhotoFit photoFit = PhotoFit::None;
    };

    explicit PagePieces(const AlbumSettings& settings);

    // An album page's head, and the body's opening.
    void PageHead(PageText& page, const Head& head) const;
    // The head of every page, the design preview's too: the title (as pages show it) and the
    // author, the lines the page adds, and the body's opening in the design's page colour.
    static void PageHead(PageText& page, std::string_view title, const PageStyle& style,
                         const std::function<void()>& headLines);
    // The title row without a right-hand cell (the home page) ...
    void TitleRow(PageText& page, bool withSound, PageLocation location) const;
    // ... and with one holding the buttons.
    void TitleRow(PageText& page, bool withSound, PageLocation location,
                  const std::vector<NavigationButton>& buttons) const;
    void SoundEmbed(PageText& page, PageLocation location) const;
    static void Button(PageText& page, const NavigationButton& button);
    static void PageEnd(PageText& page);

    // A title row is its opening, the title paragraph and its closing; a page with a title
    // paragraph of its own (the design preview) puts it between them. No buttons, no
    // right-hand cell.
    static void TitleRowOpening(PageText& page);
    static void TitleRowClosing(PageText& page, const std::vector<NavigationButton>& buttons);

    // Whether the home page carries the sound, and whether the other pages do.
    bool SoundOnHomePage() const;
    bool SoundOnInnerPages() const;
    // The link to the home page from a page in one of the album's folders.
    std::string HomeLink() const;
    // The album title as pages show it, in text and in attribute values.
    const std::string& Title() const { return title_; }

private:
    static std::string ResizeScript(int verticalAllowance);

    const AlbumSettings& settings_;
    const PageStyle style_;
    const std::string title_;  // the album title as pages show it
    // Written into every photo page, and the same in each: made once.
    const std::string photoPageFit_;
    const std::string coverPageFit_;
};

}  // namespace pictavelo
