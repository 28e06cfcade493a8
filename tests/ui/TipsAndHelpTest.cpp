// The tip of the day and the help layer, on tips files and help pages of the test's own.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <set>

#include "RecordingDesktop.h"
#include "RecordingDialogRunner.h"
#include "ScriptedDialogs.h"
#include "ScriptedMessages.h"
#include "TestFiles.h"
#include "Text.h"
#include "UiTestCatalogue.h"
#include "platform/posix/RegistryFile.h"
#include "settings/SettingsStore.h"
#include "ui/HtmlHelp.h"
#include "ui/Main.h"
#include "ui/Tips.h"

namespace pictavelo::test {

namespace {

// A program folder of its own and a settings store in a temporary folder.
struct TipsBench {
    // A null tipsFile leaves the program folder without a tips.txt, which is a different case from
    // an empty file. The members are built before this body runs, so the folder and the store are
    // ready for use here.
    explicit TipsBench(const QByteArray* tipsFile)
    {
        if (tipsFile) TestFiles::Write(programFolder.filePath("tips.txt"), *tipsFile);
        AlbumSettings settings;
        store.LoadDefaultSettings(settings);
    }
    std::string ProgramFolder() const { return programFolder.path().toStdString(); }
    // Reads through a new SettingsStore on the same registry, so the result is what was stored and
    // not what the bench's own store remembers.
    std::int32_t StoredTips()
    {
        SettingsStore reader(registry, messages);
        AlbumSettings settings;
        reader.LoadDefaultSettings(settings);
        return reader.ShowTipsAtStartup();
    }

    // The order of the members matters: registry needs the path of settingsFolder, and store needs
    // registry and messages. They are destroyed in reverse, so the folders go last.
    QTemporaryDir programFolder;
    QTemporaryDir settingsFolder;
    RegistryFile registry{settingsFolder.path().toStdString()};
    ScriptedMessages messages;
    SettingsStore store{registry, messages};
};

QString ShownTip(Tips& tips) { return tips.findChild<QLabel*>("Text2")->text(); }

void NextTip(Tips& tips) { tips.findChild<QPushButton*>("Command2")->click(); }

// The text of every tip that can be shown, by number.
QStringList AllTips(Tips& tips)
{
    // The list has its full size from the start because the tips do not arrive in order. An
    // opening at tip 14 fills entries 13 and 14 first and then goes on at entry 0.
    QStringList shown(Tips::kTipCount);
    for (int step = 0; step < Tips::kTipCount; ++step) {
        shown[tips.TipNumber() - 1] = ShownTip(tips);
        NextTip(tips);
    }
    return shown;
}

QByteArray NumberedTips(int count)
{
    QByteArray file;
    for (int tip = 1; tip <= count; ++tip) file += "Tip " + QByteArray::number(tip) + "\r\n";
    return file;
}

}  // namespace

class TipsAndHelpTest : public QObject {
    Q_OBJECT

private slots:
    void nextTipGoesThroughTheFirstFifteenAndWraps()
    {
        // Five lines more than can be shown, so a step on to tip 16 instead of back to tip 1 would
        // be noticed.
        const auto file = NumberedTips(20);
        TipsBench bench(&file);
        Tips tips(bench.store, bench.ProgramFolder());
        const int first = tips.TipNumber();

        std::vector<int> numbers;
        for (int step = 0; step < Tips::kTipCount; ++step) {
            QCOMPARE(ShownTip(tips), QStringLiteral("Tip %1").arg(tips.TipNumber()));
            NextTip(tips);
            numbers.push_back(tips.TipNumber());
        }

        // With first = 14, step 0 gives (13 + 0 + 1) % 15 + 1 = 15 and step 1 gives (13 + 1 + 1) %
        // 15 + 1 = 1. Taking 1 off before the remainder and adding it afterwards keeps the numbers
        // from 1 to 15.
        for (std::size_t step = 0; step < numbers.size(); ++step)
            QCOMPARE(numbers[step], (first - 1 + int(step) + 1) % Tips::kTipCount + 1);
        QCOMPARE(numbers.back(), first);
    }

    void theTipsAreTheLinesOfTheFile_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");  // the first tips; the rest are empty
        QTest::newRow("no file") << false << QByteArray() << QStringList{};
        QTest::newRow("fewer than fifteen lines")
            << true << QByteArray("One\r\nTwo\r\nThree\r\n") << QStringList{"One", "Two", "Three"};
        // An empty line keeps its number, so "Three" is still the third tip.
        QTest::newRow("an empty line") << true << QByteArray("One\r\n\r\nThree\r\n") << QStringList{"One", "", "Three"};
        QTest::newRow("LF line ends, no line end at the end")
            << true << QByteArray("One\nTwo") << QStringList{"One", "Two"};
        QTest::newRow("UTF-8") << true << QByteArray("Caf\xc3\xa9\r\n") << QStringList{"Caf\u00e9"};
        // The single byte E9 before a line end is not valid UTF-8, yet it has to give the same
        // text as the two bytes in the row above. The reader must therefore accept both encodings.
        QTest::newRow("8-bit") << true << QByteArray("Caf\xe9\r\n") << QStringList{"Caf\u00e9"};
        // The sixteenth line is missing from the expected tips because only the first fifteen are
        // shown.
        QTest::newRow("sixteen lines") << true << NumberedTips(16)
                                       << QStringList{"Tip 1",  "Tip 2",  "Tip 3",  "Tip 4",  "Tip 5",
                                                      "Tip 6",  "Tip 7",  "Tip 8",  "Tip 9",  "Tip 10",
                                                      "Tip 11", "Tip 12", "Tip 13", "Tip 14", "Tip 15"};
    }
    void theTipsAreTheLinesOfTheFile()
    {
        QFETCH(bool, fileThere);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        TipsBench bench(fileThere ? &file : nullptr);
        Tips tips(bench.store, bench.ProgramFolder());
        while (expected.size() < Tips::kTipCount) expected << QString();
        // AllTips returns one entry for each tip number, so expected was filled up with empty
        // strings to the same length.
        QCOMPARE(AllTips(tips), expected);
    }

    void everyOpeningStartsAtARandomTip()
    {
        const auto file = NumberedTips(15);
        TipsBench bench(&file);
        std::set<int> starts;
        // With an even choice among 15 tips, 60 equal starts in a row are practically impossible,
        // so two different starts are enough to ask for.
        for (int opening = 0; opening < 60; ++opening) {
            Tips tips(bench.store, bench.ProgramFolder());
            QVERIFY(tips.TipNumber() >= 1 && tips.TipNumber() <= Tips::kTipCount);
            starts.insert(tips.TipNumber());
        }
        QVERIFY(starts.size() > 1);
    }

    void theCheckBoxStoresTheChoiceAtOnce()
    {
        TipsBench bench(nullptr);
        Tips tips(bench.store, bench.ProgramFolder());
        auto* box = tips.findChild<QCheckBox*>("chkLoadTipsAtStartup");
        // With nothing stored about tips the box starts ticked, so the first click clears it.
        QVERIFY(box->isChecked());

        box->click();
        // The dialog is still open here, so the choice has to be stored by the click itself. It is
        // checked twice, through a new store and through the one that the dialog was given.
        QCOMPARE(bench.StoredTips(), 0);
        QCOMPARE(bench.store.ShowTipsAtStartup(), 0);
        box->click();
        QCOMPARE(bench.StoredTips(), 1);

        // A dialog opened after the stored value has changed has to take its tick from the store.
        bench.store.SaveShowTipsAtStartup(0);
        Tips cleared(bench.store, bench.ProgramFolder());
        QVERIFY(!cleared.findChild<QCheckBox*>("chkLoadTipsAtStartup")->isChecked());
    }

    void clearingTheBoxStopsTheTipAtTheNextStartButNotInTheMenu()
    {
        TipsBench bench(nullptr);
        ScriptedDialogs dialogs;
        RecordingDesktop desktop;
        RecordingDialogRunner firstRunner;
        // Clears the box while the tip is up during Start, as a user would.
        firstRunner.OnRun([](QDialog& tips) { tips.findChild<QCheckBox*>("chkLoadTipsAtStartup")->click(); });
        // This Main is a temporary and is gone at the end of the statement, so the first run is
        // over before the next one begins.
        Main(MainServices{bench.store, bench.messages, dialogs, firstRunner, desktop, bench.ProgramFolder()}).Start();
        QCOMPARE(firstRunner.Ran(), std::vector<QString>{"Tips"});

        // A new store on the same registry plays the next start of the program; the choice can
        // reach it only through what was stored.
        SettingsStore nextStore(bench.registry, bench.messages);
        RecordingDialogRunner nextRunner;
        // Starts as true, so the last check passes only if the dialog really ran and its box was
        // clear.
        bool ticked = true;
        nextRunner.OnRun(
            [&](QDialog& tips) { ticked = tips.findChild<QCheckBox*>("chkLoadTipsAtStartup")->isChecked(); });
        Main next(MainServices{nextStore, bench.messages, dialogs, nextRunner, desktop, bench.ProgramFolder()});
        next.Start();
        QVERIFY(nextRunner.Ran().empty());
        // The menu shows the tip whatever the stored choice is, and the box then shows that
        // choice.
        next.findChild<QAction*>("mnuTips")->trigger();
        QCOMPARE(nextRunner.Ran(), std::vector<QString>{"Tips"});
        QVERIFY(!ticked);
    }

    void helpFilesNameThePagesOfTheHelpFolder_data()
    {
        QTest::addColumn<QString>("helpFile");
        QTest::addColumn<QString>("page");
        // A help file named without a page stands for index.htm; what follows "::/" names another
        // page in the same folder.
        QTest::newRow("help file") << "Pictavelo.chm"
                                   << "/prog/help/index.htm";
        QTest::newRow("page of the help file") << "Pictavelo.chm::/tutorial.htm"
                                               << "/prog/help/tutorial.htm";
    }
    void helpFilesNameThePagesOfTheHelpFolder()
    {
        QFETCH(QString, helpFile);
        QFETCH(QString, page);
        QCOMPARE(Q(HtmlHelp("/prog").PagePath(helpFile.toStdString())), page);
    }

    void aMissingHelpPageShowsANoteInTheHelpWindow()
    {
        QTemporaryDir emptyProgramFolder;
        // Declared before help, so it is destroyed after it and outlives the help object that was
        // given it as owner.
        QWidget owner;
        HtmlHelp help(emptyProgramFolder.path().toStdString());
        help.DisplayTopic(&owner, "Pictavelo.chm::/tutorial.htm");
        QVERIFY(help.Window()->isVisible());
        const auto text = help.Window()->findChild<QTextBrowser*>("helpBrowser")->toPlainText();
        // Looks only for part of the note, and prints the whole text when that part is missing.
        QVERIFY2(text.contains("could not be found"), qPrintable(text));
    }

    void theProgramFolderHoldsFifteenTipsAndBothHelpPages()
    {
        const QString programFolder = PICTAVELO_PROGRAM_FOLDER;
        // The bench supplies only the settings store here; the tips and help pages come from
        // PICTAVELO_PROGRAM_FOLDER.
        TipsBench bench(nullptr);
        Tips tips(bench.store, programFolder.toStdString());
        // Trimming makes a line of mere spaces count as empty. A file with fewer than fifteen
        // lines fails too, since the tips it lacks are empty.
        for (const auto& tip : AllTips(tips)) QVERIFY(!tip.trimmed().isEmpty());
        QWidget owner;
        HtmlHelp help(programFolder.toStdString());
        for (const auto* helpFile : {"Pictavelo.chm", "Pictavelo.chm::/tutorial.htm"}) {
            help.DisplayTopic(&owner, helpFile);
            const auto* browser = help.Window()->findChild<QTextBrowser*>("helpBrowser");
            // Depends on the wording that the test for a missing page looks for, so the two have
            // to change together. The title check below adds that a page with a title of its own
            // was loaded.
            QVERIFY2(!browser->toPlainText().contains("could not be found"), helpFile);
            QVERIFY(!browser->documentTitle().isEmpty());
        }
    }
};

}  // namespace pictavelo::test

PICTAVELO_UI_TEST(TipsAndHelpTest)
#include "TipsAndHelpTest.moc"
