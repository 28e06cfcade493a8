/*
 * Hands bytes and name to GoldenDifference as std::string and returns its answer as QString.
 */
#include "GoldenFile.h"

#include "GoldenDifference.h"

namespace pictavelo::test::GoldenFile {

QString Difference(const QByteArray& actual, const QString& goldenName)
{
    return QString::fromStdString(GoldenDifference(actual.toStdString(), goldenName.toStdString()));
}

}  // namespace pictavelo::test::GoldenFile
