#pragma once

#include <string>

#include "messages/UserMessages.h"
#include "preview/DialogRunner.h"
#include "settings/AlbumSettings.h"

class QWidget;

namespace pictavelo {

// The design preview: turns the design settings into page text as Create Album does (the
// settings keep it), writes the sample page and its images into a folder made for this one
// preview, inside TEMP when that is set, else inside the system's temporary folder, shows
// the page in the Preview window and removes the folder when the window has closed. Nothing
// outside that folder is touched. A folder that can't be made or written and an image
// missing from the program folder are reported, naming the path; nothing is left behind.
void ShowDesignPreview(const AlbumSettings& settings, const std::string& programFolder, UserMessages& messages,
                       DialogRunner& dialogRunner, QWidget* owner);

// Removes what previews of programs killed while they showed left in the temporary folder
// (PreviewLeftovers); for the start of the program.
void RemoveLeftoverPreviews();

}  // namespace pictavelo
