#include "GoldenFile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#include "TestFiles.h"

namespace pictavelo::test::GoldenFile {

QString Difference(const QByteArray& actual, const QString& goldenName)
{
    const auto path = QDir(PICTAVELO_TEST_DATA "/golden").filePath(goldenName);
    if (qEnvironmentVariableIsSet("UPDATE_GOLDEN")) {
        TestFiles::Write(path, actual);
        return {};
    }
    if (!QFileInfo::exists(path)) return "missing golden file " + path + " (run with UPDATE_GOLDEN=1 to make it)";
    if (TestFiles::Read(path) == actual) return {};
    QTemporaryFile written;
    if (!written.open() || written.write(actual) != actual.size() || !written.flush())
        return "cannot write what was made beside the golden file " + path;
    QProcess diff;
    diff.start("diff", {"-u", "--label", "expected", "--label", "actual", path, written.fileName()});
    diff.waitForFinished();
    return goldenName + " differs from its golden file:\n" +
           QString::fromUtf8(diff.readAllStandardOutput()).replace("\r", "\\r");
}

}  // namespace pictavelo::test::GoldenFile
