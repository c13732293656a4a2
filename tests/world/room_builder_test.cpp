/*
 * Builds small rooms from text plans and checks what the game makes of them: joined areas, enemies
 * and doors, tiles, water, music and the player's start. A start helper loads the rooms, and
 * scr_room_goto builds one anew, so many tests change the progress or an instance between two
 * builds and compare the results. Complaints of the builder are read from the shared log, which is
 * cleared where only later messages should count.
 */
#include <gmock/gmock.h>

#include "core/camera.h"
#include "core/music.h"
#include "core/quest.h"
#include "enemies/services.h"
#include "music.h"
#include "support/play.h"
#include "tilesets.h"
#include "world/area/room_methods.h"
#include "world/map/tiles.h"
#include "world/services.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

using RoomBuilder = Play;

// Nineteen cells of 16 pixels make one screen width, 304. The centre of column c is at 16 * c + 8,
// and the last row of a plan has its centre at y 184.
constexpr std::string_view floor_row = "###################";

TestRoom room_at(RoomId id, std::map<std::string, std::string> record = {}) {
    return {.plan = {"..@", "", floor_row}, .id = id, .record = std::move(record)};
}

// X stands in column 12 of the row above the floor, so its centre is 12 * 16 + 8 = 200 across and
// 168 down. Tests that look for the block at {200, 168} depend on this plan.
TestRoom room_with(const Placed& placed) {
    return {{"..@.........X", floor_row}, {{'X', placed}}};
}

// Gives the positions of the invisible instances of T, which is how the pieces added beyond the
// edge are told from those drawn in the plan.
template <class T>
std::vector<Vec2> unseen(Game& game) {
    std::vector<Vec2> places;
    for (const T& member : game.all<T>()) {
        if (!member.visible) places.push_back(member.position());
    }
    return places;
}

TEST_F(RoomBuilder, JoinsStraightRunsAndStopsWhereTheMapDoes) {
    start_as_cat({room_at({5, 5}, {{"leftopen", "1"}, {"downopen", "1"}, {"rightopen", "1"}}),
                  room_at({4, 5}, {{"leftopen", "1"}, {"upopen", "1"}}),
                  room_at({3, 5}, {{"doors", "6"}}), room_at({4, 4}), room_at({5, 6})});

    // The start room (5, 5) keeps its own coordinates and the others are laid around it. Two rooms
    // to the left give xmin = -2 - 2 * 304 = -610, and one below gives ymax = -2 + 192 = 190. The
    // right side stays at -2 because there is no room (6, 5), although the record says it is open.
    // Room (4, 4) is left out as well: it lies round a corner, not on a straight run from the
    // start.
    const auto& camera = the<obj_camera>();
    EXPECT_THAT((std::array{camera.xmin, camera.xmax, camera.ymin, camera.ymax}),
                ElementsAre(-610, -2, -2, 190));
    EXPECT_THAT(scr_get_room_ids(game()),
                ElementsAre(RoomId(5, 5), RoomId(4, 5), RoomId(3, 5), RoomId(5, 6)));
    // The first floor cell of the leftmost room, 8 - 2 * 304 = -600, and then that of the room
    // below, 184 + 192 = 376.
    EXPECT_TRUE(game().at_point<obj_wall>({-600, 184}));
    EXPECT_TRUE(game().at_point<obj_wall>({8, 376}));

    RoomDiscovery known;
    RoomStates states;
    for (const RoomId room : scr_get_room_ids(game())) {
        known.set(room, Discovery::visited);
        states.set(room, RoomState::visited);
    }
    // The doors record of room (3, 5) makes the neighbours above and to the left known as seen,
    // though the map has neither. The whole tables are compared, so a room marked by mistake, such
    // as (4, 4), fails the test too.
    known.set({3, 4}, Discovery::seen);
    known.set({2, 5}, Discovery::seen);
    EXPECT_EQ(progress().room_discovery[0], known);
    EXPECT_EQ(progress().room_states[0], states);
}

TEST_F(RoomBuilder, TheRoomsStateDecidesWhatIsLeftOfItsEventEnemiesAndDoors) {
    // The two frogs differ only in enemy_null, so the count of enemies shows whether that method
    // made a difference in a given state.
    const auto room = [](RoomId id, std::string quest) {
        return TestRoom{.plan = {"..@......F...N...D", floor_row},
                        .legend = {{'F', {"obj_frog"}},
                                   {'N', {"obj_frog", {"enemy_null"}}},
                                   {'D', {"obj_door_auto_U"}}},
                        .id = id,
                        .record = {{"quest", quest}}};
    };
    constexpr RoomId plain{1, 1}, event{2, 2};
    start_in_suit({room(plain, "-1"), room(event, "qu_blank")});

    using enum RoomState;
    struct Case {
        RoomId room;
        RoomState state;
        bool quest;
        int enemies;
        bool door;
    };
    // The same state can mean different things in the two rooms: cleared leaves one enemy in the
    // plain room but two in the event room, whose single enemy belongs to event_cleared. The quest
    // object exists only in the two event states, and the door stays only while the event is
    // pending or the plain room is merely visited.
    for (const Case& c : std::initializer_list<Case>{{event, event_pending, true, 2, true},
                                                     {event, event_cleared, true, 1, false},
                                                     {event, cleared, false, 2, false},
                                                     {event, visited, false, 2, false},
                                                     {plain, visited, false, 2, true},
                                                     {plain, cleared, false, 1, false},
                                                     {plain, doors_opened, false, 2, false}}) {
        SCOPED_TRACE(fmt::format("{} in state {}", c.room.text(), static_cast<int>(c.state)));
        // The state has to be set before the room is entered, since it is read while the room is
        // built.
        progress().room_states[0].set(c.room, c.state);
        scr_room_goto(game(), c.room);
        EXPECT_EQ(the<obj_controller>().state != nullptr, c.quest);
        EXPECT_EQ(game().count<obj_enemy>(), c.enemies);
        EXPECT_EQ(game().exists<obj_door_auto_U>(), c.door);
    }

    // The last case has just counted two frogs in this same room, so their absence now comes from
    // hassuit alone.
    progress().hassuit = false;
    scr_room_goto(game(), plain);
    EXPECT_FALSE(game().exists<obj_enemy>());
}

TEST_F(RoomBuilder, UnknownAndUnfittingNamesAreLoggedAndSkipped) {
    // Three kinds of bad name in one room: an unknown type, an unknown method, and a known method
    // on a type it does not fit. The valid cut_this comes last, to show that the bad ones before
    // it do not stop it.
    TestRoom room{{"..@.....A.B", floor_row},
                  {{'A', {"obj_nonesuch"}},
                   {'B', {"obj_wall", {"save_savefile", "enemy_null", "cut_this"}}}}};
    room.record["quest"] = "qu_nonesuch";
    start_as_cat({room});
    // Starting has already filled the log, so it is emptied to leave the messages of one build,
    // which are then expected in exact order.
    log.clear();
    scr_room_goto(game());

    EXPECT_THAT(log, ElementsAre(HasSubstr("map0, room 0808: \"qu_nonesuch\""),
                                 HasSubstr("obj_nonesuch"), HasSubstr("save_savefile"),
                                 HasSubstr("\"enemy_null\" does not fit obj_wall")));
    // The one method that fits the wall was still carried out.
    EXPECT_EQ(count("obj_cutlist_adder"), 1);
}

TEST_F(RoomBuilder, CarriesPassagesAndWaterOnPastTheEdge) {
    // Wall cells on the edge are repeated one cell outside it where a run ends. In the left column
    // the walls at y 104, 136 and 184 border a gap or the door and get a partner at x -8, while
    // 120 lies between two walls and gets none. In the floor, columns 4, 7 and 17 end a run, which
    // gives x 72, 120 and 280 at y 200.
    start_as_cat({{{"#", "#", "#", "D", "..@...............~", "#####..###########."},
                   {{'D', {"obj_door1_U"}}}}});
    scr_room_goto(game());

    // Both ends of the left wall, where the door does not count; then the floor's four ends.
    EXPECT_THAT(unseen<obj_wall>(game()),
                UnorderedElementsAre(Vec2(-8, 104), Vec2(-8, 136), Vec2(-8, 184), Vec2(72, 200),
                                     Vec2(120, 200), Vec2(280, 200)));
    // The water in column 18 has its centre at 296, so its continuation lies one cell further, at
    // 312.
    EXPECT_THAT(unseen<obj_lavatop>(game()), ElementsAre(Vec2(312, 168)));
}

TEST_F(RoomBuilder, TilesTakeTheirShapesAndSceneryStopsBeingAWall) {
    start_as_cat();
    // Looks up a tile by its mask instead of naming one, so the test does not depend on which
    // tiles the tileset holds.
    const auto tile_shaped = [&](SpriteId shape) {
        for (const auto& [id, tile] : game().tiles.tile_conversion_table) {
            if (tile.mask == shape) return id;
        }
        return std::string();
    };
    // The room is already built, so room_start is called by hand. The identity and the mirroring
    // come first because the conversion hands them on to what it creates.
    const auto place = [&](Vec2 at, const std::string& id) {
        auto& tile = game().create<obj_tile>(at);
        tile.become(id);
        tile.x_scale = -1;
        tile.room_start();
    };
    place({104, 40}, tile_shaped(tileset_mask_angle));
    place({136, 40}, tile_shaped(tileset_mask_none));
    place({168, 40}, "spr_wall");

    // The mirrored slope fills the lower left of its cell and leaves the upper right free. The
    // plain wall further down is probed at that same upper right corner, where it must be solid.
    EXPECT_TRUE(game().at_point<obj_wall>({98, 46}));
    EXPECT_FALSE(game().at_point<obj_wall>({110, 34}));
    EXPECT_FALSE(game().at_point<obj_wall>({136, 40}));
    EXPECT_EQ(the<obj_foreground>().sprite_info().name, tile_shaped(tileset_mask_none));
    EXPECT_EQ(the<obj_foreground>().x_scale, -1);
    EXPECT_EQ(game().at_point<obj_wall>({174, 34})->sprite_info().name, "spr_none");
}

TEST_F(RoomBuilder, WhatIsCutStaysAwayOnlyOnceItHasBeenDestroyed) {
    start_as_cat({room_with({"obj_wall", {"cut_this"}})});
    const auto block = [&] { return game().at_point<obj_wall>({200, 168}); };

    // Building the room again also takes the old block away, but that must not count as destroying
    // it.
    scr_room_goto(game());
    wait(2);
    ASSERT_TRUE(block());
    EXPECT_TRUE(progress().cutlist.empty());

    block()->remove();
    // A frame has to pass between the removal and the next build, so that the loss is noticed
    // while the room still stands.
    wait(1);
    scr_room_goto(game());
    wait(2);
    EXPECT_FALSE(block());
    EXPECT_EQ(progress().cutlist.size(), 1);
}

TEST_F(RoomBuilder, AWatchedTubeIsRecordedWhenItBreaksButNotWhenItIsRemoved) {
    start_as_cat();
    // Pairs a watcher with a bare ACTOR as its tube and returns the tube, so that each uid can be
    // given a different fate.
    const auto watched_tube = [&](Uid uid) -> ACTOR& {
        auto& watcher = game().create<obj_labtube_adder>();
        watcher.cutlist_id = game().create<ACTOR>();
        watcher.cutlist_uid = uid;
        return *watcher.cutlist_id;
    };
    // Only the tube whose iindex reaches 2 goes on the list. Unlike the block of the test before,
    // a tube that just disappears is not recorded.
    watched_tube(10).iindex = 1;
    watched_tube(11).iindex = 2;
    watched_tube(12).remove();
    wait(2);
    EXPECT_THAT(progress().cutlist, ElementsAre(11));
}

TEST_F(RoomBuilder, AHeldBackInstanceComesWithTheWinAndNeverOutlivesItsArea) {
    TestRoom room = room_with({"obj_wall", {"trigger_create_upon"}});
    // The block keeps column 12, and a frog joins it in column 17. The suit matters, because
    // without hassuit the room would have no enemy to hold the block back.
    room.plan.front() = "..@.........X....F";
    room.legend['F'] = {"obj_frog"};
    start_in_suit({room});
    const auto block = [&] { return game().at_point<obj_wall>({200, 168}); };
    wait(2);
    EXPECT_FALSE(block());

    // A held-back block that outlived the old build would add to the count, so the second build
    // may not hold more instances than the first.
    const std::size_t instances = game().everything().size();
    scr_room_goto(game());
    wait(1);
    EXPECT_LE(game().everything().size(), instances);

    the<obj_enemy>().remove_quietly();
    wait(1);
    EXPECT_TRUE(block());
}

TEST_F(RoomBuilder, ANewPlayerInLiquidStartsAsThatMapNeeds) {
    // The liquid fills the two rows from y 144 to 176, and the @ stands above it.
    const auto pool = [](int map) {
        return TestRoom{.plan = {"..@", "~~~~~~", "~~~~~~", floor_row}, .map = map};
    };
    start_in_suit({pool(maps::hollow), pool(maps::cisterns), pool(maps::kilns)});
    // The old player is removed so that a new one has to be started, and spawn_y 160 puts that one
    // inside the liquid rather than at the @.
    const auto begin_in = [&](int map) {
        player().remove_quietly();
        progress().spawn_y = 160;
        process_mapmanager_load(game(), map);
        scr_room_goto(game());
    };

    begin_in(maps::cisterns);
    EXPECT_EQ(player().vehicle, vehicle_kind::submarine);
    EXPECT_FALSE(game().run.hot_room);

    begin_in(maps::kilns);
    EXPECT_FALSE(game().exists<WATER>());
    EXPECT_TRUE(game().run.hot_room);
}

/// A save in a room that a pump has drained lies where the plan still has water: the room takes
/// its water away as it is built, and the player goes on as it was saved, not afloat on dry land.
TEST_F(RoomBuilder, APlayerSavedWhereAPumpHasDrainedTheWaterStartsOutOfTheSubmarine) {
    const TestRoom drained{.plan = {"..@", "~~~~~~", "~~~~~~", floor_row},
                           .map = maps::cisterns,
                           .record = {{"quest", "qu_005"}}};
    start_in_suit({drained}, [](Progress& progress) { progress.water_level = 1; });
    wait(2);
    EXPECT_FALSE(game().exists<WATER>());
    EXPECT_EQ(player().vehicle, vehicle_kind::suit);

    // Only the water level changes between the two builds, which shows that the quest by itself
    // does not drain the room.
    progress().water_level = 0;
    player().remove_quietly();
    scr_room_goto(game());
    EXPECT_EQ(player().vehicle, vehicle_kind::submarine) << "still flooded, it starts afloat";
}

TEST_F(RoomBuilder, ASaveRoomInterruptsTheThemeWhichThenGoesOn) {
    TestRoom station = room_with({"obj_save_point"});
    station.id = {9, 8};
    start_in_suit({walled_room(), station});
    const auto& music = the<MUSIC_MANAGER>();
    wait(120);
    EXPECT_EQ(music.current_song_index, mu_hollow_suit);
    // Noted after 120 frames, so that going on from here can be told from starting over. A theme
    // that had kept running during the 200 frames in the save room would miss the mark as well.
    const double left_at = game().audio.position(music.current_song);

    scr_room_goto(game(), station.id);
    wait(200);
    EXPECT_EQ(music.current_song_index, mu_save_room);

    scr_room_goto(game(), default_start_room);
    EXPECT_EQ(music.current_song_index, mu_hollow_suit);
    EXPECT_NEAR(game().audio.position(music.current_song), left_at, 0.05);
}

// They take the game apart: the player falls out of the area, every load restarts the game, the
// preferences are written anew.
TEST_F(RoomBuilder, AMapPlacesNoManagerMenuOrFade) {
    for (const std::string name : {"obj_changeroom", "obj_switch_room", "obj_game_restart_fade",
                                   "TITLE_OPTIONS", "obj_controller", "MUSIC_MANAGER"}) {
        start_as_cat({room_with({name})});
        EXPECT_THAT(log, Contains(HasSubstr("\"" + name + "\" has no place in a room")));
        // Emptied after each name, so that one refusal cannot stand in for the next.
        log.clear();
    }
}

TEST_F(RoomBuilder, TileMasksThatCannotBeUsedGiveWayToTheShippedOnes) {
    start_as_cat();
    const std::size_t shipped = game().tiles.tileset_sprites.at(0).size();
    ASSERT_GT(shipped, 0);
    // The colon between key and value is missing, so this is not valid JSON. The earlier check
    // that the shipped count is above zero keeps the final comparison from passing on two empty
    // lists.
    ASSERT_TRUE(game().files.write("tileset_info0", R"({"masks" "1"})"));
    cut_tilesets(game());
    EXPECT_EQ(game().tiles.tileset_sprites.at(0).size(), shipped);
}

TEST_F(RoomBuilder, APlayerWhoFallsOutOfTheAreaDiesAndComesBackAtTheSave) {
    // The room is open downwards, but there is no room below and no floor, so the fall cannot end
    // in another room.
    start_as_cat({{.plan = {"..@"}, .record = {{"downopen", "1"}}}});
    ASSERT_TRUE(wait_until([&] { return count("obj_player") == 0; }, 300));
    ASSERT_TRUE(wait_until([&] { return count("obj_player") == 1; }, 600));
    EXPECT_EQ(player().x, progress().spawn_x);
}

// A map may name any type, a family's head among them: each is made or refused, and plays on.
TEST_F(RoomBuilder, EveryTypeThatAMapCanNameIsMadeOrRefusedWithoutHarm) {
    start_in_suit();
    // The names are copied before the loop, because the loop starts the game again for each of
    // them.
    std::vector<std::string> names;
    for (const platform::ObjectType* type : game().types().all()) {
        if (game().types().belongs_to(type->kind, kind<GameObject>)) names.push_back(type->name);
    }
    for (const std::string& name : names) {
        EXPECT_NO_THROW({
            start_in_suit({room_with({name})});
            wait(5);
        }) << name;
    }
}

}  // namespace
