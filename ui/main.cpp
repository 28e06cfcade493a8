// pictavelo: the desktop program. Turns a folder tree of photos into an HTML album from one
// window; the same core as pictavelo-cli does the work.

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>

#include <iostream>

#include "ProgramVersion.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "platform/SystemRegistry.h"
#include "preview/ShowDesignPreview.h"
#include "settings/SettingsStore.h"
#include "ui/Main.h"
#include "ui/MessageBoxes.h"
#include "ui/ModalDialogRunner.h"
#include "ui/QtDesktop.h"
#include "ui/QtDialogPlatform.h"
#include "ui/tools/ScreenshotTour.h"
#include "ui/tools/UnattendedRun.h"

using namespace pictavelo;

namespace {

// Options for development and benchmarks; the program itself takes only a page to edit.
struct HiddenOptions {
    QCommandLineOption screenshots{"screenshots", "Save pictures of the windows into <folder> and quit.", "folder"};
    QCommandLineOption createAlbumAndQuit{"create-album-and-quit", "Create one album through the window and quit."};
    // Not "title": Qt takes that one for itself on X11.
    QCommandLineOption title{"album-title", "Album title for --create-album-and-quit.", "title"};
    QCommandLineOption photos{"photos", "Photos folder for --create-album-and-quit.", "folder"};
    QCommandLineOption album{"album", "Album file for --create-album-and-quit.", "file"};

    void AddTo(QCommandLineParser& parser)
    {
        for (auto* option : {&screenshots, &createAlbumAndQuit, &title, &photos, &album}) {
            option->setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(*option);
        }
    }
};

// The store's notices go to the window's status bar: they need no answer, and the window
// is not yet shown when the store reads the file at start-up.
void StartWithStoreNotices(Main& window, SystemRegistry& registry, const std::string& pageToEdit = {})
{
    registry.SetNoticeHandler([&window](const std::string& notice) { window.ShowStatus(notice); });
    window.Start(pageToEdit);
}

// pageToEdit, when not empty, opens in the editor at once, as Open for Edit opens a page.
int RunWindow(SystemRegistry& registry, const std::string& programFolder, const std::string& pageToEdit)
{
    RemoveLeftoverPreviews();
    MessageBoxes messages;
    SettingsStore store(registry, messages);
    QtDialogPlatform dialogs;
    ModalDialogRunner dialogRunner;
    QtDesktop desktop;
    Main window({store, messages, dialogs, dialogRunner, desktop, programFolder});
    StartWithStoreNotices(window, registry, pageToEdit);
    return QApplication::exec();
}

int TakeScreenshots(SystemRegistry& registry, const std::string& programFolder, const QString& folder)
{
    MessageBoxes messages;
    SettingsStore store(registry, messages);
    QtDialogPlatform dialogs;
    ScreenshotTour tour(folder);
    QtDesktop desktop;
    Main window({store, messages, dialogs, tour, desktop, programFolder});
    StartWithStoreNotices(window, registry);
    return tour.Visit(window) ? 0 : 1;
}

int CreateAlbumAndQuit(SystemRegistry& registry, const std::string& programFolder, const QCommandLineParser& parser,
                       const HiddenOptions& options)
{
    UnattendedRun run(parser.value(options.title).toStdString(), parser.value(options.photos).toStdString(),
                      parser.value(options.album).toStdString());
    SettingsStore store(registry, run);
    QtDesktop desktop;
    Main window({store, run, run, run, desktop, programFolder});
    StartWithStoreNotices(window, registry);
    run.Drive(window);
    return QApplication::exec();
}

// --help and --version need no display, so they are answered before the window's application
// is made (help2man reads them at build time). Qt's own options are unknown to the parser yet;
// the parse only looks for these two. Returns whether the version was printed; help exits.
bool AnswerHelpOrVersion(QCommandLineParser& parser, const QCommandLineOption& helpOption,
                         const QCommandLineOption& versionOption, int argc, char** argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index) arguments.append(QString::fromLocal8Bit(argv[index]));
    parser.parse(arguments);
    if (parser.isSet(versionOption)) {
        std::cout << "pictavelo " << kProgramVersion << '\n' << kCopyrightNotice << '\n';
        return true;
    }
    if (parser.isSet(helpOption)) {
        // The usage line names the program as it was started, which only an application knows.
        QCoreApplication application(argc, argv);
        parser.showHelp();
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    // The embedded browser shares the windows' graphics context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName("Pictavelo");
    QCoreApplication::setApplicationVersion(QLatin1StringView(kProgramVersion));

    QCommandLineParser parser;
    parser.setApplicationDescription("Turns a folder tree of photos into an HTML photo album.");
    const auto helpOption = parser.addHelpOption();
    const auto versionOption = parser.addVersionOption();
    parser.addPositionalArgument("PAGE.htm", "An album page to open in the editor.", "[PAGE.htm]");
    HiddenOptions options;
    options.AddTo(parser);
    if (AnswerHelpOrVersion(parser, helpOption, versionOption, argc, argv)) return 0;

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName("pictavelo");
    QIcon icon(":/pictavelo.png");
    icon.addFile(":/pictavelo-32.png");
    QApplication::setWindowIcon(icon);

    parser.process(app);
    const auto arguments = parser.positionalArguments();
    if (arguments.size() > 1) parser.showHelp(2);
    // The name's own bytes, whatever the locale makes of them.
    const auto pageToEdit = arguments.isEmpty() ? std::string() : QFile::encodeName(arguments.front()).toStdString();

    SystemRegistry registry;
    std::string programFolder;
    try {
        programFolder = FileSystem::ProgramFolder();
    } catch (const FileError& error) {
        // Without its folder the program has no icons to give an album.
        MessageBoxes().Show({.text = error.what()});
        return 1;
    }
    if (parser.isSet(options.createAlbumAndQuit)) return CreateAlbumAndQuit(registry, programFolder, parser, options);
    if (parser.isSet(options.screenshots))
        return TakeScreenshots(registry, programFolder, parser.value(options.screenshots));
    return RunWindow(registry, programFolder, pageToEdit);
}
