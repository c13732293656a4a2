#include "core/camera.h"
#include "core/music.h"
#include "quests/scene_play.h"
#include "world/services.h"

namespace {

struct FoundSuit : ScenePlay {
    void start() {
        TestRoom hall{{"...................", "..@................", "###################"}};
        hall.record["quest"] = "qu_001";
        start_as_cat({hall, {{"###################"}, {}, {7, 8}}});
        hold(keys::right);
        ASSERT_TRUE(wait_until([&] { return the<obj_hud>().dialog_mode; }));
        release(keys::right);
        while (!player().under_manual_control()) press(dash_key);
    }
};

TEST_F(FoundSuit, WalkingOutEarlyBringsTheMusicBackAndKeepsTheScenePending) {
    start();
    EXPECT_LT(the<MUSIC_MANAGER>().music_gain_multiplier, 1);
    hold(keys::left);
    ASSERT_TRUE(wait_until([&] { return screen_is_changing(game()); }));
    EXPECT_EQ(the<MUSIC_MANAGER>().music_gain_multiplier, 1);
    EXPECT_EQ(progress().room_states[0][default_start_room], RoomState::event_pending);
}

TEST_F(FoundSuit, TheHopOffThePadAlsoEndsWhenItStartsAtThePadsEdge) {
    start();
    player().x = 185;
    progress().hassuit = true;
    play_to_end();
    EXPECT_TRUE(heard(42));
}

// The eject button chosen for the line before must not stand in for the move that the seed gun's
// line names.
TEST_F(FoundSuit, TheSeedGunsLineShowsTheShootKeyAfterTheEjectLesson) {
    start();
    player().x = 185;
    progress().hassuit = true;
    const std::u32string warning = platform::decode_utf8("That arm is a seed gun.");
    for (int presses = 0; !the<obj_hud>().dialog.starts_with(warning); ++presses) {
        ASSERT_LT(presses, 3000);
        press(dash_key);
    }
    EXPECT_EQ(the<obj_hud>().taught_buttons, std::vector{TaughtAction::shoot});
}

// A hand-made slot may bring the suit to the pool before the cat: the lesson steers it as it would
// the cat, but no further than the area's edge, past which it would fall for ever.
TEST_F(ScenePlay, TheHullsHookStandsThePlayerUnderItsChimney) {
    TestRoom hull = walled_room();
    hull.record["quest"] = "qu_041";
    start_as_cat({hull});
    wait(2);
    EXPECT_EQ(player().x, 176);
    EXPECT_FALSE(running_quest(game()));
    EXPECT_TRUE(player().under_manual_control());
}

TEST_F(ScenePlay, TheWaterLessonSteersASuitNoFurtherThanTheAreasEdge) {
    TestRoom pool{{"...................", "...............@...", "###################"}};
    pool.record["quest"] = "qu_004";
    start_in_suit({pool});
    constexpr double paddling_step = 17;
    for (int presses = 0; the<obj_controller>().state_step < paddling_step; ++presses) {
        ASSERT_LT(presses, 200);
        press(dash_key);
        wait(10);
    }
    wait(600);
    EXPECT_FALSE(outside_area(game(), player().position()));
    EXPECT_TRUE(player().on_ground());
}

}  // namespace
