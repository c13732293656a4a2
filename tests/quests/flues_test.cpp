/*
 * Plays small rooms drawn as text to check two groups of quests: those where a floor plate turns a
 * pair of fans and counts clear vents, and a chase by a spike wall. A test starts the cat in such
 * a room with chosen progress, lets a few frames pass so that the quest can set the room up, then
 * acts and reads back progress, room state, fans and running quest. The quest is named in the
 * room's record, so no test here starts one by hand.
 */
#include <algorithm>
#include <string>

#include "core/music.h"
#include "core/screen_effects.h"
#include "music.h"
#include "quests/scene_play.h"
#include "world/hazards/spike_wall.h"
#include "world/services.h"
#include "world/stations/consoles.h"

namespace {

using Flues = ScenePlay;

/// A room of the flues with its quest, a plate at the middle of the floor, a fan placed running
/// and one placed standing.
TestRoom fan_room(const std::string& quest, int map = 4) {
    // The plan is 19 columns of 16 pixels, 304 in all. F stands in column 6 and G in column 12,
    // one on each side of the middle at 152, which is how fans() tells them apart. The cat starts
    // to the left of the plate and does not touch it until a test moves it there.
    return {.plan = {"###################", "#.................#", "#.................#",
                     "#.................#", "#.....F.....G.....#", "#.................#",
                     "#.................#", "#.................#", "#.................#",
                     "#.................#", "#.@......_........#", "###################"},
            .legend = {{'_', {"obj_info_console_button"}},
                       {'F', {"obj_wall12", {"set_boxfan_default_on", "set_boxfan_blow_true"}}},
                       {'G', {"obj_wall12", {"set_boxfan_blow_true"}}}},
            .map = map,
            .record = {{"quest", quest}}};
}

/// Which of the two fans run: the one placed running, the one placed standing.
std::pair<bool, bool> fans(Game& game) {
    bool placed_on = false;
    bool placed_off = false;
    // Both fans are of one type, so their place decides which flag each one sets: F at about 96 is
    // the one placed running, G at about 192 the one placed standing. A fan that is missing reads
    // as standing, since both flags start false.
    for (const Instance& fan : game.all(game.types().named("obj_wall12")->kind)) {
        (fan.x < 152 ? placed_on : placed_off) = static_cast<const ACTOR&>(fan).frame_speed > 0.5;
    }
    return {placed_on, placed_off};
}

class FluesRoom : public Flues {
protected:
    /// Drops the cat onto the plate from a little above it.
    void land_on_plate() {
        // The drop starts 8 to the right of the plate's position and 40 above it. A failed ASSERT
        // leaves this helper but not the test that called it, so the caller's own expectations
        // still run afterwards.
        const auto& plate = the<obj_info_console_button>();
        player().move_to(plate.position() + Vec2{8, -40});
        ASSERT_TRUE(wait_until([&] { return the<obj_info_console_button>().pressed; }, 120));
    }
};

// The same plate in the same room gives three outcomes, by the count before the press. From 0 the
// room's own quest goes on to talk, from 1 it ends in silence, and from 2 the count reaches 3 and
// qu_032 takes over.
TEST_F(FluesRoom, EachVentCountsOnceAndTheThirdClearsTheAir) {
    struct Case {
        int cleared_before;
        const char* quest_after;  // What runs once the plate is down.
        int first_line;
    };
    for (const auto& [before, after, line] :
         {Case{0, "qu_025", 238}, Case{1, nullptr, 0}, Case{2, "qu_032", 259}}) {
        // The init capture copies the structured binding, so the callback holds its own value of
        // the count.
        start_as_cat({fan_room("qu_025")},
                     [before = before](Progress& progress) { progress.vents_cleared = before; });
        wait(3);
        ASSERT_EQ(running_quest(game()), "qu_025");
        // Read after the set-up frames and before the landing, so that the difference of one
        // further down belongs to the press alone.
        const int beats = progress().events_completed;
        land_on_plate();
        wait(2);
        EXPECT_EQ(progress().vents_cleared, before + 1);
        EXPECT_EQ(progress().events_completed, beats + 1);
        EXPECT_EQ(get_room_state(game()), RoomState::visited);
        EXPECT_EQ(fans(game()), std::pair(false, true)) << "the fans turn round";
        // A null name marks the silent case: no quest may be left and the cat must be free. There
        // is no scene to play out, hence the jump to the next case.
        if (!after) {
            EXPECT_FALSE(running_quest(game())) << "the second vent says nothing";
            EXPECT_TRUE(player().under_manual_control());
            continue;
        }
        EXPECT_EQ(running_quest(game()), after);
        play_to_end();
        EXPECT_TRUE(heard(line)) << before;
    }
}

// Starts from a count of 1, so that adding one would give 2. The expected 3 shows that this plate
// sets the total instead of stepping it, and the closing quest follows at once.
TEST_F(FluesRoom, TheLastVentsPlateClearsAllThreeWhateverTheCount) {
    start_as_cat({fan_room("qu_042")}, [](Progress& progress) { progress.vents_cleared = 1; });
    wait(30);
    ASSERT_EQ(running_quest(game()), "qu_042");
    EXPECT_EQ(progress().vents_cleared, 1) << "nothing before the press";
    EXPECT_TRUE(player().under_manual_control());
    land_on_plate();
    wait(2);
    EXPECT_EQ(progress().vents_cleared, 3);
    EXPECT_EQ(get_room_state(game()), RoomState::visited);
    EXPECT_EQ(fans(game()), std::pair(false, true));
    EXPECT_EQ(running_quest(game()), "qu_032");
}

// With two vents clear, qu_021 and qu_022 find the fans due to be turned while qu_023 leaves them
// as placed. Each does its work within three frames and is gone, with no plate pressed.
TEST_F(FluesRoom, TheFanSetUpsFollowTheCountOfClearVents) {
    for (const auto& [quest, flipped] :
         {std::pair{"qu_021", true}, std::pair{"qu_022", true}, std::pair{"qu_023", false}}) {
        start_as_cat({fan_room(quest)}, [](Progress& progress) { progress.vents_cleared = 2; });
        wait(3);
        EXPECT_EQ(fans(game()), flipped ? std::pair(false, true) : std::pair(true, false)) << quest;
        EXPECT_FALSE(running_quest(game()));
    }
}

// Two presses bring the fans full circle: (true, false) as placed, (false, true) after the first,
// (true, false) after the second. Both maps must do so, but map 2 has a talk to get through in
// between.
TEST_F(FluesRoom, TheFanPuzzleTurnsTheFansAtEveryPress) {
    for (const int map : {2, 4}) {
        start_as_cat({fan_room("qu_037", map)});
        wait(3);
        land_on_plate();
        wait(1);
        EXPECT_EQ(fans(game()), std::pair(false, true)) << map;
        if (map == 2) {
            // In the hub the first press stirs the stray signal, and the cat answers.
            EXPECT_TRUE(the<obj_hud>().dialog_mode);
            // The limit of 300 presses makes a talk that gets stuck fail at the check below
            // instead of hanging the run.
            for (int presses = 0; presses < 300 && the<obj_controller>().state_step < 5;
                 ++presses) {
                press(dash_key);
            }
            EXPECT_EQ(the<obj_controller>().state_step, 5);
            EXPECT_TRUE(player().under_manual_control());
        }
        EXPECT_EQ(running_quest(game()), "qu_037") << "it watches for as long as the room lasts";
        // The cat steps three tiles aside and the plate gets 30 frames to come up. Were it still
        // down, land_on_plate would see it pressed at once and the second landing would prove
        // nothing.
        player().x -= 48;
        wait(30);
        land_on_plate();
        wait(1);
        EXPECT_EQ(fans(game()), std::pair(true, false)) << map;
    }
}

/// Two screens of chase, the wall at the left of the first, under the chase's quest; the cat stands
/// near the wall or further off.
std::vector<TestRoom> chase(bool near) {
    // The wall is in column 2 and the cat in column 8 or 12, so the cat starts about 96 or 160
    // pixels ahead of it. The right side is open, to let the chase run on into the next screen.
    TestRoom first{
        .plan = {"###################", "#..................", "#..................",
                 "#..................", "#..................", "#..................",
                 "#..................", "#..................", "#..................",
                 "#..................", near ? "#.W.....@.........." : "#.W.........@......",
                 "###################"},
        .legend = {{'W', {"obj_spikewall"}}},
        .map = 4,
        .record = {{"quest", "qu_024"}, {"rightopen", "1"}}};
    // The copy keeps the legend and the map number. Its new plan holds neither W nor @, so the
    // pair of rooms has one wall and one starting place between them.
    TestRoom second = first;
    second.id = {first.id.column + 1, first.id.row};
    second.plan = {"###################", "..................#", "..................#",
                   "..................#", "..................#", "..................#",
                   "..................#", "..................#", "..................#",
                   "..................#", "..................#", "###################"};
    // The record is replaced whole, which also drops the rightopen taken over from the first
    // screen.
    second.record = {{"quest", "qu_024"}, {"leftopen", "1"}};
    return {first, second};
}

// The wall is drawn in the first screen, yet once the chase is won it must be found beyond 304, so
// the set-up moves it. The 200 frames are as long as the next test gives an unwon wall to wake.
TEST_F(Flues, AWonChaseLeavesTheWallParkedAndStill) {
    start_as_cat(chase(true), [](Progress& progress) { progress.spikewall_complete_0 = true; });
    wait(3);
    const double parked = the<obj_spikewall>().x;
    EXPECT_GT(parked, 304) << "in the last screen";
    wait(200);
    EXPECT_FALSE(the<obj_spikewall>().is_active);
    EXPECT_EQ(the<obj_spikewall>().x, parked);
    EXPECT_FALSE(running_quest(game()));
}

TEST_F(Flues, AnUnwonChaseWakesTheWallAndItsRoarAndTremorGrowAsItGains) {
    start_as_cat(chase(false));
    wait(3);
    EXPECT_EQ(running_quest(game()), "qu_024");
    EXPECT_FALSE(player().under_manual_control()) << "held until the wall wakes";
    ASSERT_TRUE(wait_until([&] { return the<obj_spikewall>().is_active; }, 200));
    wait(2);
    EXPECT_EQ(the<MUSIC_MANAGER>().current_song_index, mu_chase);
    EXPECT_TRUE(player().under_manual_control());

    // The cat stands still: the wall's roar grows as it gains, and the ground shakes ever harder
    // once it is close.
    const auto gap = [&] { return player().x - the<obj_spikewall>().x; };
    const auto roar = [&] { return game().audio.gain(the<obj_spikewall>().rumble); };
    // No shake at all counts as 0 frames, so the tremor can be compared at every moment.
    const auto tremor = [&] {
        const auto* shake = game().first<obj_shake>();
        return shake ? shake->frames_left() : 0;
    };
    // Puts a known distance between the two, whatever ground the wall made up while waking. The
    // roar is then sampled in three places: beyond 200, just inside 150 and just inside 40.
    player().x = the<obj_spikewall>().x + 260;
    wait(2);
    ASSERT_GT(gap(), 200);
    const double far_roar = roar();
    ASSERT_TRUE(wait_until([&] { return gap() < 150; }, 600));
    const double near_roar = roar();
    EXPECT_GT(near_roar, far_roar + 0.05);
    int near_tremor = 0;
    // The condition also records the strongest tremor it sees on the way, since a reading at the
    // end alone could fall between two shakes.
    ASSERT_TRUE(wait_until(
        [&] {
            near_tremor = std::max(near_tremor, tremor());
            return gap() < 40;
        },
        600));
    EXPECT_GT(roar(), 2 * near_roar) << "louder by 6 dB and more over its last hundred pixels";
    EXPECT_GT(near_tremor, 1);

    // At half the sound setting it roars as loud within the effects, which the setting scales.
    const double full_roar = roar();
    game().prefs.SOUND_MASTER_GAIN = 0.5;
    wait(2);
    // The tolerance can still tell a halved roar. The checks above put near_roar over 0.05 and the
    // full roar over twice that, so half of it would be off by more than 0.05.
    EXPECT_NEAR(roar(), full_roar, 0.05);
}

}  // namespace
