/*
 * Turns the JSON report on a browser page into a PageReport. Text that is not a JSON object, or a
 * reference of an unknown kind, rejects the whole report. Other fields that are missing or of the
 * wrong type fall back to empty text, 0, false or an unset optional, so the checks that use them
 * must judge those values themselves.
 */
#include "PageReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <utility>

namespace albumcheck {

namespace {

// Matches the kind names exactly, including case; a new kind needs an entry here before reports
// can use it.
std::optional<PageReference::Kind> KindNamed(const QString& name)
{
    static const std::array<std::pair<const char*, PageReference::Kind>, 5> kinds{{
        {"link", PageReference::Kind::Link},
        {"refresh", PageReference::Kind::Refresh},
        {"image", PageReference::Kind::Image},
        {"stylesheet", PageReference::Kind::StyleSheet},
        {"embed", PageReference::Kind::Embed},
    }};
    for (const auto& [kindName, kind] : kinds)
        if (name == QLatin1String(kindName)) return kind;
    return std::nullopt;
}

std::optional<QString> OptionalText(const QJsonValue& value)
{
    // Keeps absent apart from empty: null or a missing field gives nothing, while "" gives an
    // empty text that is present.
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

PhotoMeasure ParsePhoto(const QJsonObject& object)
{
    // Sizes must arrive as whole numbers, since toInt turns a missing value or a fraction such as
    // 12.5 into 0.
    return {
        .url = QUrl(object["url"].toString()),
        .naturalWidth = object["naturalWidth"].toInt(),
        .naturalHeight = object["naturalHeight"].toInt(),
        .width = object["width"].toInt(),
        .height = object["height"].toInt(),
        .screenWidth = object["screenWidth"].toInt(),
        .screenHeight = object["screenHeight"].toInt(),
        .holderTop = object["holderTop"].toInt(),
    };
}

}  // namespace

// The pointers lead into this report's own list, so they hold only while the report lives and its
// references are unchanged. Page order is kept, which NameCheck needs when it compares lists of
// names.
std::vector<const PageReference*> PageReport::ReferencesOf(PageReference::Kind kind) const
{
    std::vector<const PageReference*> found;
    for (const auto& reference : references)
        if (reference.kind == kind) found.push_back(&reference);
    return found;
}

std::optional<PageReport> ParsePageReport(const QString& json)
{
    const auto document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isObject()) return std::nullopt;
    const auto root = document.object();

    PageReport report;
    report.title = root["title"].toString();
    report.titleParagraph = OptionalText(root["titleParagraph"]);
    report.pageType = root["pageType"].toString();
    for (const auto& value : root["references"].toArray()) {
        const auto object = value.toObject();
        const auto kind = KindNamed(object["kind"].toString());
        // Dropping just this reference would leave it unchecked without a sign, so the report
        // fails instead.
        if (!kind) return std::nullopt;
        report.references.push_back({
            .kind = *kind,
            .raw = object["raw"].toString(),
            .url = QUrl(object["url"].toString()),
            .text = object["text"].toString(),
            .loaded = object["loaded"].toBool(),
            .alt = object["alt"].isString() ? std::optional(object["alt"].toString()) : std::nullopt,
        });
    }
    for (const auto& value : root["linkedImages"].toArray()) {
        const auto object = value.toObject();
        report.linkedImages.push_back({
            .link = QUrl(object["link"].toString()),
            .raw = object["raw"].toString(),
            .url = QUrl(object["url"].toString()),
        });
    }
    const auto styles = root["styles"].toObject();
    // The keys are taken over as they come; PageChecks looks them up as class name, space,
    // property.
    for (auto style = styles.begin(); style != styles.end(); ++style)
        report.computedStyles.insert(style.key(), style.value().toString());
    if (root["photo"].isObject()) report.photo = ParsePhoto(root["photo"].toObject());
    report.photoName = OptionalText(root["photoName"]);
    report.sectionHeading = OptionalText(root["sectionHeading"]);
    // Anything but an object leaves the background unset, which PageChecks takes as a page without
    // a photo paragraph.
    if (root["background"].isObject()) {
        const auto background = root["background"].toObject();
        report.background = BackgroundImage{
            .computedValue = background["value"].toString(),
            .url = QUrl(background["url"].toString()),
            .loaded = background["loaded"].toBool(),
        };
    }
    return report;
}

}  // namespace albumcheck
