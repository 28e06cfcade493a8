#pragma once

#include <string>

#include "messages/UserMessages.h"
#include "ui/Desktop.h"

namespace pictavelo {

// The message that ends a Create Album that has made its album. Besides Close it offers to
// open the album's home page in the user's web browser or the album's folder in the file
// manager, both through the desktop's own handlers.
class AlbumCreatedMessage {
public:
    static void Show(UserMessages& messages, Desktop& desktop, const Message& message, const std::string& homePage);
};

}  // namespace pictavelo
