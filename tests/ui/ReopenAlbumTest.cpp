// Albums opened again from their records: File > Open Album..., the recent albums of the File
// menu, and the albums Create Album adds to them.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include "TestFiles.h"
#include "Text.h"
#include "UiTestCatalogue.h"
#include "WindowHarness.h"
#include "generator/AlbumRecord.h"
#include "settings/RecentAlbums.h"

namespace pictavelo::test {

namespace {

// The settings of an album with every field away from the built-in defaults.
AlbumSettings AlbumIn(const QTemporaryDir& place, const std::string& name, const std::string& title)
{
    // Builds paths only and creates nothing on disk: the name "trip" gives an album path of
    // trip/album.htm inside the temporary folder, while photos and song.mp3 sit beside the album's
    // folder, not in it.
    const auto folder = place.filePath(QString::fromStdString(name)).toStdString();
    AlbumSettings settings;
    settings.AlbumTitle = title;
    settings.PhotosFolder = place.filePath("photos").toStdString();
    settings.SetAlbumPath(folder + "/album.htm");
    settings.SetCoverPhoto(place.filePath("photos/a.jpg").toStdString());
    settings.SetAudioFile(place.filePath("song.mp3").toStdString());
    // Each value differs from its default so that a field the record loses shows up as a mismatch
    // when the settings are compared.
    settings.LoopSound = false;
    settings.SoundOnCoverOnly = true;
    settings.Design.BackColour = MakeColourNumber(1, 2, 3);
    settings.Design.LinkColour = MakeColourNumber(0, 160, 0);
    settings.Design.Font = "Serif";
    settings.Design.Thumbnails = true;
    return settings;
}

// An album's folder with its home page and a record of the settings alone.
void WriteAlbum(const AlbumSettings& settings)
{
    TestFiles::Write(Q(settings.AlbumPath()), "<html></html>");
    // Only the settings are filled in; the rest of the record keeps what its default construction
    // gives it.
    AlbumRecord record;
    record.settings = settings;
    AlbumRecordFile::Write(settings.AlbumFolder(), record);
}

// Opens an album through the menu item. The answer has to be given first, because triggering the
// item is what asks for the file.
void OpenAlbum(WindowHarness& harness, const std::string& homePage)
{
    harness.dialogs.AnswerFile(homePage);
    harness.Trigger("mnuFileOpenAlbum");
}

// The File menu's recent albums as it shows them when it opens.
QStringList RecentItems(WindowHarness& harness)
{
    auto* menu = harness.Find<QMenu>("mnuFile");
    // The menu is never popped up in these tests, so the signal Qt sends before showing a menu is
    // emitted by hand, and the actions are read only after it.
    emit menu->aboutToShow();
    QStringList items;
    // Goes through the actions in menu order, so items[0] in the tests is the topmost recent
    // album.
    for (const auto* action : menu->actions())
        if (action->objectName().startsWith("mnuRecent")) items << action->text();
    return items;
}

}  // namespace

class ReopenAlbumTest : public QObject {
    Q_OBJECT

private slots:
    void openAlbumFillsEveryFieldFromTheRecord()
    {
        QTemporaryDir place;
        const auto recorded = AlbumIn(place, "trip", "Trip & Co");
        WriteAlbum(recorded);
        WindowHarness harness;
        harness.Window().Start();

        OpenAlbum(harness, recorded.AlbumPath());
        QVERIFY(harness.messages.ShownTexts().empty());
        // Compares the settings as a whole; the checks after it show that the widgets were filled
        // from them too.
        QVERIFY(harness.Window().Settings() == recorded);
        QCOMPARE(harness.Find<QLineEdit>("txtAlbumName")->text(), Q(recorded.AlbumTitle));
        QCOMPARE(harness.Find<QLineEdit>("txtImagesFolder")->text(), Q(recorded.PhotosFolder));
        QCOMPARE(harness.Find<QLineEdit>("txtDestPath")->text(), Q(recorded.AlbumPath()));
        QCOMPARE(harness.Find<QLineEdit>("txtMP3")->text(), Q(recorded.AudioFilePath()));
        QCOMPARE(harness.Find<QComboBox>("txtFont")->currentText(), QString("Serif"));
        QVERIFY(!harness.Find<QCheckBox>("chkLoop")->isChecked());
        QVERIFY(harness.Find<QCheckBox>("chkCover")->isChecked());
        QVERIFY(harness.Find<QCheckBox>("chkThumbnails")->isChecked());
        QCOMPARE(Q(harness.Window().AlbumToEdit()), Q(recorded.AlbumPath()));
        // In action text a single & marks the shortcut key and && shows a literal ampersand. So
        // "Trip & Co" has to appear as "Trip && Co", behind the "&1" that makes 1 the key.
        QCOMPARE(RecentItems(harness), QStringList{"&1 Trip && Co (" + Q(recorded.AlbumPath()) + ")"});
    }

    // An album moved elsewhere opens where it is now.
    void aMovedAlbumOpensWhereItIsNow()
    {
        QTemporaryDir place;
        // The record is written before the rename, so it still names trip/album.htm when the album
        // is opened from moved.
        const auto recorded = AlbumIn(place, "trip", "Trip");
        WriteAlbum(recorded);
        QVERIFY(QDir(place.path()).rename("trip", "moved"));
        WindowHarness harness;
        harness.Window().Start();

        OpenAlbum(harness, place.filePath("moved/album.htm").toStdString());
        QCOMPARE(Q(harness.Window().Settings().AlbumPath()), place.filePath("moved/album.htm"));
        // The photos folder lies outside the album's folder and did not move with it, so its
        // recorded path must stay as it was.
        QCOMPARE(Q(harness.Window().Settings().PhotosFolder), Q(recorded.PhotosFolder));
    }

    void aFolderWithoutARecordIsRefusedSayingWhy()
    {
        QTemporaryDir place;
        TestFiles::Write(place.filePath("page.htm"), "<html></html>");
        WindowHarness harness;
        harness.Window().Start();
        // A copy, not a reference, so the later comparison is with the settings as they were
        // before the refused opening.
        const auto before = harness.Window().Settings();

        OpenAlbum(harness, place.filePath("page.htm").toStdString());
        QCOMPARE(harness.messages.ShownTexts().size(), std::size_t(1));
        QVERIFY(Q(harness.messages.ShownTexts().front()).contains("has no pictavelo-album.json"));
        QVERIFY(harness.Window().Settings() == before);
        // A refused album must not enter the recent list either.
        QVERIFY(RecentItems(harness).isEmpty());
    }

    // Create Album puts the album it made first; the list keeps the eight latest, each once.
    void recentAlbumsListTheLatestFirstAndAtMostEight()
    {
        QTemporaryDir place;
        TestFiles::Write(place.filePath("photos/a.jpg"), "JPEG");
        WindowHarness harness;
        harness.Window().Start();
        // Nine albums are one more than the list holds: after the loop it runs from Album 9 down
        // to Album 2, and Album 1 has dropped off.
        for (int album = 1; album <= 9; ++album) {
            const auto settings = AlbumIn(place, "album" + std::to_string(album), "Album " + std::to_string(album));
            WriteAlbum(settings);
            OpenAlbum(harness, settings.AlbumPath());
        }
        // Opening a listed album again moves it to the top instead of adding it twice: 9 8 7 6 5 4
        // 3 2 becomes 5 9 8 7 6 4 3 2.
        OpenAlbum(harness, place.filePath("album5/album.htm").toStdString());
        auto items = RecentItems(harness);
        // QCOMPARE leaves the test on a mismatch, so items[7] below is read only when there are
        // eight items.
        QCOMPARE(items.size(), qsizetype(RecentAlbums::kKeptAtMost));
        QVERIFY(items[0].startsWith("&1 Album 5 ("));
        QVERIFY(items[1].startsWith("&2 Album 9 ("));
        QVERIFY(items[7].startsWith("&8 Album 2 ("));

        // Made under another title into a folder of its own, with no cover photo or sound to look for.
        harness.Find<QLineEdit>("txtAlbumName")->setText("Album 3, again");
        // Each answer is given just before the click that asks for it; std::nullopt answers with
        // no file.
        harness.dialogs.AnswerFile(std::nullopt);
        harness.Click("btnCoverPhoto");
        harness.dialogs.AnswerFile(std::nullopt);
        harness.Click("btnAudioFile");
        harness.dialogs.AnswerFile(place.filePath("fresh/album.htm").toStdString());
        harness.Click("btnDestPath");
        QVERIFY(harness.CreateAlbum());
        items = RecentItems(harness);
        // The window still held Album 5's settings, but the entry takes the title typed into the
        // field. With its new path the album counts as a new one, so Album 5 moves to second place
        // and Album 2 falls off the end.
        QVERIFY2(items[0].startsWith("&1 Album 3, again ("), qPrintable(items.join('|')));
        QVERIFY(items[1].startsWith("&2 Album 5 ("));
        QCOMPARE(items.size(), qsizetype(RecentAlbums::kKeptAtMost));
    }

    void aRecentAlbumThatIsGoneIsTakenOffTheListWithAMessage()
    {
        QTemporaryDir place;
        WindowHarness harness;
        harness.Window().Start();
        // The order matters: "gone" is opened last and so heads the list, where mnuRecent1 will
        // reach it.
        for (const auto* name : {"kept", "gone"}) {
            const auto settings = AlbumIn(place, name, name);
            WriteAlbum(settings);
            OpenAlbum(harness, settings.AlbumPath());
        }
        QVERIFY(QDir(place.filePath("gone")).removeRecursively());
        // Deleting the folder alone does not shorten the list; the entry goes only once it is
        // chosen.
        QCOMPARE(RecentItems(harness).size(), qsizetype(2));

        harness.Trigger("mnuRecent1");
        QCOMPARE(harness.messages.ShownTexts().size(), std::size_t(1));
        QVERIFY(Q(harness.messages.ShownTexts().front()).contains("is taken off the list of recent albums"));
        const auto items = RecentItems(harness);
        QCOMPARE(items.size(), qsizetype(1));
        QVERIFY(items[0].startsWith("&1 kept ("));

        // "kept" has moved up to first place, so the same menu item now opens it. The message
        // count staying at one shows that this opening raised no message of its own.
        harness.Trigger("mnuRecent1");
        QCOMPARE(harness.messages.ShownTexts().size(), std::size_t(1));
        QCOMPARE(Q(harness.Window().Settings().AlbumTitle), QString("kept"));
    }
};

}  // namespace pictavelo::test

PICTAVELO_UI_TEST(ReopenAlbumTest)
#include "ReopenAlbumTest.moc"
