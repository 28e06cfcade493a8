#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace albumcheck {

// The declarations of the album's style sheet, read from the file as written, so that the
// computed styles of every page can be held against them.
class StyleSheetRules {
public:
    static std::optional<StyleSheetRules> Read(const QString& path);

    // The value declared for the property in the rule of that selector (".section", "a:link").
    std::optional<QString> Value(const QString& selector, const QString& property) const;

private:
    QHash<QString, QHash<QString, QString>> rules_;
};

}  // namespace albumcheck
