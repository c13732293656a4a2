#include "sounds/intro.h"

#include "core/scenes.h"
#include "hud/wrapping.h"
#include "quests/cutscene.h"
#include "sprites/intro.h"
#include "support/play.h"

namespace {

struct Intro : Play {
    Intro() {
        EXPECT_TRUE(wait_until([&] { return game().in_scene(r_title); }));
        game().go_to(r_cutscene);
        wait(1);
    }

    CutscenePlayer& intro() { return the<CutscenePlayer>(); }
    obj_cutscene_dialog& box() { return the<obj_cutscene_dialog>(); }
    bool reaches_step(int step) {
        return wait_until([&] { return intro().current_step == step; }, 9000);
    }
};

TEST_F(Intro, ACaptionTypesEveryThirdFrameAndHoldsItsStep) {
    ASSERT_TRUE(reaches_step(2));
    const std::u32string caption = cutscene_parse_text(game(), 2);
    wait(3);
    EXPECT_EQ(box().dialogtemp, U"");
    wait(1);
    EXPECT_EQ(box().dialogtemp, caption.substr(0, 1));
    EXPECT_TRUE(game().audio.playing(box().dialogsound));
    wait(9);
    EXPECT_EQ(box().dialogtemp, caption.substr(0, 4));

    wait(4 * static_cast<int>(caption.size()) + 60 - 14);
    EXPECT_EQ(intro().current_step, 2);
    wait(1);
    EXPECT_EQ(intro().current_step, 3);
    EXPECT_EQ(box().dialogtemp, caption);
    ASSERT_TRUE(reaches_step(4));
    EXPECT_EQ(box().dialogtemp, U"");
}

TEST_F(Intro, PlaysToItsEndAndTakesItsSoundsAlong) {
    ASSERT_TRUE(reaches_step(19));
    EXPECT_FALSE(game().audio.playing(snd_warp_speed));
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
    box().remove();
    intro().remove();
    driver.spawn("obj_intro_cutscene", {});
    ASSERT_TRUE(reaches_step(12));
    wait(200);
    EXPECT_EQ(intro().frame, game().sprites[spr_intro_crash].frames - 1);
    EXPECT_TRUE(wait_until([&] { return !game().in_scene(r_cutscene); }, 50));
}

}  // namespace
