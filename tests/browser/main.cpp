// album_browser_check: opens a generated album in Qt WebEngine and checks it end to end, as a
// reader's browser would show it. Exits 1 when anything is wrong, listing each fault.

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QWebEngineView>

#include "AlbumChecker.h"
#include "PageChecks.h"
#include "ProbingPage.h"

using namespace albumcheck;

namespace {

// The resize script measures the screen and the layout needs a viewport, which only a
// shown view gives; on the offscreen platform nothing appears.
constexpr QSize kViewSize(1280, 900);

std::optional<QString> OptionalValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
}

// A path from the command line as the file system's bytes (the command line reaches Qt
// decoded as UTF-8, so a path that is no UTF-8 cannot be named here).
std::optional<std::string> LocalBytes(const std::optional<QString>& path)
{
    if (!path) return std::nullopt;
    return QFile::encodeName(*path).toStdString();
}

void Print(const AlbumChecker& checker)
{
    QTextStream out(stdout);
    for (const auto& failure : checker.Failures().Entries()) {
        out << "FAIL " << failure.page << ": " << failure.what;
        if (!failure.target.isEmpty()) out << ": " << failure.target;
        out << '\n';
    }
    const auto& totals = checker.Counted();
    out << "Checked " << totals.pages << " pages, " << totals.links << " links, " << totals.images << " images, "
        << totals.thumbnails << " thumbnails: " << checker.Failures().Entries().size() << " failures\n";
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName("album_browser_check");

    QCommandLineParser parser;
    parser.setApplicationDescription("Checks a generated album in a browser engine, starting from its home page.");
    parser.addHelpOption();
    const QCommandLineOption titleOption("title", "The album title every page must show.", "text");
    const QCommandLineOption backgroundOption("background", "File name of the background image in Bitmaps.", "name");
    const QCommandLineOption photosOption("photos", "The photos folder the album was made of.", "folder");
    const QCommandLineOption coverOption("cover", "The cover photo the album was made with.", "file");
    const QCommandLineOption thumbnailsOption("thumbnails", "The album was made with small thumbnails.");
    parser.addOption(titleOption);
    parser.addOption(backgroundOption);
    parser.addOption(photosOption);
    parser.addOption(coverOption);
    parser.addOption(thumbnailsOption);
    parser.addPositionalArgument("home-page", "The album's home page file.");
    parser.process(app);
    if (parser.positionalArguments().size() != 1) parser.showHelp(2);

    const auto homePage = parser.positionalArguments().front();
    if (!QFileInfo(homePage).isFile()) {
        QTextStream(stderr) << "No home page at " << homePage << '\n';
        return 2;
    }

    QWebEngineView view;
    ProbingPage page(PageChecks::StyleProbesAsJson(), &view);
    view.setPage(&page);
    view.resize(kViewSize);
    view.show();

    AlbumChecker checker(page, homePage,
                         {.title = OptionalValue(parser, titleOption),
                          .backgroundImageName = OptionalValue(parser, backgroundOption),
                          .photosFolder = LocalBytes(OptionalValue(parser, photosOption)),
                          .coverPhoto = LocalBytes(OptionalValue(parser, coverOption)).value_or(std::string()),
                          .thumbnails = parser.isSet(thumbnailsOption)});
    checker.Run();
    Print(checker);
    return checker.Failures().Entries().empty() ? 0 : 1;
}
