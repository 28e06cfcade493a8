#include "ui/Pickers.h"

#include <filesystem>
#include <system_error>

#include "generator/AlbumFolderCheck.h"
#include "platform/NativePath.h"
#include "platform/PathText.h"

namespace pictavelo {

namespace {

using Outcome = CommonDialog::Outcome;

constexpr auto kOpenFlags = CommonDialogProperties::kHideReadOnly | CommonDialogProperties::kFileMustExist;

// The root of the file system, where the file dialogs start.
std::string Root() { return std::string(1, PathText::kSeparator); }

// A folder path as the album settings keep it: no trailing separator, but for the root.
std::string WithoutTrailingSeparator(std::string folder)
{
    while (folder.size() > 1 && folder.back() == PathText::kSeparator) folder.pop_back();
    return folder;
}

bool EndsInLowerCaseGif(const std::string& path) { return path.ends_with("gif"); }

// What the choosers never give: a path relative to wherever the program was started, and a
// folder where a file belongs or the other way round.
bool IsFullPathOf(const std::string& path, bool folder)
{
    const auto native = NativePath::FromUtf8(path);
    std::error_code error;
    return native.is_absolute() && std::filesystem::is_directory(native, error) == folder;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

Pickers::Pickers(AlbumSettings& settings, CommonDialog& dialog, DialogPlatform& platform, UserMessages& messages,
                 QWidget* owner, std::string programFolder)
    : settings_(settings),
      dialog_(dialog),
      platform_(platform),
      messages_(messages),
      owner_(owner),
      programFolder_(std::move(programFolder))
{
}

void Pickers::ChoosePhotosFolder()
{
    const auto folder = platform_.BrowseForFolder(owner_, "Select the images folder");
    // The chooser gives only folders that are there.
    if (folder) settings_.PhotosFolder = WithoutTrailingSeparator(*folder);
}

void Pickers::ChooseAlbumFile()
{
    dialog_.CancelError = true;
    dialog_.DialogTitle = "Save Album As";
    dialog_.DefaultExt = "htm";
    dialog_.Flags = kOpenFlags;
    dialog_.Filter = "HTML Files|*.htm;*.html";
    // Only a dialog that has never held a file proposes the usual name; after any other
    // file dialog it proposes the album file, which may still be empty.
    dialog_.FileName = dialog_.FileName.empty() ? "album.htm" : settings_.AlbumPath();
    dialog_.InitDir = Root();
    if (dialog_.ShowSave() == Outcome::Cancelled) return;
    settings_.SetAlbumPath(dialog_.FileName);
}

bool Pickers::TakePhotosFolder(const std::string& folder)
{
    if (!folder.empty() && !IsFullPathOf(folder, true)) {
        messages_.Show({.text = "The Photos Folder " + Quoted(folder) +
                                " is not the full path of a folder.\r\nPlease select the Photos folder.",
                        .icon = MessageIcon::Warning});
        return false;
    }
    settings_.PhotosFolder = WithoutTrailingSeparator(folder);
    return true;
}

bool Pickers::TakeAlbumFile(const std::string& path)
{
    if (!path.empty()) {
        AlbumSettings taken;
        taken.SetAlbumPath(path);
        // The name is checked as Create Album checks it, with its words.
        const auto problem =
            IsFullPathOf(path, false)
                ? AlbumFolderCheck::ProblemWithTheName(taken)
                : Problem{"The album file " + Quoted(path) +
                          " is not the full path of a file.\r\nPlease select the Save Album As field."};
        if (problem) {
            messages_.Show({.text = problem->message, .icon = MessageIcon::Warning});
            return false;
        }
    }
    settings_.SetAlbumPath(path);
    return true;
}

std::optional<std::string> Pickers::ChooseAlbumToEdit()
{
    dialog_.CancelError = true;
    dialog_.DialogTitle = "Open Album";
    dialog_.DefaultExt = "htm";
    dialog_.Flags = kOpenFlags;
    dialog_.Filter = "HTML Files|*.htm;*.html";
    dialog_.FileName.clear();
    dialog_.InitDir = Root();
    if (dialog_.ShowOpen() == Outcome::Cancelled) return std::nullopt;
    return dialog_.FileName;
}

void Pickers::ChooseCoverPhoto()
{
    dialog_.CancelError = true;
    dialog_.DialogTitle = "Select Cover Photo";
    dialog_.DefaultExt = "jpg";
    dialog_.InitDir = Root();
    dialog_.Filter = "JPEG Files|*.jpg";
    dialog_.FileName = settings_.CoverPhotoPath();
    settings_.SetCoverPhoto(dialog_.ShowOpen() == Outcome::Cancelled ? std::string() : dialog_.FileName);
}

void Pickers::ChooseBackgroundImage()
{
    dialog_.CancelError = true;
    dialog_.DialogTitle = "Select Background Image";
    dialog_.DefaultExt = "gif";
    dialog_.InitDir = PathText::Join(programFolder_, "Themes") + PathText::kSeparator;
    dialog_.Filter = "GIF Files|*.gif";
    dialog_.FileName = lastBackImage_;
    dialog_.Flags = CommonDialogProperties::kPathMustExist;
    const bool chosen = dialog_.ShowOpen() == Outcome::Closed;
    const std::string image = chosen && EndsInLowerCaseGif(dialog_.FileName) ? dialog_.FileName : std::string();
    lastBackImage_ = image;
    settings_.Design.BackImage = image;
}

void Pickers::RememberBackImage() { lastBackImage_ = settings_.Design.BackImage; }

void Pickers::ChooseAudioFile()
{
    dialog_.CancelError = true;
    dialog_.DialogTitle = "Select Audio File";
    dialog_.DefaultExt = "";
    dialog_.InitDir = Root();
    dialog_.Flags = kOpenFlags;
    dialog_.Filter = "MP3 Files|*.mp3|WAV Files|*.wav";
    dialog_.FilterIndex = 1;
    dialog_.FileName = settings_.AudioFilePath();
    settings_.SetAudioFile(dialog_.ShowOpen() == Outcome::Cancelled ? std::string() : dialog_.FileName);
}

void Pickers::ChooseColour(ColourNumber& colour, const std::string& title)
{
    dialog_.Flags = CommonDialogProperties::kColourFromColor;
    dialog_.DialogTitle = title;
    dialog_.Color = colour;
    // Without CancelError a cancel leaves Color at the starting colour, which is the same.
    if (dialog_.ShowColor() == Outcome::Closed) colour = dialog_.Color;
}

}  // namespace pictavelo
