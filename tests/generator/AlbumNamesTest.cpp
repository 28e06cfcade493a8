/*
 * Checks that AlbumNames gives photos and section pages names that don't clash, even where file
 * names ignore case. Each test assigns names to one AlbumNames in order, since a name depends on
 * those taken before it.
 */
#include <gtest/gtest.h>

#include "generator/AlbumNames.h"

namespace pictavelo {
namespace {

TEST(AlbumNamesTest, FirstPhotoKeepsItsNameLaterOnesAreNumbered)
{
    AlbumNames names;
    EXPECT_EQ(names.AssignPhotoName(0, "Beach.jpg"), "Beach.jpg");
    EXPECT_EQ(names.AssignPhotoName(1, "Beach.jpg"), "Beach (2).jpg");
    // The clash ignores case, but the photo keeps its own spelling.
    EXPECT_EQ(names.AssignPhotoName(2, "beach.JPG"), "beach (3).JPG");
    EXPECT_EQ(names.AssignPhotoName(3, "Sunset.jpg"), "Sunset.jpg");
    // A photo already named like a numbered one pushes the numbering on.
    EXPECT_EQ(names.AssignPhotoName(4, "Beach (4).jpg"), "Beach (4).jpg");
    EXPECT_EQ(names.AssignPhotoName(5, "Beach.jpg"), "Beach (5).jpg");

    // PhotoName finds the assigned name again by the photo's index and takes no new one.
    EXPECT_EQ(names.PhotoName(0, "Beach.jpg"), "Beach.jpg");
    EXPECT_EQ(names.PhotoName(1, "Beach.jpg"), "Beach (2).jpg");
    EXPECT_EQ(names.PhotoName(2, "beach.JPG"), "beach (3).JPG");
}

TEST(AlbumNamesTest, ThePhotoOfASlideShowPageNameClashesToo)
{
    AlbumNames names;
    EXPECT_EQ(names.AssignPhotoName(0, "X.jpg"), "X.jpg");
    // "X$H" is also the name of the slide show page of "X.jpg", so the two clash in whichever
    // order they come.
    EXPECT_EQ(names.AssignPhotoName(1, "X$H.jpg"), "X$H (2).jpg");
    AlbumNames reversed;
    EXPECT_EQ(reversed.AssignPhotoName(0, "Y$H.jpg"), "Y$H.jpg");
    EXPECT_EQ(reversed.AssignPhotoName(1, "Y.jpg"), "Y (2).jpg");
}

TEST(AlbumNamesTest, TheCoverPhotoTakesItsNameFirst)
{
    AlbumNames names;
    names.ReserveCoverPhoto("Cover.JPG");
    EXPECT_EQ(names.AssignPhotoName(0, "cover.jpg"), "cover (2).jpg");
    EXPECT_EQ(names.AssignPhotoName(1, "Other.jpg"), "Other.jpg");
}

TEST(AlbumNamesTest, SectionPagesNeverShareAFile)
{
    AlbumNames names;
    EXPECT_EQ(names.AssignSectionPages("Summer"), "Summer");
    // "Summer" takes "SummerTN" along with its own name, so a section really called that must be
    // numbered.
    EXPECT_EQ(names.AssignSectionPages("SummerTN"), "SummerTN (2)");
    EXPECT_EQ(names.AssignSectionPages("summer"), "summer (2)");
    EXPECT_EQ(names.AssignSectionPages("WinterTN"), "WinterTN");
    EXPECT_EQ(names.AssignSectionPages("Winter"), "Winter (2)");
    EXPECT_EQ(names.AssignSectionPages(""), "");
}

}  // namespace
}  // namespace pictavelo
