#pragma once

#include <string>
#include <string_view>

#include "generator/PageStyle.h"

// The rules of the album's look, one builder per rule, each giving the rule as one line of
// text without its line end. The album's style sheet joins them; a page that carries its
// rules inline takes the same ones, so the two cannot drift apart.
namespace pictavelo::StyleRules {

// The album title in every page's title row.
std::string Title(const PageStyle& style);
// The section name bar.
std::string Section(const PageStyle& style);
// Entries, photo names and other content text.
std::string Content(const PageStyle& style);
// The caption cell of photo and slide-show pages.
std::string Caption(const PageStyle& style);
// The paragraph that holds the photo. backgroundUrl is the CSS url(...) of the background
// image as seen from where the rule stands, or empty for none.
std::string Photo(std::string_view backgroundUrl);
// The design preview's closing message: small, centred, in the title colour.
std::string Message(const PageStyle& style);
// Links: content-coloured and plain until the pointer is over them.
std::string UnvisitedLink(const PageStyle& style);
std::string VisitedLink(const PageStyle& style);
std::string HoveredLink(const PageStyle& style);

}  // namespace pictavelo::StyleRules
