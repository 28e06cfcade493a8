// The pickers and the shared dialog they remember their properties in, with scripted choosers.

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include "ScriptedDialogs.h"
#include "ScriptedMessages.h"
#include "Text.h"
#include "UiTestCatalogue.h"
#include "settings/AlbumSettings.h"
#include "ui/CommonDialog.h"
#include "ui/Pickers.h"
#include "ui/QtDialogPlatform.h"

namespace pictavelo::test {

namespace {

constexpr char kProgramFolder[] = "/opt/pictavelo";

struct PickerBench {
    AlbumSettings settings;
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    CommonDialog dialog{dialogs, nullptr};
    Pickers pickers{settings, dialog, dialogs, messages, nullptr, kProgramFolder};

    // "cover:/p/a.jpg" chooses that cover photo, "cover:cancel" cancels the picker; the
    // same for "album:", "background:" and "audio:".
    void Do(const QString& step)
    {
        const auto picker = step.section(u':', 0, 0);
        const auto answer = step.section(u':', 1);
        dialogs.AnswerFile(answer == "cancel" ? std::nullopt : std::optional(answer.toStdString()));
        if (picker == "cover") pickers.ChooseCoverPhoto();
        else if (picker == "album") pickers.ChooseAlbumFile();
        else if (picker == "background") pickers.ChooseBackgroundImage();
        else if (picker == "audio") pickers.ChooseAudioFile();
        else qFatal("No picker %s", qPrintable(picker));
    }
};

}  // namespace

class PickersTest : public QObject {
    Q_OBJECT

private slots:
    void saveAlbumAsProposesWhatTheSharedDialogLastHeld_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("first use") << QStringList{} << "album.htm";
        QTest::newRow("after a cover photo, no album file yet") << QStringList{"cover:/p/c.jpg"} << "";
        QTest::newRow("after a cancelled cover picker that held nothing") << QStringList{"cover:cancel"} << "album.htm";
        QTest::newRow("after an album file") << QStringList{"album:/a/trip.htm"} << "/a/trip.htm";
        QTest::newRow("after an album file and a cover photo")
            << QStringList{"album:/a/trip.htm", "cover:/p/c.jpg"} << "/a/trip.htm";
        // The cancel leaves the proposed name in the dialog, so the next use proposes the
        // album file, which is still empty.
        QTest::newRow("after a cancelled first Save Album As") << QStringList{"album:cancel"} << "";
    }
    void saveAlbumAsProposesWhatTheSharedDialogLastHeld()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, proposed);
        PickerBench bench;
        for (const auto& step : before) bench.Do(step);

        bench.Do("album:cancel");

        const auto& request = bench.dialogs.LastRequest();
        QCOMPARE(request.kind, ScriptedDialogs::Kind::Save);
        QCOMPARE(Q(request.properties.FileName), proposed);
    }

    // What a picker sets whatever came before it; what it leaves as it finds it is checked
    // by thePickersPresetTheirOwnFileAndKeepWhatTheyDoNotSet.
    void eachPickerSetsItsOwnDialogProperties_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("defaultExt");
        QTest::addColumn<QString>("initDir");
        QTest::addColumn<int>("flags");
        QTest::newRow("Save Album As") << "album"
                                       << "Save Album As"
                                       << "HTML Files|*.htm;*.html"
                                       << "htm"
                                       << "/" << 4100;
        QTest::newRow("background image") << "background"
                                          << "Select Background Image"
                                          << "GIF Files|*.gif"
                                          << "gif" << QString(kProgramFolder) + "/Themes/" << 2048;
    }
    void eachPickerSetsItsOwnDialogProperties()
    {
        QFETCH(QString, picker);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(QString, defaultExt);
        QFETCH(QString, initDir);
        QFETCH(int, flags);
        PickerBench bench;
        bench.Do(picker + ":cancel");

        const auto& properties = bench.dialogs.LastRequest().properties;
        QCOMPARE(Q(properties.DialogTitle), title);
        QCOMPARE(Q(properties.Filter), filter);
        QCOMPARE(Q(properties.DefaultExt), defaultExt);
        QCOMPARE(Q(properties.InitDir), initDir);
        QCOMPARE(properties.Flags, flags);
        QVERIFY(properties.CancelError);
    }

    void aChosenAlbumFileGivesItsFolderAndName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("in a folder") << "/albums/trip/album.htm"
                                     << "/albums/trip"
                                     << "album.htm";
        QTest::newRow("in the root") << "/album.htm"
                                     << ""
                                     << "album.htm";
    }
    void aChosenAlbumFileGivesItsFolderAndName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, folder);
        QFETCH(QString, fileName);
        PickerBench bench;
        bench.Do("album:" + chosen);
        QCOMPARE(Q(bench.settings.AlbumPath()), chosen);
        QCOMPARE(Q(bench.settings.AlbumFolder()), folder);
        QCOMPARE(Q(bench.settings.AlbumFileName()), fileName);
    }

    void aCancelKeepsOrRemovesTheEarlierChoice_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Save Album As keeps its file") << "album" << true;
        QTest::newRow("the cover photo picker removes the photo") << "cover" << false;
        QTest::newRow("the background picker removes the image") << "background" << false;
        QTest::newRow("the audio picker removes the sound") << "audio" << false;
    }
    void aCancelKeepsOrRemovesTheEarlierChoice()
    {
        QFETCH(QString, picker);
        QFETCH(bool, kept);
        PickerBench bench;
        const auto chosenValue = [&] {
            const auto& settings = bench.settings;
            // The path and its name, which are set and emptied together.
            if (picker == "album") return settings.AlbumPath() + "|" + settings.AlbumFileName();
            if (picker == "cover") return settings.CoverPhotoPath() + "|" + settings.CoverPhotoName();
            if (picker == "background") return settings.Design.BackImage + "|" + settings.BackImageName();
            return settings.AudioFilePath() + "|" + settings.AudioFileName();
        };
        bench.Do(picker + ":/chosen/before.gif");
        const auto before = chosenValue();
        QCOMPARE(Q(before), "/chosen/before.gif|before.gif");

        bench.Do(picker + ":cancel");

        QCOMPARE(Q(chosenValue()), Q(kept ? before : "|"));
    }

    void theBackgroundImageMustEndInLowerCaseGif_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("gif") << "/themes/paper.gif" << true;
        QTest::newRow("GIF") << "/themes/PAPER.GIF" << false;
        QTest::newRow("Gif") << "/themes/paper.Gif" << false;
        QTest::newRow("jpg") << "/themes/paper.jpg" << false;
        QTest::newRow("gif without a dot") << "/themes/papergif" << true;
    }
    void theBackgroundImageMustEndInLowerCaseGif()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, accepted);
        PickerBench bench;
        bench.Do("background:" + chosen);

        const auto expected = accepted ? chosen : QString();
        QCOMPARE(Q(bench.settings.Design.BackImage), expected);
        QCOMPARE(Q(bench.settings.BackImageName()), accepted ? chosen.section(u'/', -1) : QString());
        // The picker starts from the image it chose last time.
        bench.Do("background:cancel");
        QCOMPARE(Q(bench.dialogs.LastRequest().properties.FileName), expected);
    }

    void thePickersPresetTheirOwnFileAndKeepWhatTheyDoNotSet()
    {
        PickerBench bench;
        bench.Do("audio:/music/song.mp3");
        auto audio = bench.dialogs.LastRequest().properties;
        QCOMPARE(Q(audio.DialogTitle), "Select Audio File");
        QCOMPARE(Q(audio.Filter), "MP3 Files|*.mp3|WAV Files|*.wav");
        QCOMPARE(audio.FilterIndex, 1);
        QCOMPARE(Q(audio.DefaultExt), "");
        QCOMPARE(audio.Flags, 4100);
        QCOMPARE(Q(audio.FileName), "");

        bench.Do("audio:cancel");
        QCOMPARE(Q(bench.dialogs.LastRequest().properties.FileName), "/music/song.mp3");

        // The cover photo picker sets no flags and no filter index: both stay as the
        // audio picker left them.
        bench.Do("background:/themes/dots.gif");
        bench.Do("cover:/photos/best.jpg");
        const auto cover = bench.dialogs.LastRequest().properties;
        QCOMPARE(Q(cover.DialogTitle), "Select Cover Photo");
        QCOMPARE(Q(cover.Filter), "JPEG Files|*.jpg");
        QCOMPARE(Q(cover.DefaultExt), "jpg");
        QCOMPARE(Q(cover.InitDir), "/");
        QCOMPARE(cover.Flags, 2048);
        QCOMPARE(cover.FilterIndex, 1);
        QCOMPARE(Q(cover.FileName), "");
        QCOMPARE(Q(bench.settings.CoverPhotoPath()), "/photos/best.jpg");
        QCOMPARE(Q(bench.settings.CoverPhotoName()), "best.jpg");
        QCOMPARE(Q(bench.dialog.FileTitle), "best.jpg");
    }

    void theColourDialogStartsFromTheBoxAndACancelKeepsIt_data()
    {
        QTest::addColumn<bool>("fileDialogUsedBefore");  // which switches CancelError on
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("chosen") << false << false;
        QTest::newRow("cancelled") << false << true;
        QTest::newRow("cancelled after a file dialog") << true << true;
    }
    void theColourDialogStartsFromTheBoxAndACancelKeepsIt()
    {
        QFETCH(bool, fileDialogUsedBefore);
        QFETCH(bool, cancelled);
        PickerBench bench;
        if (fileDialogUsedBefore) bench.Do("cover:cancel");
        const ColourNumber chosen = MakeColourNumber(1, 2, 3);
        bench.dialogs.AnswerColour(cancelled ? std::nullopt : std::optional(chosen));
        ColourNumber boxColour = MakeColourNumber(0, 128, 192);

        bench.pickers.ChooseColour(boxColour, "Select Section Background Colour");

        const auto& request = bench.dialogs.LastRequest();
        QCOMPARE(request.kind, ScriptedDialogs::Kind::Colour);
        QCOMPARE(request.properties.Color, MakeColourNumber(0, 128, 192));
        QCOMPARE(request.properties.Flags, 1);
        QCOMPARE(Q(request.properties.DialogTitle), "Select Section Background Colour");
        QCOMPARE(request.properties.CancelError, fileDialogUsedBefore);
        QCOMPARE(boxColour, cancelled ? MakeColourNumber(0, 128, 192) : chosen);
    }

    // A folder or album file typed, pasted or dropped: taken as a chosen one, or refused with a
    // message and the earlier choice kept. "<tmp>" is a folder of the test's own that holds the
    // folder "photos" and the file "notes.txt".
    void aPathThatNoChooserGaveIsCheckedBeforeItIsTaken_data()
    {
        QTest::addColumn<bool>("folder");  // else the album file
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("taken");    // empty when refused
        QTest::addColumn<QString>("message");  // of a refusal
        const QString notAFolder = "\" is not the full path of a folder.\r\nPlease select the Photos folder.";
        const QString notAFile = "\" is not the full path of a file.\r\nPlease select the Save Album As field.";
        QTest::newRow("a folder") << true << "<tmp>/photos"
                                  << "<tmp>/photos"
                                  << "";
        QTest::newRow("a folder with a separator") << true << "<tmp>/photos/"
                                                   << "<tmp>/photos"
                                                   << "";
        QTest::newRow("no folder") << true << ""
                                   << ""
                                   << "";
        QTest::newRow("a relative folder") << true << "photos"
                                           << ""
                                           << "The Photos Folder \"photos" + notAFolder;
        QTest::newRow("a folder not there") << true << "<tmp>/gone"
                                            << ""
                                            << "The Photos Folder \"<tmp>/gone" + notAFolder;
        QTest::newRow("a file for a folder") << true << "<tmp>/notes.txt"
                                             << ""
                                             << "The Photos Folder \"<tmp>/notes.txt" + notAFolder;
        QTest::newRow("an album file") << false << "<tmp>/new/trip.htm"
                                       << "<tmp>/new/trip.htm"
                                       << "";
        QTest::newRow("an album file in capitals") << false << "<tmp>/TRIP.HTML"
                                                   << "<tmp>/TRIP.HTML"
                                                   << "";
        QTest::newRow("no album file") << false << ""
                                       << ""
                                       << "";
        QTest::newRow("a relative album file") << false << "trip.htm"
                                               << ""
                                               << "The album file \"trip.htm" + notAFile;
        QTest::newRow("a folder for an album file") << false << "<tmp>/photos"
                                                    << ""
                                                    << "The album file \"<tmp>/photos" + notAFile;
        // In Create Album's words.
        QTest::newRow("not a page")
            << false << "<tmp>/notes.txt"
            << ""
            << "The album file \"notes.txt\" is not an .htm or .html file.\r\nPlease select the Save Album As field.";
        QTest::newRow("only an extension") << false << "<tmp>/.htm"
                                           << ""
                                           << "The album file \".htm\" is only an extension, without a name.\r\nPlease "
                                              "select the Save Album As field.";
    }
    void aPathThatNoChooserGaveIsCheckedBeforeItIsTaken()
    {
        QFETCH(bool, folder);
        QFETCH(QString, given);
        QFETCH(QString, taken);
        QFETCH(QString, message);
        QTemporaryDir tmp;
        QVERIFY(QDir(tmp.path()).mkdir("photos"));
        QFile notes(tmp.filePath("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        const auto inTmp = [&](QString path) { return path.replace("<tmp>", tmp.path()); };
        PickerBench bench;
        bench.settings.PhotosFolder = "/earlier";
        bench.settings.SetAlbumPath("/earlier/album.htm");
        const auto path = inTmp(given).toStdString();

        const bool took = folder ? bench.pickers.TakePhotosFolder(path) : bench.pickers.TakeAlbumFile(path);

        const bool refused = !message.isEmpty();
        QCOMPARE(took, !refused);
        const auto kept = folder ? bench.settings.PhotosFolder : bench.settings.AlbumPath();
        QCOMPARE(Q(kept), refused ? QString(folder ? "/earlier" : "/earlier/album.htm") : inTmp(taken));
        QCOMPARE(bench.messages.Shown().size(), std::size_t(refused));
        if (refused) {
            QCOMPARE(Q(bench.messages.Shown().front().text), inTmp(message));
            QVERIFY(bench.messages.Shown().front().icon == MessageIcon::Warning);
        }
    }

    void thePhotosFolderHasNoTrailingSeparatorButTheRoot_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("photosFolder");
        QTest::newRow("folder") << "/photos/trip"
                                << "/photos/trip";
        QTest::newRow("folder with separator") << "/photos/trip/"
                                               << "/photos/trip";
        QTest::newRow("root") << "/"
                              << "/";
    }
    void thePhotosFolderHasNoTrailingSeparatorButTheRoot()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, photosFolder);
        PickerBench bench;
        bench.dialogs.AnswerFolder(chosen.toStdString());
        bench.pickers.ChoosePhotosFolder();
        QCOMPARE(Q(bench.dialogs.LastRequest().properties.DialogTitle), "Select the images folder");
        QCOMPARE(Q(bench.settings.PhotosFolder), photosFolder);

        bench.pickers.ChoosePhotosFolder();  // cancelled
        QCOMPARE(Q(bench.settings.PhotosFolder), photosFolder);
    }

    // What Qt's file dialog is given, without showing it. "<tmp>" is a folder of the test's
    // own that holds "albums" and "Themes"; "~" is the user's home folder.
    void theQtFileDialogOpensInThePresetFilesFolderOrAtHome_data()
    {
        QTest::addColumn<QString>("initDir");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("startFolder");
        QTest::newRow("the root") << "/"
                                  << ""
                                  << "~";
        QTest::newRow("the root of the drive") << "\\"
                                               << ""
                                               << "~";
        QTest::newRow("the root, a bare file name") << "/"
                                                    << "album.htm"
                                                    << "~";
        QTest::newRow("the root, a file in a folder") << "/"
                                                      << "<tmp>/albums/trip.htm"
                                                      << "<tmp>/albums";
        QTest::newRow("a folder") << "<tmp>/Themes/"
                                  << ""
                                  << "<tmp>/Themes";
        QTest::newRow("a folder, a file in another") << "<tmp>/Themes/"
                                                     << "<tmp>/albums/sky.gif"
                                                     << "<tmp>/albums";
        QTest::newRow("a folder, a file in a folder that is gone") << "<tmp>/Themes/"
                                                                   << "<tmp>/gone/sky.gif"
                                                                   << "<tmp>/Themes";
    }
    void theQtFileDialogOpensInThePresetFilesFolderOrAtHome()
    {
        QFETCH(QString, initDir);
        QFETCH(QString, fileName);
        QFETCH(QString, startFolder);
        QVERIFY2(QDir::homePath() != QDir::rootPath(), "The test needs a home folder that is not the root");
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("albums") && QDir(folder.path()).mkpath("Themes"));
        const auto place = [&](QString path) {
            return path.replace("<tmp>", folder.path()).replace("~", QDir::homePath());
        };
        CommonDialogProperties properties;
        properties.InitDir = place(initDir).toStdString();
        properties.FileName = place(fileName).toStdString();

        QFileDialog dialog;
        QtDialogPlatform::PrepareFileDialog(dialog, properties, QFileDialog::AcceptOpen);

        QCOMPARE(dialog.directory().absolutePath(), place(startFolder));
    }

    // Create Album asks its own question about an album folder that is not empty.
    void theQtSaveDialogAsksNothingAboutAnExistingFile()
    {
        PickerBench bench;
        bench.Do("album:cancel");
        QFileDialog dialog;
        QtDialogPlatform::PrepareFileDialog(dialog, bench.dialogs.LastRequest().properties, QFileDialog::AcceptSave);
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    }

    void filtersBecomeQtNameFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("nameFilters");
        QTest::newRow("one pattern") << "JPEG Files|*.jpg" << QStringList{"JPEG Files (*.jpg)"};
        QTest::newRow("two patterns in one pair")
            << "HTML Files|*.htm;*.html" << QStringList{"HTML Files (*.htm *.html)"};
        QTest::newRow("two pairs") << "MP3 Files|*.mp3|WAV Files|*.wav"
                                   << QStringList{"MP3 Files (*.mp3)", "WAV Files (*.wav)"};
        QTest::newRow("none") << "" << QStringList{};
    }
    void filtersBecomeQtNameFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, nameFilters);
        QCOMPARE(QtDialogPlatform::NameFilters(filter.toStdString()), nameFilters);
    }
};

}  // namespace pictavelo::test

PICTAVELO_UI_TEST(PickersTest)
#include "PickersTest.moc"
