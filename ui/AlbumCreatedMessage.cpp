#include "ui/AlbumCreatedMessage.h"

#include <QString>
#include <QUrl>

#include "platform/PathText.h"

namespace pictavelo {

namespace {

// The places of the buttons in Buttons().
enum Button : std::size_t { kOpenAlbum, kOpenFolder };

QUrl LocalUrl(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }

}  // namespace

const std::vector<std::string>& AlbumCreatedMessage::Buttons()
{
    static const std::vector<std::string> buttons = {"Open Album", "Open Folder", "Close"};
    return buttons;
}

void AlbumCreatedMessage::Show(UserMessages& messages, Desktop& desktop, const Message& message,
                               const std::string& homePage)
{
    switch (messages.Choose(message, Buttons())) {
    case kOpenAlbum: desktop.Open(LocalUrl(homePage)); break;
    case kOpenFolder: desktop.Open(LocalUrl(PathText::FolderOnDisk(PathText::FolderPart(homePage)))); break;
    default: break;  // Close
    }
}

}  // namespace pictavelo
