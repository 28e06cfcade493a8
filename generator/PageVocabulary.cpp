#include "generator/PageVocabulary.h"

namespace pictavelo::PageVocabulary {

namespace {

std::string WithoutPageExtension(std::string_view page)
{
    return std::string(page.substr(0, page.size() - kPageExtension.size()));
}

}  // namespace

std::string ListPageName(std::string_view sectionPagesBase)
{
    return std::string(sectionPagesBase).append(kPageExtension);
}

std::string ThumbnailPageName(std::string_view sectionPagesBase)
{
    return std::string(sectionPagesBase).append("TN").append(kPageExtension);
}

// Photo file names end in ".jpg" in any letter case; the page takes the name without it.
std::string PhotoPageName(std::string_view photoFileName)
{
    return std::string(photoFileName.substr(0, photoFileName.size() - 4)).append(kPageExtension);
}

std::string SlideShowTwin(std::string_view photoPage)
{
    return WithoutPageExtension(photoPage).append(kSlideShowMark).append(kPageExtension);
}

bool IsSlideShowPage(std::string_view page)
{
    return page.ends_with(std::string(kSlideShowMark).append(kPageExtension));
}

// Pages have always used the backslash; every browser reads it as a folder separator.
std::string LinkToFolder(PageLocation from, std::string_view folder, std::string_view encodedName)
{
    std::string link(from == PageLocation::AlbumFolder ? ".\\" : "..\\");
    link.append(folder).append("\\").append(encodedName);
    return link;
}

}  // namespace pictavelo::PageVocabulary
