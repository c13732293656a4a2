// The animation editor's screen, worked with its keys.

#include <gtest/gtest.h>

#include "animation/animation_file.h"
#include "app/game_factory.h"
#include "core/scenes.h"
#include "drive/driver.h"
#include "drive/game_commands.h"

namespace {

// Writes a small animation, changes its second frame by keys and mouse, saves, and reads the file
// back. Each edit touches one value, so the checks also show that the second layer and the other
// frames' sounds were left alone.
TEST(AnimEditor, OpensAnAnimationOfTheGamePosesItAndSavesItWhereTheGameReadsIt) {
    drive::Driver driver([](platform::Host& host) { return make_tools(host, r_anim_editor); },
                         {.data = platform::find_data_folder()});
    platform::Files& files = driver.host().files;
    const AnimationFile figure{
        .layers = {{.asset = 7, .name = "front", .frames = std::vector<PartPose>(3)},
                   {.asset = 8, .name = "back", .frames = std::vector<PartPose>(3)}},
        .sound = {-1, 4, -1},
        .effect = {-1, -1, 0}};
    // With this index the figure is the game's only animation, so the End key below lands on it.
    ASSERT_TRUE(files.write("anim/index", R"(["anim/anim_figure"])"));
    ASSERT_TRUE(files.write("anim/anim_figure", write_animation(figure, true, true)));
    // The editor has to be on screen before it can take keys.
    driver.wait(40);

    driver.press(keys::end);
    driver.press(keys::right);  // Frame 1.
    driver.press('D');          // The first layer a pixel to the right.
    driver.press('R');          // And flipped.
    driver.point({880, 40});    // The sound's value, in the window's pixels: the next sound.
    driver.click(platform::MouseButton::left);
    driver.wait(1);
    driver.press(keys::function(12));

    const std::string saved = files.read("anim/anim_figure").bytes;
    const AnimationFile later = read_animation(saved, TrackLayout::events, "anim_figure");
    EXPECT_EQ(later.layers[0].frames[1].x, 1);
    EXPECT_EQ(later.layers[0].frames[1].flip, -1);
    EXPECT_EQ(later.layers[1].frames[1], PartPose{});
    // The click moved the sound of frame 1 from 4 to 5 and no other.
    EXPECT_EQ(later.sound, (std::vector<int>{-1, 5, -1}));
    // The same bytes are read under the other track layout here, and the effects must come out as
    // they went in.
    EXPECT_EQ(read_animation(saved, TrackLayout::flat, "anim_figure").effect, figure.effect);
}

}  // namespace

// "anim0" is the editor's working file. Its JSON breaks off after the first key, so it cannot be
// read, and its bytes must survive both entering the editor and a delete pressed while another
// animation is on show.
TEST(AnimEditor, NeverWritesOverOrDeletesAWorkingFileItIsNotShowing) {
    drive::Driver driver([](platform::Host& host) { return make_tools(host, r_anim_editor); },
                         {.data = platform::find_data_folder()});
    platform::Files& files = driver.host().files;
    const std::string damaged = "{\"layer0\":";
    ASSERT_TRUE(files.write("anim0", damaged));
    ASSERT_TRUE(files.write("anim/index", R"(["anim/anim_figure"])"));
    const AnimationFile figure{
        .layers = {{.asset = 7, .name = "front", .frames = std::vector<PartPose>(2)}},
        .sound = {-1, -1},
        .effect = {-1, -1}};
    ASSERT_TRUE(files.write("anim/anim_figure", write_animation(figure, true, true)));
    driver.wait(40);
    EXPECT_EQ(files.read("anim0").bytes, damaged);  // Entering only shows the template.

    driver.press(keys::end);  // One of the game's own is on show.
    // Shift has to be down while Delete is pressed, so it is held and released by hand around it.
    driver.hold(keys::shift);
    driver.press(keys::del);
    driver.release(keys::shift);
    // A frame passes before the check, so that a deletion would have had time to happen.
    driver.wait(1);
    EXPECT_EQ(files.read("anim0").bytes, damaged);
}

TEST(AnimEditor, AnAnimationOfTheGameSavedToANewNumberIsEditedThereFromThenOn) {
    drive::Driver driver([](platform::Host& host) { return make_tools(host, r_anim_editor); },
                         {.data = platform::find_data_folder()});
    platform::Files& files = driver.host().files;
    const AnimationFile figure{
        .layers = {{.asset = 7, .name = "front", .frames = std::vector<PartPose>(2)}},
        .sound = {-1, -1},
        .effect = {-1, -1}};
    // Kept as text so that the game's file can be compared byte for byte after the edit.
    const std::string shipped = write_animation(figure, true, true);
    ASSERT_TRUE(files.write("anim/index", R"(["anim/anim_figure"])"));
    ASSERT_TRUE(files.write("anim/anim_figure", shipped));
    driver.wait(40);  // Entering writes the template to "anim0".

    driver.press(keys::end);
    driver.press(keys::function(2));  // To "anim1", which is then the file on show.
    // No frame was chosen, so the move goes to frame 0. It must reach "anim1" alone: x is 1 there,
    // while the game's file stays as it was.
    driver.press('D');
    driver.press(keys::function(12));
    EXPECT_EQ(files.read("anim/anim_figure").bytes, shipped);
    const AnimationFile saved =
        read_animation(files.read("anim1").bytes, TrackLayout::events, "anim1");
    EXPECT_EQ(saved.layers[0].frames[0].x, 1);
}
