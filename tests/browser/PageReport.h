#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace albumcheck {

// One reference from a page to another file, as the browser resolved it.
struct PageReference {
    enum class Kind { Link, Refresh, Image, StyleSheet, Embed };

    Kind kind = Kind::Link;
    QString raw;                 // the attribute text as written in the page
    QUrl url;                    // what the browser made of it against the page's address
    QString text;                // link text, for links
    bool loaded = false;         // images: decoded; style sheets: parsed
    std::optional<QString> alt;  // images: the text that stands for it, when it has one
};

// An image inside a link, as each cell of a thumbnail page holds one.
struct LinkedImage {
    QUrl link;    // where the link leads
    QString raw;  // the image's attribute text as written in the page
    QUrl url;     // what the browser made of it
};

// The photo of a photo, slide-show or home page, measured after the page's own script ran.
struct PhotoMeasure {
    QUrl url;
    int naturalWidth = 0;
    int naturalHeight = 0;
    int width = 0;
    int height = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int holderTop = 0;
};

struct BackgroundImage {
    QString computedValue;
    QUrl url;
    bool loaded = false;
};

// What the probe script read from one loaded page.
struct PageReport {
    QString title;
    std::optional<QString> titleParagraph;
    QString pageType;
    std::vector<PageReference> references;
    std::vector<LinkedImage> linkedImages;   // only on thumbnail pages
    QHash<QString, QString> computedStyles;  // "class property" -> computed value
    std::optional<PhotoMeasure> photo;
    std::optional<QString> photoName;
    std::optional<QString> sectionHeading;      // the text of the first section paragraph
    std::optional<BackgroundImage> background;  // only on pages with a photo paragraph

    std::vector<const PageReference*> ReferencesOf(PageReference::Kind kind) const;
};

// The probe's JSON text as a report; nothing when it is not what the probe writes.
std::optional<PageReport> ParsePageReport(const QString& json);

}  // namespace albumcheck
