#pragma once

#include <array>
#include <string>
#include <string_view>

// The names an album is made of, written once: the writers use them to write the album,
// and whatever reads an album back (the browser check, the editor) uses them to find its
// way. Pages, files and the program's own folder must agree on every one of them.
namespace pictavelo::PageVocabulary {

// The album's six folders beside the home page.
namespace Folder {
inline constexpr std::string_view kBitmaps = "Bitmaps";  // navigation icons, background image
inline constexpr std::string_view kPhotos = "Photos";
inline constexpr std::string_view kPages = "Pages";        // photo pages and slide-show pages
inline constexpr std::string_view kSections = "Sections";  // list pages and thumbnail pages
inline constexpr std::string_view kSounds = "Sounds";
inline constexpr std::string_view kStyles = "Styles";
inline constexpr std::array kAll = {kBitmaps, kPhotos, kPages, kSections, kSounds, kStyles};
// Small copies of the photos for the thumbnail pages, made only when the album asks for them.
inline constexpr std::string_view kThumbnails = "Thumbnails";
}  // namespace Folder

// The height in pixels of the small copies: twice the height the thumbnail pages show them
// at, so that they stay sharp on high-density screens.
inline constexpr int kThumbnailHeight = 140;

inline constexpr std::string_view kStyleSheet = "styles.css";  // in Styles

// Every page names its kind in a meta tag: <meta name="pagetype" content="photopage">.
inline constexpr std::string_view kPageTypeMeta = "pagetype";
namespace PageType {
inline constexpr std::string_view kHome = "homepage";
inline constexpr std::string_view kList = "categorypage";
inline constexpr std::string_view kThumbnails = "thumbnailpage";
inline constexpr std::string_view kPhoto = "photopage";
inline constexpr std::string_view kSlideShow = "slideshowpage";
}  // namespace PageType

// The ids of the elements that the resize script and the editor look up on photo and
// slide-show pages (and, for the cover photo, on the home page).
namespace ElementId {
inline constexpr std::string_view kPhotoName = "photoname";      // the paragraph with the photo's title
inline constexpr std::string_view kCaption = "caption";          // the span the editor fills
inline constexpr std::string_view kPhotoHolder = "photoholder";  // the paragraph around the photo
inline constexpr std::string_view kPhoto = "photo";              // the photo's image
}  // namespace ElementId

// The style sheet's classes, one per kind of text on the pages.
namespace StyleClass {
inline constexpr std::string_view kTitle = "title";
inline constexpr std::string_view kSection = "section";
inline constexpr std::string_view kContent = "content";
inline constexpr std::string_view kCaption = "caption";
inline constexpr std::string_view kPhoto = "photo";
// The design preview's closing message; only the preview's own rules have it.
inline constexpr std::string_view kMessage = "message";
}  // namespace StyleClass

// The navigation icons: shipped in the program's folder, copied into the album's Bitmaps.
namespace Icon {
inline constexpr std::string_view kNext = "next.gif";
inline constexpr std::string_view kPrevious = "previous.gif";
inline constexpr std::string_view kContents = "contents.gif";  // the section's list page
inline constexpr std::string_view kHome = "home.gif";
inline constexpr std::string_view kViews = "views.gif";  // list view <-> thumbnail view
inline constexpr std::string_view kShow = "show.gif";    // start the slide show
inline constexpr std::string_view kStop = "stop.gif";    // stop the slide show
inline constexpr std::array kAll = {kNext, kPrevious, kContents, kHome, kViews, kShow, kStop};
}  // namespace Icon

// The buttons' labels, which browsers show as their tooltips.
namespace ButtonLabel {
inline constexpr std::string_view kPrevious = "Previous";
inline constexpr std::string_view kNext = "Next";
inline constexpr std::string_view kContents = "Section Contents";
inline constexpr std::string_view kHome = "Home Page";
inline constexpr std::string_view kListView = "List View";
inline constexpr std::string_view kThumbnailView = "Thumbnail View";
inline constexpr std::string_view kStartSlideShow = "Start Slide Show";
inline constexpr std::string_view kStopSlideShow = "Stop Slide Show";
}  // namespace ButtonLabel

// The picture that stands in for a photo in the design preview, shipped beside the icons.
inline constexpr std::string_view kPlaceholderPhoto = "photoph.gif";

inline constexpr std::string_view kPageExtension = ".htm";

// The section of the photos that lie directly in a root folder, which has no name to show.
inline constexpr std::string_view kRootSection = "Photos";

// A section's list page and thumbnail page, from the base its names are made of.
std::string ListPageName(std::string_view sectionPagesBase);
std::string ThumbnailPageName(std::string_view sectionPagesBase);

// The page of a photo file: "Beach.jpg" gives "Beach.htm".
std::string PhotoPageName(std::string_view photoFileName);

// The slide-show twin of a photo page, beside it: "Beach.htm" gives "Beach$H.htm".
// Works on a whole path or address as well.
std::string SlideShowTwin(std::string_view photoPage);
// Whether a page name, path or address is that of a slide-show page (exact letter case).
bool IsSlideShowPage(std::string_view page);
// The part a slide-show page's base ends in, for names that must not meet a twin's.
inline constexpr std::string_view kSlideShowMark = "$H";

// Where a page lies: the home page beside the album's folders, every other page inside one.
enum class PageLocation { AlbumFolder, SubFolder };

// How a page refers to a file in one of the album's folders: ".\Photos\x.jpg" from the
// home page, "..\Photos\x.jpg" from a page in Sections or Pages; with no name, the folder
// part alone. The name is already encoded for the page.
std::string LinkToFolder(PageLocation from, std::string_view folder, std::string_view encodedName = {});

}  // namespace pictavelo::PageVocabulary
