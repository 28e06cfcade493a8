#pragma once

#include <QString>
#include <QUrl>

#include <optional>

#include "browser/BrowserPage.h"

// What a test does with a browser page, as a reader would: read an element, follow a link,
// wait for a document.
namespace pictavelo::test {

using Text = std::optional<QString>;

// The element's inner text as the page reads it; nothing when the page has no such element
// or gave no answer in time.
Text InnerText(BrowserPage& page, const QString& element);

// Follows a link of the page, as a click does.
void Follow(BrowserPage& page, const QString& href);

// Waits until the page holds the document at the location and the element can be read in it.
bool WaitForDocument(BrowserPage& page, const QUrl& location, const QString& element);

}  // namespace pictavelo::test
