#pragma once

#include <QByteArray>
#include <QString>

// Golden files for the Qt tests, as the core's tests keep them: the expected bytes live in
// tests/data/golden, and UPDATE_GOLDEN=1 rewrites them from what the test made.
namespace pictavelo::test::GoldenFile {

// Nothing when the bytes are those of the golden file of that name; else a unified diff of
// the golden file against them, line ends made visible. Under UPDATE_GOLDEN=1 the golden file
// takes the bytes, and they match.
QString Difference(const QByteArray& actual, const QString& goldenName);

}  // namespace pictavelo::test::GoldenFile
