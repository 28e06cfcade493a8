// preview_browser_check: opens a design preview page, as pictavelo-cli preview writes it, in
// Qt WebEngine and checks that it shows what it should: every image loaded, the inline rules
// applied to the last one, and the background image, when one is given, loaded from that
// very file. Exits 1 when anything is wrong, listing each fault.
//   preview_browser_check PAGE [BACKGROUND]

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTextStream>
#include <QWebEngineView>

#include <algorithm>
#include <optional>

#include "CoreText.h"
#include "FailureLog.h"
#include "ProbingPage.h"
#include "generator/PageVocabulary.h"
#include "preview/DesignPreview.h"

using namespace albumcheck;

namespace {

namespace StyleClass = pictavelo::PageVocabulary::StyleClass;

const QString kPage = "preview.htm";

// The message rule stands after the background's rule: if the url broke out of the style
// element or the rule, the message is no longer centred.
const QString kMessageAlignment = FromCore(StyleClass::kMessage) + " text-align";

QJsonArray StyleProbes()
{
    return {QJsonObject{{"className", FromCore(StyleClass::kMessage)}, {"property", "text-align"}}};
}

// The file a file: URL names, as the file system's bytes.
QByteArray LocalBytes(const QUrl& url)
{
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

void CheckAscii(const QByteArray& pagePath, FailureLog& failures)
{
    QFile file(QFile::decodeName(pagePath));
    if (!file.open(QIODevice::ReadOnly)) return failures.Add(kPage, "cannot be read");
    const auto bytes = file.readAll();
    if (std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > 127; }))
        failures.Add(kPage, "holds a byte beyond ASCII");
}

void CheckImages(const PageReport& report, FailureLog& failures)
{
    QSet<QString> shown;
    for (const auto* image : report.ReferencesOf(PageReference::Kind::Image)) {
        shown << image->raw;
        if (!image->loaded) failures.Add(kPage, "image did not load", image->raw);
        if (image->alt.value_or("").trimmed().isEmpty())
            failures.Add(kPage, "image has no text in its place (alt)", image->raw);
    }
    QSet<QString> expected;
    for (const auto image : pictavelo::kDesignPreviewImages) expected << FromCore(image);
    if (shown != expected)
        failures.Add(kPage, "shows other images than the six of a preview", QStringList(shown.values()).join(", "));
}

void CheckBackground(const PageReport& report, const std::optional<QByteArray>& chosen, FailureLog& failures)
{
    if (!report.background) return failures.Add(kPage, "has no photo paragraph");
    const auto& background = *report.background;
    if (!chosen) {
        if (!background.url.isEmpty())
            failures.Add(kPage, "photo paragraph shows a background image though none was chosen",
                         background.computedValue);
        return;
    }
    if (background.url.isEmpty())
        return failures.Add(kPage, "photo paragraph shows no background image", background.computedValue);
    if (!background.url.isLocalFile() || LocalBytes(background.url) != *chosen)
        failures.Add(kPage, "background image is not the chosen one", background.url.toString());
    else if (!background.loaded) failures.Add(kPage, "background image did not load", background.url.toString());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        QTextStream(stderr) << "Usage: preview_browser_check PAGE [BACKGROUND]\n";
        return 2;
    }
    // The background is compared byte for byte, so its path is taken before Qt decodes the
    // command line: a Latin-1 name is no UTF-8.
    const QByteArray pagePath(argv[1]);
    const auto chosen = argc == 3 ? std::optional(QByteArray(argv[2])) : std::nullopt;

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWebEngineView view;
    ProbingPage page(StyleProbes(), &view);
    view.setPage(&page);
    view.resize(1280, 900);
    view.show();

    FailureLog failures;
    CheckAscii(pagePath, failures);
    const auto result = page.Probe(QUrl::fromLocalFile(QFileInfo(QFile::decodeName(pagePath)).absoluteFilePath()));
    for (const auto& error : result.scriptErrors) failures.Add(kPage, "script error", error);
    if (!result.report) {
        failures.Add(kPage, result.failure);
    } else {
        const auto& report = *result.report;
        if (report.titleParagraph != "Album Title")
            failures.Add(kPage, "title paragraph is not \"Album Title\"", report.titleParagraph.value_or(QString()));
        if (report.computedStyles.value(kMessageAlignment) != "center")
            failures.Add(kPage, "the rules stop before the message rule",
                         report.computedStyles.value(kMessageAlignment));
        CheckImages(report, failures);
        CheckBackground(report, chosen, failures);
    }

    QTextStream out(stdout);
    for (const auto& failure : failures.Entries()) {
        out << "FAIL " << failure.page << ": " << failure.what;
        if (!failure.target.isEmpty()) out << ": " << failure.target;
        out << '\n';
    }
    out << "Checked " << kPage << ": " << failures.Entries().size() << " failures\n";
    return failures.Entries().empty() ? 0 : 1;
}
