#pragma once

#include <optional>
#include <string>

#include "messages/UserMessages.h"
#include "settings/AlbumSettings.h"
#include "ui/CommonDialog.h"
#include "ui/DialogPlatform.h"

class QWidget;

namespace pictavelo {

// What the "..." buttons of the main window do: each opens a chooser and puts the choice
// into the album settings. File and colour choosers go through the shared dialog, whose
// remembered properties carry from one picker to the next. A photos folder or album file that
// no chooser picked (typed, pasted, dropped) is taken as a chosen one, after the checks that
// the chooser would have made.
class Pickers {
public:
    Pickers(AlbumSettings& settings, CommonDialog& dialog, DialogPlatform& platform, UserMessages& messages,
            QWidget* owner, std::string programFolder);

    // A cancel changes nothing.
    void ChoosePhotosFolder();
    // Save Album As: a cancel keeps the album file chosen before.
    void ChooseAlbumFile();
    // A folder or file that no chooser gave: false, after a message saying why, when it is
    // not the full path of a folder, or of a file that can be an album's home page (the
    // settings keep what they held). Empty empties the setting.
    bool TakePhotosFolder(const std::string& folder);
    bool TakeAlbumFile(const std::string& path);
    // A cancel removes the cover photo.
    void ChooseCoverPhoto();
    // An album page to open in the editor; nothing on a cancel.
    std::optional<std::string> ChooseAlbumToEdit();
    // A cancel, or a file whose name does not end in exactly "gif", removes the background image.
    void ChooseBackgroundImage();
    // The background picker starts from the image it last chose, or from the design's image
    // once that has been used (the preview calls this); a stored default shown in the box is
    // not offered before.
    void RememberBackImage();
    // A cancel removes the sound.
    void ChooseAudioFile();
    // colour is the fill of a colour box; a cancel leaves it as it was.
    void ChooseColour(ColourNumber& colour, const std::string& title);

private:
    AlbumSettings& settings_;
    CommonDialog& dialog_;
    DialogPlatform& platform_;
    UserMessages& messages_;
    QWidget* owner_;
    std::string programFolder_;
    std::string lastBackImage_;
};

}  // namespace pictavelo
