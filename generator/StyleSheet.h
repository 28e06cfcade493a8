#pragma once

#include "settings/AlbumSettings.h"

namespace pictavelo {

// Writes the album's one style sheet, Styles/styles.css, from the design settings.
void WriteStyleSheet(const AlbumSettings& settings);

}  // namespace pictavelo
