#pragma once

#include <QWebEngineScript>

// The editor's view fits the photo of a photo page, and the home page's cover photo, into
// itself, by the rule the page's own script applies to the screen, when the page has loaded
// and whenever the view is resized.
// The fitted size lives in the document shown only: a saved page keeps the size its file
// gave the photo (BrowserPage::RootOuterHtml).
namespace pictavelo::PhotoViewFit {

// The script that does it, for the page of the editor's view.
QWebEngineScript Script();

}  // namespace pictavelo::PhotoViewFit
