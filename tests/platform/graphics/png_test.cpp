/*
 * Writes small images to PNG files in a temporary folder and reads them back, checking the pixels,
 * the reuse of storage and a save that fails.
 */
#include <gtest/gtest.h>

#include "platform/graphics/image.h"
#include "platform/host/temporary_folder.h"

namespace platform {
namespace {

TEST(Png, KeepsEveryPixelAndItsAlphaThroughASaveAndARead) {
    const TemporaryFolder folder;
    Image picture({3, 2});
    picture.row(0)[0] = {255, 0, 0, 255};
    // The colour under alpha 0 must survive too, so a save may not blank clear pixels.
    picture.row(0)[1] = {10, 20, 30, 0};
    picture.row(0)[2] = {200, 100, 50, 128};
    picture.row(1)[0] = {1, 2, 3, 1};
    picture.row(1)[1] = {255, 255, 255, 255};
    picture.row(1)[2] = {0, 0, 0, 254};
    ASSERT_TRUE(picture.save_png(folder / "shot.png"));
    EXPECT_EQ(Image::load_png(folder / "shot.png"), picture);
}

TEST(Png, ReadsIntoPixelsOfItsSizeThatAreAlreadyTakenAndMakesNewOnesOtherwise) {
    const TemporaryFolder folder;
    Image picture({2, 3});
    picture.row(2)[1] = {9, 8, 7, 6};
    ASSERT_TRUE(picture.save_png(folder / "shot.png"));

    Image room({2, 3}, colors::white);
    const Color* pixels = room.row(0);
    Image::load_png(folder / "shot.png", room);
    EXPECT_EQ(room, picture);
    EXPECT_EQ(room.row(0), pixels);

    // Also six pixels, but 3 by 2, so the image must take on the file's size.
    Image wrong({3, 2}, colors::white);
    Image::load_png(folder / "shot.png", wrong);
    EXPECT_EQ(wrong, picture);
}

TEST(Png, ASaveThatCannotBeWrittenSaysSo) {
    const TemporaryFolder folder;
    // The folder "missing" is never made, so the file cannot be created.
    EXPECT_FALSE(Image({2, 2}).save_png(folder / "missing/shot.png"));
}

}  // namespace
}  // namespace platform
