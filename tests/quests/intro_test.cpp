/*
 * Runs the intro cutscene frame by frame and checks the typing of its captions, their height in
 * each script, the pilot's mouth and the timing of sounds and steps. The fixture goes from the
 * title to the cutscene, and the tests then wait for a numbered step and count frames from there.
 * Those counts are exact, so an extra wait between two checks shifts all that follow. Mouth and
 * captions are judged by the ink in drawn pictures, not by the state of the objects.
 */
#include "sounds/intro.h"

#include <algorithm>
#include <map>

#include "core/scenes.h"
#include "hud/hud_play.h"
#include "hud/wrapping.h"
#include "quests/cutscene.h"
#include "sprites/intro.h"

namespace {

struct Intro : Play {
    Intro() {
        // EXPECT and not ASSERT, because ASSERT returns from its function with a value, which a
        // constructor cannot do.
        EXPECT_TRUE(wait_until([&] { return game().in_scene(r_title); }));
        game().go_to(r_cutscene);
        wait(1);
    }

    CutscenePlayer& intro() { return the<CutscenePlayer>(); }
    obj_cutscene_dialog& box() { return the<obj_cutscene_dialog>(); }
    // Matches the very step, not a later one, so a test asks for steps in the order they come. One
    // that has gone by runs into the limit of 9000 frames.
    bool reaches_step(int step) {
        return wait_until([&] { return intro().current_step == step; }, 9000);
    }

    /// How much ink the window shows of the pilot's mouth, at every frame while `going_on` holds.
    /// His head bobs, but only an opening mouth changes the amount.
    std::vector<int> mouths_while(const std::function<bool()>& going_on) {
        constexpr Vec2 chin_in_picture{62, 57};
        constexpr int chin_width = 12;
        constexpr int chin_height = 9;
        std::vector<int> seen;
        while (going_on()) {
            // Worked out afresh for each frame: the chin's place in the picture, moved by the
            // cutscene's position and taken relative to the view. The cut is in window pixels,
            // hence the scale on all four numbers.
            const Vec2 at =
                intro().position() + chin_in_picture - Vec2{game().view().x, game().view().y};
            const Image chin = game().display.window_picture().cut(
                {static_cast<int>(at.x) * window_scale, static_cast<int>(at.y) * window_scale,
                 chin_width * window_scale, chin_height * window_scale});
            seen.push_back(ink_in(chin));
            wait(1);
        }
        return seen;
    }

    /// The number of pixels of the darkest colour.
    static int ink_in(const Image& picture) {
        // The map is ordered by key, so its first entry is the lowest sum of red, green and blue
        // found, whatever that is. Colours with equal sums count together, and the picture must
        // have at least one pixel.
        std::map<int, int> pixels_by_brightness;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const Color color = picture.at(x, y);
                ++pixels_by_brightness[color.red + color.green + color.blue];
            }
        }
        return pixels_by_brightness.begin()->second;
    }
};

// Takes a copy, so the sorting does not disturb the caller's list. Amounts 5, 3, 5 sort to 3, 5,
// 5, and unique leaves 3, 5 in front, which gives 2.
std::size_t distinct(std::vector<int> amounts) {
    std::ranges::sort(amounts);
    return static_cast<std::size_t>(
        std::ranges::distance(amounts.begin(), std::ranges::unique(amounts).begin()));
}

TEST_F(Intro, ACaptionTypesEveryThirdFrameAndHoldsItsStep) {
    ASSERT_TRUE(reaches_step(2));
    const std::u32string caption = cutscene_parse_text(game(), 2);
    wait(3);
    EXPECT_EQ(box().dialogtemp, U"");
    wait(1);
    EXPECT_EQ(box().dialogtemp, caption.substr(0, 1));
    EXPECT_TRUE(game().audio.playing(box().dialogsound));
    // The first letter came on frame 4 and the next are due on 7, 10 and 13, which makes four
    // letters by now.
    wait(9);
    EXPECT_EQ(box().dialogtemp, caption.substr(0, 4));

    // Thirteen frames have gone by, so this wait ends at 4 * size + 59, the step's last frame. For
    // 20 letters it waits 126 and reaches 139; frame 140 begins step 3.
    wait(4 * static_cast<int>(caption.size()) + 60 - 14);
    EXPECT_EQ(intro().current_step, 2);
    wait(1);
    EXPECT_EQ(intro().current_step, 3);
    // The finished text stays up through the silent step and is gone when step 4 begins.
    EXPECT_EQ(box().dialogtemp, caption);
    ASSERT_TRUE(reaches_step(4));
    EXPECT_EQ(box().dialogtemp, U"");
}

TEST_F(Intro, CaptionsStandLevelWithTheEnglishInEveryScript) {
    constexpr int first_caption = 2;
    constexpr int last_caption = 15;
    constexpr double within = 0.6;  // As menu labels do.
    obj_cutscene_dialog& caption_box = box();
    const auto middle_of_first_rows = [&](Language language) {
        game().prefs.language = language;
        double sum = 0;
        for (int line = first_caption; line <= last_caption; ++line) {
            const std::u32string caption = cutscene_parse_text(game(), line);
            // Keeps the part before the first '#', the first row; a caption without one is kept
            // whole, as find then gives npos. Both fields are set so that the row is drawn fully
            // typed.
            caption_box.dialog = caption_box.dialogtemp = caption.substr(0, caption.find(U'#'));
            sum += ink_middle(picture_of(game(), [&] { caption_box.draw(); }));
        }
        return sum / (last_caption - first_caption + 1);
    };
    const double english = middle_of_first_rows(Language::english);
    for (const Language language : {Language::russian, Language::japanese, Language::korean,
                                    Language::chinese, Language::traditional_chinese}) {
        EXPECT_NEAR(middle_of_first_rows(language), english, within)
            << "language " << static_cast<int>(language);
    }
}

TEST_F(Intro, ThePilotMovesHisMouthOnlyWhileHisWordsAreTyped) {
    ASSERT_TRUE(reaches_step(2));
    const auto talking = mouths_while([&] { return box().typing(); });
    EXPECT_GT(distinct(talking), 2U);

    ASSERT_TRUE(reaches_step(3));  // Silence: the same picture plays on at half the speed.
    const auto quiet = mouths_while([&] { return intro().current_step == 3; });
    // Rules out a pass on a handful of frames, where a single amount of ink would say little.
    ASSERT_GT(quiet.size(), 30U);
    EXPECT_EQ(distinct(quiet), 1U);
}

TEST_F(Intro, PlaysToItsEndAndTakesItsSoundsAlong) {
    ASSERT_TRUE(reaches_step(19));
    EXPECT_FALSE(game().audio.playing(snd_warp_speed));
    // Pins the siren's start to the frame: silent 34 frames into step 19, sounding on the 35th.
    wait(34);
    EXPECT_FALSE(game().audio.playing(snd_intro_siren));
    wait(1);
    EXPECT_TRUE(game().audio.playing(snd_intro_siren));
    wait(30);
    EXPECT_GE(intro().frame, 6);  // Only the dance on the keys repeats.

    ASSERT_TRUE(wait_until([&] { return game().in_scene(r_play); }, 2000));
    EXPECT_FALSE(game().audio.playing(snd_intro_siren));
}

TEST_F(Intro, TheOlderCutStopsOnItsLastFrame) {
    // The usual cutscene and its box have to go first, because intro() looks up the one
    // CutscenePlayer and must find the older cut spawned here.
    box().remove();
    intro().remove();
    driver.spawn("obj_intro_cutscene", {});
    ASSERT_TRUE(reaches_step(12));
    wait(200);
    // After 200 frames the picture must rest on the last frame of its strip; one that looped could
    // be anywhere in it.
    EXPECT_EQ(intro().frame, game().sprites[spr_intro_crash].frames - 1);
    EXPECT_TRUE(wait_until([&] { return !game().in_scene(r_cutscene); }, 50));
}

}  // namespace
