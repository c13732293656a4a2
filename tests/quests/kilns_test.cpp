/*
 * Checks the quests of the kilns: falls of lava that stop once enough flows are cleared, a lesson
 * that waits for a fight, a ride down, and the breaking of the hot tubes that cools the whole
 * place. Most rooms name their quest in the record and have it running from the start; the ride is
 * played by name instead. The tests drive the world through its own events, such as a killed enemy
 * or a shattered tube, and then look at doors, lava, room state and achievements.
 */
#include <string>
#include <vector>

#include "core/achievements.h"
#include "core/music.h"
#include "enemies/flamebot.h"
#include "music.h"
#include "quests/scene_play.h"
#include "support/recording_store.h"
#include "world/breakable/glass_tube.h"
#include "world/doors/lock_door.h"
#include "world/liquids/lava.h"
#include "world/services.h"

namespace {

using Kilns = ScenePlay;

/// A room of the kilns with a fall from roof to floor, its room's quest the one named, and a lock
/// door on the right that is shut from the start.
TestRoom fall_room(const std::string& quest) {
    // The fall in column 9 cuts the room in two, with the cat on the left and the flamebot and the
    // door on the right. While it flows, neither side can be reached from the other on foot.
    return {.plan = {"###################", "#........F........#", "#........F........#",
                     "#........F........#", "#........F........#", "#........F........#",
                     "#........F........#", "#........F........#", "#........F........W",
                     "#.@......F......1.W", "#........F........W", "###################"},
            .legend = {{'F', {"obj_hotlava_flow"}},
                       {'W', {"obj_door1_U"}},
                       {'1', {"obj_flamebot", {}, -1}}},
            .map = 3,
            .record = {{"quest", quest}}};
}

TEST_F(Kilns, EachFlowGateOpensOnceItsFlowIsCleared) {
    struct Case {
        const char* quest;
        int flows_cleared;
        bool open;
    };
    // Each gate is tried one flow short and then with just enough: qu_014 opens at 1 and qu_015 at
    // 2. In both cases the quest itself is over within three frames and the player is free.
    for (const auto [quest, flows, open] : {Case{"qu_014", 0, false}, Case{"qu_014", 1, true},
                                            Case{"qu_015", 1, false}, Case{"qu_015", 2, true}}) {
        start_in_suit({fall_room(quest)},
                      [flows = flows](Progress& progress) { progress.flows_cleared = flows; });
        wait(3);
        EXPECT_EQ(game().exists<obj_hotlava_flow>(), !open) << quest << " " << flows;
        EXPECT_FALSE(running_quest(game())) << quest;
        EXPECT_TRUE(player().under_manual_control());
    }
}

TEST_F(Kilns, TheFlowLessonTalksOnceTheShutDoorHasOpenedAndNotAgain) {
    start_in_suit({fall_room("qu_019")});
    wait(3);
    EXPECT_EQ(running_quest(game()), "qu_019");
    EXPECT_TRUE(player().under_manual_control()) << "the player fights first";
    EXPECT_TRUE(the<obj_door1_U>().override_enemy_destroy);

    const int beats = progress().events_completed;
    // The test strikes the flamebot directly, as the cat stands on the other side of the fall.
    // With the enemy dead the door opens, and that is what the quest has been waiting for.
    enemy_take_damage(the<obj_flamebot>(), 100, 0, 0);
    ASSERT_TRUE(wait_until([&] { return !game().exists<obj_door1_U>(); }, 600));
    // Must be read before play_to_end: the room is pending between the door's opening and the end
    // of the talk, and cleared after it.
    EXPECT_EQ(get_room_state(game()), RoomState::event_pending);
    play_to_end();
    EXPECT_TRUE(heard(287));  // The pilot's own lines are still to be written.
    EXPECT_EQ(get_room_state(game()), RoomState::event_cleared);
    EXPECT_EQ(progress().events_completed, beats + 1);

    // Starts the same quest again in the same room with the event already cleared, so it has to
    // run out without its line.
    qu_set(game(), "qu_019");
    play_to_end();
    EXPECT_FALSE(heard(287));
}

TEST_F(Kilns, TheRideDownEndsEvenWithNoElevatorAndTalksOnce) {
    TestRoom shaft = walled_room();
    shaft.map = 3;
    start_in_suit({shaft});
    // Puts the room in the state of a ride under way. With no elevator in the shaft, the scene has
    // to find its end by itself and still count one event.
    set_room_state(game(), RoomState::event_pending);
    const int beats = progress().events_completed;
    play_scene("qu_012");
    EXPECT_TRUE(heard(512) && heard(156));
    EXPECT_EQ(get_room_state(game()), RoomState::visited);
    EXPECT_EQ(progress().events_completed, beats + 1);
}

/// With the spin jump found or not yet.
class KilnsCooling : public ScenePlay, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(SpinJump, KilnsCooling, testing::Bool());

// Runs twice, with and without the spin jump. The kilns cool the same way in both, and the one
// difference expected at the end is ACH_SEQUENCE, which goes to a player who lacks the ability.
TEST_P(KilnsCooling, BreakingEveryHotTubeOpensTheDoorsCoolsTheKilnsAndSaysHowTheyWereTaken) {
    const bool has_spin_jump = GetParam();
    // The two rooms are neighbours, columns 8 and 9 of the same row. The cat starts near the right
    // edge of the first, with the doorway D of the second at the same height.
    const TestRoom before{
        .plan = {"................@", "", "###################"}, .id = {8, 8}, .map = 3};
    const TestRoom tubes{
        .plan = {"###################", "#.................#", "#.................#",
                 "#.................#", "#.................#", "#.................#",
                 "#.....T.....T.....#", "#.................#", "D.................#",
                 "D.................#", "D.................#", "#######LLLL########"},
        .legend = {{'D', {"obj_door_auto_U"}}, {'T', {"obj_hot_tube"}}, {'L', {"obj_hotlava"}}},
        .id = {9, 8},
        .map = 3,
        .record = {{"quest", "qu_029"}}};
    start_in_suit({before, tubes}, [&](Progress& progress) {
        if (has_spin_jump) progress.abilities |= ability::spin_jump;
    });
    // Put in place before any tube breaks, so that the achievements earned below land in a store
    // the test can read.
    const RecordingStore& store = use_recording_store(game());
    // The cat walks in over the screen change instead of starting in the tube room, since the door
    // has to shut behind it. The legend places obj_door_auto_U, and the shut door shows up as an
    // obj_door1_U.
    hold(keys::right);
    ASSERT_TRUE(wait_until([&] { return screen_is_changing(game()); }));
    release(keys::right);
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_door1_U>(); }, 300));
    EXPECT_EQ(running_quest(game()), "qu_029");
    EXPECT_TRUE(wait_until([&] { return player().under_manual_control(); }, 120));

    the<obj_hot_tube>().shatter();
    // Gives the door time to open wrongly; checked straight away, it would still be there in any
    // case.
    wait(120);
    EXPECT_TRUE(game().exists<obj_door1_U>()) << "one tube is still whole";
    for (auto& tube : game().all<obj_hot_tube>()) tube.shatter();
    ASSERT_TRUE(wait_until([&] { return !game().exists<obj_door1_U>(); }, 300));
    play_to_end();
    EXPECT_TRUE(progress().lava_cooled);
    EXPECT_FALSE(game().exists<obj_hotlava>());
    EXPECT_EQ(get_room_state(game()), RoomState::cleared);
    EXPECT_EQ(the<MUSIC_MANAGER>().current_main_theme, mu_kilns_cooled);
    EXPECT_TRUE(store.has_achievement(ACH_LAVA));
    EXPECT_EQ(store.has_achievement(ACH_SEQUENCE), !has_spin_jump);
}

}  // namespace
