/*
 * Checks what becomes of the suit when the cat gets out: where it stands, when it refuses to open,
 * and how it is kept across rooms, saves and loads. Tests put the player in the suit, leave it
 * with the eject key, and then look at obj_vacant_suit, at the player's vehicle or at the recorded
 * progress. The empty suit exists as an object just in the room where it stands; elsewhere it
 * lives on in the record.
 */
#include "core/saves.h"
#include "player/player_test.h"
#include "player/submarine.h"
#include "world/services.h"

namespace {

constexpr RoomId left_room = default_start_room;
// The tests walk right from one room into the other, so this has to be the right-hand neighbour of
// default_start_room.
constexpr RoomId right_room{9, 8};

struct ParkedSuit : PlayerTest {
    void leave_suit() {
        press(eject_key);
        // A failed ASSERT ends this helper but not the test that called it, so later failures in a
        // test may stem from here.
        ASSERT_TRUE(wait_until([&] { return player().vehicle == vehicle_kind::cat; }, 60));
    }

    /// Two screens side by side, which scroll as one when they are joined.
    void stand_in_corridor(bool joined) {
        // Both flags describe the one edge that the rooms share, so the two rooms get the same
        // value.
        const char* open = joined ? "1" : "0";
        start_in_suit(
            {{.plan = {"#..............@...", "#..................", "###################"},
              .record = {{"rightopen", open}}},
             {.plan = {"..................#", "..................#", "###################"},
              .id = right_room,
              .record = {{"leftopen", open}}}});
        settle();
    }

    void walk_into(RoomId room, Key key) {
        hold(key);
        ASSERT_TRUE(wait_until([&] { return progress().current_room == room; }));
        release(key);
        // The change of room takes control from the player for a while; keys pressed before it is
        // back might be lost.
        ASSERT_TRUE(wait_until([&] { return player().under_manual_control(); }));
    }
};

TEST_F(ParkedSuit, TheCatLandsOnTheArmAndClimbsBackIn) {
    stand_in_suit();
    const Vec2 spot = player().position();
    leave_suit();
    wait(20);
    EXPECT_EQ(player().x, spot.x + 15);
    EXPECT_NEAR(player().y, spot.y - 4, 0.5);
    EXPECT_FALSE(the<obj_gun>().visible);
    // Counted with the suit parked, which adds one wall of its own; climbing in takes that wall
    // away, hence walls - 1 below.
    const int walls = game().count<obj_wall>();

    hold_for(keys::left, 10);
    ASSERT_TRUE(wait_until([&] { return player().vehicle == vehicle_kind::suit; }, 60));
    EXPECT_EQ(player().x, spot.x);
    EXPECT_TRUE(player().visible && player().under_manual_control() && the<obj_gun>().visible);
    EXPECT_FALSE(game().exists<obj_vacant_suit>());
    EXPECT_EQ(game().count<obj_wall>(), walls - 1);
}

TEST_F(ParkedSuit, ItBacksOffAWallAndStaysShutInHeatOrATightSpot) {
    stand_in_suit();
    game().create<obj_wall>({120, 168});
    hold_for(keys::right, 60);

    game().run.hot_room = true;
    press(eject_key);
    EXPECT_TRUE(hears("snd_suit_exit_cancel"));
    game().run.hot_room = false;
    auto& behind = game().create<obj_wall>({88, 168});
    press(eject_key);
    EXPECT_FALSE(game().exists<obj_vacant_suit>());

    behind.remove();
    leave_suit();
    // The wall's left side is at 120 - 8 = 112, so a right edge at 95 leaves 16 pixels, 96 to 111,
    // between suit and wall.
    EXPECT_EQ(the<obj_vacant_suit>().bounds().right, 95);
    EXPECT_FALSE(player().blocked());
}

TEST_F(ParkedSuit, ItStandsClearOfAnOpenDoorWhichShutsOnTheCat) {
    stand_in_suit();
    auto& door = spawn<obj_shootdoor>({136, 152});
    player().x = 100;
    press(shoot_key);
    ASSERT_TRUE(wait_until([&] { return door.state == obj_shootdoor::State::open; }));
    player().x = 122;
    leave_suit();
    // The suit stood at 122, 14 pixels short of the door's x, and steps back 16 to 106.
    EXPECT_EQ(the<obj_vacant_suit>().x, door.x - 30);
    EXPECT_EQ(door.state, obj_shootdoor::State::sealed);
    EXPECT_FALSE(player().blocked());
}

TEST_F(ParkedSuit, ItWaitsAcrossScreens) {
    stand_in_corridor(false);
    const Vec2 spot = player().position();
    leave_suit();
    walk_into(right_room, keys::right);
    EXPECT_FALSE(game().exists<obj_vacant_suit>());
    walk_into(left_room, keys::left);
    EXPECT_EQ(the<obj_vacant_suit>().position(), spot);
}

TEST_F(ParkedSuit, AFallOnAJoinedScreenIsRecordedAgainstThatScreen) {
    stand_in_corridor(true);
    auto& pedestal = game().create<obj_wall>({400, 136});
    player().move_to({400, 100});
    wait(30);
    leave_suit();
    // With its pedestal gone the suit has to fall to the floor, and the record must follow it. Its
    // x of 400 counts across both screens, so in the right-hand room it becomes 400 -
    // screen_width.
    pedestal.remove();
    scr_room_goto(game());
    wait(90);
    EXPECT_EQ(progress().vacant_suit_room[0], right_room);

    scr_room_goto(game(), right_room);
    EXPECT_EQ(the<obj_vacant_suit>().x, 400 - screen_width);
    EXPECT_EQ(the<obj_vacant_suit>().bounds().bottom, floor_y - 1);
}

TEST_F(ParkedSuit, ItOutlastsTheCatsDeathAndIsThereAfterTheLoad) {
    TestRoom room = walled_room();
    room.map = 2;
    stand_in_suit(0, 0, room);
    const Vec2 spot = player().position();
    leave_suit();
    hold_for(keys::right, 40);
    // Saved while the suit stands empty, so the load has to bring back a cat and a parked suit,
    // not a player in the suit.
    save_savefile(game());
    wait(3);

    player_take_damage(player(), 1);
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_player>(); }));
    EXPECT_EQ(player().vehicle, vehicle_kind::cat);
    EXPECT_NEAR(distance(the<obj_vacant_suit>().position(), spot), 0, 0.5);
}

TEST_F(ParkedSuit, TheCatBoardsNothingElseUntilItIsOut) {
    stand_in_suit();
    press(eject_key);
    // The submarine appears on top of the player two ticks after the key, in the middle of the
    // exit.
    wait(2);
    spawn<obj_vacant_sub>(player().position());
    ASSERT_TRUE(wait_until([&] { return player().vehicle == vehicle_kind::submarine; }));
    EXPECT_TRUE(player().visible);
}

}  // namespace
