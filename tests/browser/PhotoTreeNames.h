#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace albumcheck {

// What the album's pages must name, read from the photo tree it was made of: its sections in
// the order the walk meets them, each with the titles of its photos in walk order. Names are
// decoded from their bytes, each sequence that is no UTF-8 shown as U+FFFD, as a browser
// shows the pages' character references.
struct ExpectedSection {
    QString name;
    QStringList photoTitles;
};

// photosFolder and coverPhoto are paths as the program was given them, bytes as they are.
std::vector<ExpectedSection> ReadPhotoTreeNames(const std::string& photosFolder, const std::string& coverPhoto);

}  // namespace albumcheck
