/*
 * Checks doors that lock a room until its enemies are gone, and a door that opens to a shot and
 * later seals itself. The lock tests walk the player in from a neighbouring room, wait for open
 * door objects to be replaced by shut ones, then remove the enemy and wait for the reverse. Much
 * of the checking concerns the player: not stuck in a door, not left outside it, and back under
 * manual control afterwards. The waits have frame limits, so a false result means the change did
 * not happen in that time.
 */
#include "core/music.h"
#include "enemies/services.h"
#include "music.h"
#include "player/slots.h"
#include "support/play.h"
#include "world/services.h"

namespace {

class LockRoom : public Play {
protected:
    static std::vector<TestRoom> rooms(std::string door = "obj_door_auto_U") {
        const TestRoom outside{.plan = {"................@", "", "###################"}};
        // Three D segments on each side and three L in the ceiling make the nine shut segments
        // that the first test counts. The frog is the enemy that keeps them shut.
        const TestRoom arena{
            .plan = {"######LLL##########", "#.................#", "D.................D",
                     "D.................D", "D.............F...D", "###################"},
            .legend = {{'D', {door}},
                       {'L', {.obj = "obj_door_auto_U", .angle = 90}},
                       {'F', {"obj_frog"}}},
            .id = {9, 8}};
        return {outside, arena};
    }

    void walk_in() {
        hold(keys::right);
        ASSERT_TRUE(wait_until([&] { return screen_is_changing(game()); }));
        release(keys::right);
    }

    bool doors_shut() {
        // Passes once no open door object is left, so every segment has to have shut, not just the
        // one behind the player.
        return wait_until([&] { return !game().exists<obj_door_auto_U>(); }, 300);
    }

    bool doors_open() {
        return wait_until([&] { return !game().exists<obj_door1_U>(); }, 150);
    }

    SoundId song() { return the<MUSIC_MANAGER>().current_song_index; }
};

TEST_F(LockRoom, ShutsBehindTheSuitRevealsItsEnemiesAndOpensWhenTheyAreGone) {
    start_in_suit(rooms());
    walk_in();
    EXPECT_FALSE(the<obj_enemy>().visible);

    ASSERT_TRUE(doors_shut());
    EXPECT_EQ(game().count<obj_door1_U>(), 9);
    EXPECT_TRUE(the<obj_enemy>().visible);
    EXPECT_TRUE(player().under_manual_control());
    EXPECT_FALSE(player().blocked());
    EXPECT_EQ(song(), mu_lock_room);
    // Runs the full 150 frames, showing that the doors stay shut while the enemy is alive.
    EXPECT_FALSE(doors_open());

    the<obj_enemy>().remove_quietly();
    ASSERT_TRUE(doors_open());
    EXPECT_EQ(get_room_state(game()), RoomState::cleared);
    EXPECT_EQ(song(), mu_hollow_suit);
    const double stood_at = player().x;
    hold_for(keys::right, 20);
    EXPECT_GT(player().x, stood_at + 10);
}

TEST_F(LockRoom, TheCatShutsItOnlyWhenAQuestAllows) {
    start_as_cat(rooms());
    walk_in();
    EXPECT_FALSE(doors_shut());
    // Set while the cat is already inside, so the room has to notice the permission without being
    // entered again.
    game().run.allow_cat_doors = true;
    EXPECT_TRUE(doors_shut());
}

TEST_F(LockRoom, TheWinIsRecordedByTheRoomsStateAndTheOverride) {
    start_in_suit();
    using enum RoomState;
    // Each row gives the state before, the override and the state after. The trigger returns true
    // in all four, so only the record differs: a visited room becomes cleared, or doors_opened
    // with the override, while a pending event stays pending under it.
    for (const auto& [before, override, after] : {std::tuple{visited, false, cleared},
                                                  {visited, true, doors_opened},
                                                  {event_pending, false, event_cleared},
                                                  {event_pending, true, event_pending}}) {
        set_room_state(game(), before);
        EXPECT_TRUE(scr_door_trigger_eny_all(game(), override));
        EXPECT_EQ(get_room_state(game()), after);
    }
}

// Play meets these rooms from inside, but nothing else keeps the player from coming the other way.
// The older closed door, which runs every frame rather than every tick, does the same.
TEST_F(LockRoom, AShutDoorMetFromBeyondWaitsUntilThePlayerIsClearOfIt) {
    for (const char* door : {"obj_door1_U", "obj_door1_U1"}) {
        SCOPED_TRACE(door);
        std::vector<TestRoom> shut = rooms(door);
        shut.back().plan = {"###################", "#.................#", "D.................#",
                            "D.................#", "D.............F...#", "###################"};
        start_in_suit(shut);
        walk_in();
        ASSERT_TRUE(wait_until([&] { return !screen_is_changing(game()); }));
        EXPECT_FALSE(player().blocked());
        const auto segments_waiting = [&] {
            int waiting = 0;
            for (const auto& segment : game().all<obj_door1_U>())
                waiting += segment.set_aside ? 1 : 0;
            return waiting;
        };
        // The plan has three door segments, so one or two of them must be set aside. Once the
        // player has walked clear, none may be waiting and all three must still exist.
        EXPECT_GT(segments_waiting(), 0) << "what stood round the player waits";
        EXPECT_LT(segments_waiting(), 3) << "only what stood round the player";

        const double stood_at = player().x;
        hold_for(keys::right, 30);
        EXPECT_GT(player().x, stood_at + 10);
        EXPECT_EQ(segments_waiting(), 0);
        EXPECT_EQ(game().count<obj_door1_U>(), 3);
        hold_for(keys::left, 60);
        EXPECT_GT(player().x, cell_size) << "the door has shut behind it";
        EXPECT_EQ(game().progress.current_room, shut.back().id);
    }
}

TEST_F(LockRoom, DoorsDoNotShutOnAPlayerThrownBackOutPastThem) {
    std::vector<TestRoom> inset = rooms();
    // Moves the doors in to column 1, which leaves a free column between them and the room's edge.
    // A player put there must end up beyond 2 * cell_size, on the inner side of the doors.
    inset.back().plan = {"###################", "#.................#", ".D................#",
                         ".D................#", ".D............F...#", "###################"};
    start_in_suit(inset);
    walk_in();
    ASSERT_TRUE(wait_until([&] { return player().control_state == scr_plr_avoid_doors; }, 120));
    player().x = 4;  // Between the doorway and the edge, clear of the door.
    ASSERT_TRUE(doors_shut());
    EXPECT_GT(player().x, 2 * cell_size);
    EXPECT_FALSE(player().blocked());
}

TEST_F(LockRoom, TheOlderOpenDoorShutsForGood) {
    std::vector<TestRoom> older = rooms("obj_door_auto_U1");
    // Replaces the ceiling doors with plain wall, so that only the older kind is in the room.
    older.back().legend['L'] = {"obj_wall"};
    start_in_suit(older);
    walk_in();
    ASSERT_TRUE(doors_shut());
    EXPECT_TRUE(player().under_manual_control());
    the<obj_enemy>().remove_quietly();
    EXPECT_FALSE(doors_open());
}

TEST_F(LockRoom, TheOlderClosedDoorOpensAndFreesThePlayer) {
    start_in_suit({{{"D", "D....@", "D", "###################"}, {{'D', {"obj_door1_U1"}}}}});
    ASSERT_TRUE(doors_open());
    const double stood_at = player().x;
    hold_for(keys::right, 20);
    EXPECT_GT(player().x, stood_at + 10);
}

TEST_F(LockRoom, ADashFromTheDoorwayNeitherSlipsPastTheDoorsNorOutOfTheArea) {
    // Dashes once into the room and once back towards the exit. Both must end past the first
    // column, where the doors stand.
    for (const int way : {1, -1}) {
        SCOPED_TRACE(way);
        start_in_suit(rooms(), [](Progress& progress) { progress.abilities = ability::dash; });
        walk_in();
        ASSERT_TRUE(wait_until([&] { return !screen_is_changing(game()); }));
        player().x = 12;
        player().face(way);
        press(dash_key);
        ASSERT_TRUE(doors_shut());
        EXPECT_GT(player().x, cell_size);
    }
}

TEST_F(LockRoom, TheLastDoorFreesAPlayerThatAnOlderOneStopped) {
    start_in_suit({{{"....N", "....N..@", "D...N", "###################"},
                    {{'D', {"obj_door1_U1"}}, {'N', {"obj_door1_U"}}}}});
    ASSERT_TRUE(doors_open());
    const double stood_at = player().x;
    hold_for(keys::right, 60);
    EXPECT_GT(player().x, stood_at + 10);
}

class BlastDoor : public Play {
protected:
    void SetUp() override {
        start_in_suit({{{"B", ".....@", "", "###################"}, {{'B', {"obj_shootdoor"}}}}});
        wait(30);
        // Turns the suit to face the door, so the tests can fire straight away.
        hold_for(keys::left, 3);
    }

    bool sealed() { return game().exists<obj_shootdoor_dummy>(); }

    bool opens() {
        return wait_until([&] { return !sealed(); }, 60);
    }
};

TEST_F(BlastDoor, OpensToAShotAndResealsOnlyOnceTheDoorwayIsClear) {
    press(shoot_key);
    ASSERT_TRUE(opens());
    // Stands the player in the doorway, where the door must stay open for all 200 frames. The wait
    // after stepping clear covers a full timer_max plus 3 frames, enough for a countdown that
    // starts only then.
    player().x = 8;
    wait(200);
    EXPECT_FALSE(sealed());

    player().x = 80;
    wait(obj_shootdoor::timer_max + 3);
    EXPECT_TRUE(sealed());
}

TEST_F(BlastDoor, ForcedShutWhileOpeningItCanBeShotOpenAgain) {
    const auto& bubble = the<obj_shootdoor_dummy>();
    press(shoot_key);
    // Waits until the opening animation is under way, so that force_shut() interrupts it. The door
    // must then stay sealed for 60 frames, until a new shot opens it.
    ASSERT_TRUE(wait_until([&] { return bubble.iindex > 1; }));
    the<obj_shootdoor>().force_shut();
    ASSERT_FALSE(opens());

    press(shoot_key);
    EXPECT_TRUE(opens());
}

}  // namespace
