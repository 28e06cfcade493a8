/*
 * Turns a style sheet into a two-level hash, from selector to property to value, by cutting its
 * text up with one regular expression, and answers lookups from it.
 */
#include "StyleSheetRules.h"

#include <QFile>
#include <QRegularExpression>

namespace albumcheck {

std::optional<StyleSheetRules> StyleSheetRules::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const auto text = QString::fromLatin1(file.readAll());

    StyleSheetRules sheet;
    static const QRegularExpression rule(R"(([^{}\s][^{}]*?)\s*\{([^}]*)\})");
    for (const auto& match : rule.globalMatch(text)) {
        // A selector met again gets its existing entry back, so its rules merge and a later value
        // replaces an earlier one.
        auto& declarations = sheet.rules_[match.captured(1).trimmed()];
        for (const auto& declaration : match.captured(2).split(';', Qt::SkipEmptyParts)) {
            const auto colon = declaration.indexOf(':');
            // White space after the last semicolon has no colon.
            if (colon < 0) continue;
            declarations.insert(declaration.left(colon).trimmed(), declaration.mid(colon + 1).trimmed());
        }
    }
    return sheet;
}

std::optional<QString> StyleSheetRules::Value(const QString& selector, const QString& property) const
{
    const auto rule = rules_.constFind(selector);
    if (rule == rules_.constEnd()) return std::nullopt;
    const auto value = rule->constFind(property);
    if (value == rule->constEnd()) return std::nullopt;
    return *value;
}

}  // namespace albumcheck
