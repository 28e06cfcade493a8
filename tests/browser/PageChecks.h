#pragma once

#include <QHash>
#include <QJsonArray>
#include <QString>

#include <optional>

#include "AlbumExpectations.h"
#include "AlbumLayout.h"
#include "FailureLog.h"
#include "PageReport.h"
#include "StyleSheetRules.h"

namespace albumcheck {

// The checks that need one page alone: its references, its type, its title, the style
// sheet's effect on it, the photo paragraph's background and the photo's shown size.
class PageChecks {
public:
    // The computed styles that every page report must carry (see StyleProbesAsJson).
    static QJsonArray StyleProbesAsJson();

    PageChecks(const AlbumLayout& layout, const AlbumExpectations& expected,
               const std::optional<StyleSheetRules>& styleSheet, FailureLog& failures);

    void Check(const QString& pagePath, const PageReport& report) const;

private:
    void CheckReference(const QString& page, const PageReference& reference) const;
    void CheckPageType(const QString& pagePath, const PageReport& report) const;
    void CheckTitle(const QString& page, const PageReport& report) const;
    void CheckStyles(const QString& page, const PageReport& report) const;
    void CheckBackground(const QString& page, const PageReport& report) const;
    void CheckPhotoSize(const QString& page, const PageReport& report) const;

    const AlbumLayout& layout_;
    const AlbumExpectations& expected_;
    FailureLog& failures_;
    QHash<QString, QString> expectedStyles_;  // "class property" -> computed value
};

}  // namespace albumcheck
