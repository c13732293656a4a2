/*
 * Tests the lab's quests: a warning that walks the player in, a ride down, a long fight on the
 * elevator, and the shaft that moves past during it. Scenes are started by the room's record, by
 * play_scene or by qu_set, and are then followed through room state, lines heard and the
 * controller's step. The fight is checked by counting arrivals, because part of what it sends is
 * random.
 */
#include <map>
#include <set>
#include <string>

#include "bosses/guardian_bullet.h"
#include "core/camera.h"
#include "core/effects.h"
#include "enemies/carrybot.h"
#include "enemies/drone.h"
#include "enemies/frog.h"
#include "enemies/trashcan.h"
#include "quests/rides.h"
#include "quests/scene_play.h"
#include "world/services.h"
#include "world/stations/elevator.h"

namespace {

using Lab = ScenePlay;

// The quest goes into the record, so it starts with the room. Tests that start a scene themselves,
// or none, pass "-1" here.
TestRoom lab_room(const std::string& quest) {
    TestRoom room = walled_room();
    room.map = 6;
    room.record = {{"quest", quest}};
    return room;
}

TEST_F(Lab, TheWarningWalksTheSuitInAndIsHeardOnce) {
    start_in_suit({lab_room("qu_034")});
    ASSERT_TRUE(wait_until([&] { return running_quest(game()) == "qu_034"; }, 10));
    const int beats = progress().events_completed;
    play_to_end();
    EXPECT_GE(player().x, 100);
    EXPECT_TRUE(heard(272) && heard(290) && heard(287));
    EXPECT_EQ(get_room_state(game()), RoomState::visited);
    EXPECT_EQ(progress().events_completed, beats + 1);
}

TEST_F(Lab, TheWarningWalksInFromTheRightAPlayerBackFromTheLift) {
    TestRoom hall = lab_room("qu_034");
    // The right side is open and the cat starts there, so the walk has to go left, the opposite
    // way from the suit's.
    hall.plan = {"###################", "#..................", "#..................",
                 "#..................", "#..................", "#..................",
                 "#..................", "#..................", "#..................",
                 "#..................", "#.................@", "###################"};
    start_as_cat({hall});
    player().x = 303;  // Where a screen slide from the lift's room leaves it, past the area's edge.
    ASSERT_TRUE(wait_until([&] { return running_quest(game()) == "qu_034"; }, 10));
    // The position is read when the talk opens, which is when the walk is over. At least 100
    // pixels in from the edge at 304 means 204 or less, and more than 152 keeps the cat in the
    // right half.
    ASSERT_TRUE(wait_until([&] { return the<obj_hud>().dialog_mode; }, 600));
    EXPECT_LE(player().x, 304 - 100);
    EXPECT_GT(player().x, 152) << "it stays on the side it came by";
    play_to_end();
    EXPECT_TRUE(heard(272) && heard(287));
    EXPECT_FALSE(outside_area(game(), player().position()));
}

TEST_F(Lab, TheRideDownTalksAndEndsEvenWithNoElevator) {
    start_in_suit({lab_room("-1")});
    // As in a real ride, the room is pending before the scene begins, and the scene has to finish
    // it without any lift to wait for.
    set_room_state(game(), RoomState::event_pending);
    const int beats = progress().events_completed;
    play_scene("qu_030");
    EXPECT_TRUE(heard(265) && heard(512) && heard(271));
    EXPECT_EQ(get_room_state(game()), RoomState::visited);
    EXPECT_EQ(progress().events_completed, beats + 1);
}

/// Counts each enemy that the fight drops in, in its puff, once, by kind.
struct Tally {
    std::set<std::uint64_t> seen;
    std::map<std::string, int> sent;

    void note(Game& game) {
        for (auto& cloud : game.all<obj_hidecloud>()) {
            const obj_enemy* enemy = cloud.parent.get();
            // A cloud lasts for several frames and is met on each of them, so the serial number
            // decides: insert reports false for one already counted. Clouds whose enemy is gone
            // are passed over.
            if (!enemy || !seen.insert(enemy->serial()).second) continue;
            ++sent[std::string(enemy->type().name)];
        }
    }
};

TEST_F(Lab, TheElevatorFightSendsEveryWaveOnceThoseBeforeAreBeaten) {
    TestRoom room = lab_room("-1");
    room.plan = {"###################", "#.................#", "#................T#",
                 "#.@...............#", "###################"};
    room.legend = {{'T', {"obj_trashcan"}}};
    start_in_suit({room});
    set_room_state(game(), RoomState::event_pending);
    qu_set(game(), "qu_027");
    auto& quest = the<obj_controller>();
    ASSERT_TRUE(wait_until([&] { return quest.state_step == 3; }, 20));
    EXPECT_EQ(game().count<obj_wall3>(), 3) << "walls round the trashcan";
    // Time for the line to be typed out before the key that closes it.
    wait(60);
    press(dash_key);
    wait(3);
    EXPECT_TRUE(player().under_manual_control()) << "the cat fights once the line is read";

    Tally tally;
    // The cat's gun stands in for the player: whatever has dropped in and started is shot at once.
    const bool cleared = wait_until(
        [&] {
            // Counting comes before shooting. An enemy removed first would leave its cloud without
            // a parent and be missing from the tally.
            tally.note(game());
            for (auto& enemy : game().all<obj_enemy>()) {
                // An enemy still in scr_none has not started yet and is left until it has, so that
                // the wave can finish dropping in.
                if (enemy.state != scr_none) enemy.remove();
            }
            return get_room_state(game()) == RoomState::visited;
        },
        20000);
    ASSERT_TRUE(cleared) << "stuck at step " << quest.state_step;
    EXPECT_EQ(tally.sent["obj_guardian_bullet"], 9 * 7);
    EXPECT_EQ(tally.sent["obj_guardian_bullet_h"] % 5, 0);
    // These are the arrivals that are fixed, 11 drones, 24 frogs and 4 carrybots; the random ones
    // come on top, hence "at least".
    EXPECT_GE(tally.sent["obj_drone"], 3 * 2 + 3 + 2);
    EXPECT_GE(tally.sent["obj_frog"], 4 * 6);
    EXPECT_GE(tally.sent["obj_carrybot"], 4);
    // What exceeds the fixed numbers must add up to 8, however the kinds fall. With 14 drones, 27
    // frogs and 6 carrybots it is 3 + 3 + 2.
    const int random_kinds =
        tally.sent["obj_drone"] - 11 + tally.sent["obj_frog"] - 24 + tally.sent["obj_carrybot"] - 4;
    EXPECT_EQ(random_kinds, 8);
    EXPECT_EQ(running_quest(game()), "qu_027") << "it waits for the lift to land";
}

TEST_F(Lab, TheShaftCarriesTheActorsAndLeavesTheWallsBehind) {
    start_in_suit({lab_room("-1")});
    auto& lift = spawn<obj_demo_end_elevator_big>({40, 176});
    auto& frog = spawn<obj_frog>({200, 100});
    auto& hidden = create_hidden_wall(game(), {100, 96});
    auto& block = game().create<obj_wall3>(Vec2{120, 96});
    auto& camera = the<obj_camera>();
    camera.ymax = 1000;
    // Leaves the camera 129 above its lowest value, one more than the 128 that the shaft moves by.
    camera.y = camera.ymin + 129;
    // Noted beforehand, as the call moves the instances in place. The lift goes up by the full
    // 128, frog and plain wall by 127, so the wall ends at -31 while the obj_wall3 keeps its 96.
    const double lift_y = lift.y;
    const double frog_y = frog.y;

    process_loop_lab_elevator(the<obj_controller>(), 128, 128);
    EXPECT_DOUBLE_EQ(lift.y, lift_y - 128);
    EXPECT_DOUBLE_EQ(frog.y, frog_y - 128 + 1);
    EXPECT_DOUBLE_EQ(hidden.y, 96 - 128 + 1) << "a plain wall rides with the actors";
    EXPECT_DOUBLE_EQ(block.y, 96) << "other walls stay";
    EXPECT_GE(player().y, camera.y);
}

}  // namespace
