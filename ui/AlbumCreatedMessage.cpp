#include "ui/AlbumCreatedMessage.h"

#include <QString>
#include <QUrl>

#include <vector>

#include "platform/PathText.h"

namespace pictavelo {

namespace {

// The buttons in the order they stand, and the places of those that open something.
const std::vector<std::string> kButtons = {"Open Album", "Open Folder", "Close"};
enum Button : std::size_t { kOpenAlbum, kOpenFolder };

QUrl LocalUrl(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }

}  // namespace

void AlbumCreatedMessage::Show(UserMessages& messages, Desktop& desktop, const Message& message,
                               const std::string& homePage)
{
    switch (messages.Choose(message, kButtons)) {
    case kOpenAlbum: desktop.Open(LocalUrl(homePage)); break;
    case kOpenFolder: desktop.Open(LocalUrl(PathText::FolderOnDisk(PathText::FolderPart(homePage)))); break;
    default: break;  // Close
    }
}

}  // namespace pictavelo
