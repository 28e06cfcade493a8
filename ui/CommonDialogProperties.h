#pragma once

#include <cstdint>
#include <string>

#include "settings/ColourNumber.h"

namespace pictavelo {

// The properties of the shared common dialog, under the names the pickers know them by.
struct CommonDialogProperties {
    // Flags the pickers set.
    static constexpr std::int32_t kColourFromColor = 1;  // the colour dialog starts with Color
    static constexpr std::int32_t kHideReadOnly = 4;
    static constexpr std::int32_t kPathMustExist = 2048;
    static constexpr std::int32_t kFileMustExist = 4096;

    bool CancelError = false;  // a cancel is reported to the picker, not passed off as a choice
    std::string DialogTitle;
    std::string DefaultExt;  // added to a typed file name that has no extension
    std::string InitDir;
    std::string Filter;     // description and pattern pairs: "MP3 Files|*.mp3|WAV Files|*.wav"
    int FilterIndex = 0;    // the pair shown first, counting from 1; 0 also means the first
    std::string FileName;   // the full path
    std::string FileTitle;  // the file name without its folder
    std::int32_t Flags = 0;
    ColourNumber Color = 0;

    bool operator==(const CommonDialogProperties&) const = default;
};

}  // namespace pictavelo
