/*
 * Splits the album, cover and sound paths into stored parts when they are set, so the getters just
 * return references.
 */
#include "settings/AlbumSettings.h"

#include "platform/PathText.h"

namespace pictavelo {

void AlbumSettings::SetAlbumPath(const std::string& path)
{
    albumPath_ = path;
    albumFolder_ = PathText::FolderPart(path);
    albumFileName_ = PathText::LastComponent(path);
}

void AlbumSettings::SetCoverPhoto(const std::string& path)
{
    coverPhotoPath_ = path;
    coverPhotoName_ = PathText::LastComponent(path);
}

void AlbumSettings::SetAudioFile(const std::string& path)
{
    audioFilePath_ = path;
    audioFileName_ = PathText::LastComponent(path);
}

// Design.BackImage is public and changes without a setter, so a stored name could go stale.
std::string AlbumSettings::BackImageName() const { return PathText::LastComponent(Design.BackImage); }

}  // namespace pictavelo
