#include <gtest/gtest.h>

#include "TestHelpers.h"
#include "settings/AlbumSettings.h"

namespace pictavelo {
namespace {

TEST(AlbumSettingsTest, PathsSplitIntoFolderAndName)
{
    AlbumSettings settings;
    settings.SetAlbumPath(test::WithSeparators("/albums/trip/album.htm"));
    EXPECT_EQ(settings.AlbumFolder(), test::WithSeparators("/albums/trip"));
    EXPECT_EQ(settings.AlbumFileName(), "album.htm");
    // In the root the folder is empty, as a drive root gives just the drive.
    settings.SetAlbumPath(test::WithSeparators("/album.htm"));
    EXPECT_EQ(settings.AlbumFolder(), "");
    EXPECT_EQ(settings.AlbumFileName(), "album.htm");
}

TEST(AlbumSettingsTest, BackImageNameIsTheDesignImagesName)
{
    AlbumSettings settings;
    EXPECT_EQ(settings.BackImageName(), "");
    settings.Design.BackImage = test::WithSeparators("/themes/paper.gif");
    EXPECT_EQ(settings.BackImageName(), "paper.gif");
    // Whatever puts the design back, the name follows.
    settings.Design = DesignSettings{};
    EXPECT_EQ(settings.BackImageName(), "");
}

}  // namespace
}  // namespace pictavelo
