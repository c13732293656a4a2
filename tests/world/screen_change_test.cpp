/*
 * Leads the player over the edges of a room and checks where the change goes and how long it
 * lasts. The new room is current as soon as the change begins, and the frames that follow only
 * move the view. Some tests walk or fall out, while others touch the switching strips directly to
 * try their conditions one by one.
 */
#include "core/camera.h"
#include "player/services.h"
#include "support/play.h"
#include "world/services.h"

namespace {

class ScreenChange : public Play {
protected:
    // The plan has no side walls, so the player can walk out on either side.
    static TestRoom corridor(RoomId id, std::map<std::string, std::string> record = {}) {
        return {.plan = {"..@", "###################"}, .id = id, .record = std::move(record)};
    }

    bool change_begins() {
        return wait_until([&] { return screen_is_changing(game()); }, 1000);
    }

    // Counts at most 100 frames, so a change that never ends gives 100 instead of hanging the
    // test.
    int frames_to_finish() {
        int frames = 0;
        for (; screen_is_changing(game()) && frames < 100; ++frames) wait(1);
        return frames;
    }

    obj_switch_room& strip(Side side) {
        for (auto& candidate : game().all<obj_switch_room>()) {
            if (candidate.dir == side) return candidate;
        }
        throw std::runtime_error("there is no such strip");
    }
};

TEST_F(ScreenChange, WalkingOutSlidesOntoTheNeighbourWhileTheWorldStandsStill) {
    start_as_cat({corridor({8, 8}), corridor({7, 8})});
    hold(keys::left);
    ASSERT_TRUE(change_begins());
    EXPECT_EQ(progress().current_room, RoomId(7, 8));
    // The view starts one screen to the right of home, -2 + 304 = 302, and slides back from there.
    EXPECT_EQ(game().view().x, 302);
    const Vec2 arrived = player().position();
    EXPECT_NEAR(arrived.x, screen_width, 4);

    EXPECT_EQ(frames_to_finish(), 17);
    EXPECT_EQ(player().position(), arrived);
    EXPECT_EQ(game().view().x, obj_camera::home);
    // The key is still held, so the walk goes on once the change is over.
    wait(30);
    EXPECT_LT(player().x, arrived.x - 20);
}

TEST_F(ScreenChange, AScrollingAreaIsLeftFromItsFarScreen) {
    // The first three rooms form one area, and (3, 1) is its far screen because it is not open to
    // the right.
    start_as_cat({corridor({1, 1}, {{"rightopen", "1"}}), corridor({2, 1}, {{"rightopen", "1"}}),
                  corridor({3, 1}), corridor({4, 1})});
    hold(keys::right);
    ASSERT_TRUE(change_begins());
    EXPECT_EQ(progress().current_room, RoomId(4, 1));
    EXPECT_NEAR(player().x, 0, 4);
}

TEST_F(ScreenChange, FallingSlidesDownAndRisingCutsUpWithAFreshJump) {
    start_as_cat({{.plan = {"..@", "", ""}}, corridor({8, 9})});
    ASSERT_TRUE(change_begins());
    EXPECT_EQ(progress().current_room, RoomId(8, 9));
    EXPECT_EQ(frames_to_finish(), 17);
    EXPECT_NEAR(player().y, 0, 8);

    // Just above the top edge and rising slowly. The vspd of -2 must be replaced by a full jump,
    // so that the player does not drop straight back.
    player().y = -2;
    player().vspd = -2;
    ASSERT_TRUE(change_begins());
    EXPECT_EQ(progress().current_room, RoomId(8, 8));
    EXPECT_EQ(player().vspd, -obj_player::jumpspeed);
    EXPECT_NEAR(player().y, screen_height, 8);
    EXPECT_EQ(frames_to_finish(), 1);
}

TEST_F(ScreenChange, NoStripFiresForAScriptedWalkOrTowardNoRoom) {
    start_as_cat({corridor({8, 8}), corridor({7, 8})});
    wait(30);
    // A strip that fires is no longer ready, which is what this reports. The case expected to fire
    // therefore has to come last.
    const auto cross = [&](Side side, double hspd) {
        player().hspd = hspd;
        strip(side).touch();
        return !strip(side).ready;
    };

    EXPECT_FALSE(cross(Side::right, 1));
    EXPECT_FALSE(cross(Side::left, 0));
    EXPECT_FALSE(cross(Side::left, 1));
    player_auto(game());
    EXPECT_FALSE(cross(Side::left, -1));
    player_auto_end(game());
    EXPECT_TRUE(cross(Side::left, -1));
}

TEST_F(ScreenChange, AnElevatorsStripLeadsToTheSameRoomIdOfAnotherMap) {
    TestRoom below = corridor({8, 8});
    below.map = maps::sorting_hall;
    start_as_cat({corridor({8, 8}), below});
    player_auto(game());

    obj_switch_room& down = strip(Side::down);
    down.allow_player_auto = true;
    down.target_map = maps::sorting_hall;
    // The other map has no room (9, 9), so the strip must stay ready and can be tried again with a
    // valid target.
    down.target_room_override = RoomId(9, 9);
    down.touch();
    EXPECT_TRUE(down.ready);

    down.target_room_override = below.id;
    down.touch();
    ASSERT_TRUE(change_begins());
    EXPECT_EQ(current_map(game()), maps::sorting_hall);
    EXPECT_EQ(frames_to_finish(), 17);
}

}  // namespace
