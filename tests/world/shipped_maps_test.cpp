#include <gmock/gmock.h>

#include "player/turret.h"
#include "support/play.h"
#include "world/map/map_manager.h"
#include "world/services.h"

namespace {

class ShippedMaps : public Play {};

// The map build does not know the names of quests and room methods; only the game can refuse them.
TEST_F(ShippedMaps, BuildEveryRoomWithoutAComplaint) {
    drive::start_play(driver, {maps::hollow, {8, 10}, {40, 160}},
                      [](Progress& fresh) { fresh.hassuit = true; });
    int built = 0;
    for (int map = 0; map < game().run.map_count; ++map) {
        process_mapmanager_load(game(), map);
        const auto file = loaded_map(game());
        ASSERT_TRUE(file);
        for (const RoomRecord& room : file->rooms()) {
            log.clear();
            scr_room_goto(game(), room.id);
            EXPECT_THAT(log, testing::IsEmpty()) << map_name(map) << ' ' << room.id.text();
            ++built;
        }
    }
    EXPECT_GE(built, 24);
}

// A turret is bolted where the map puts it, and the cat sits in it with the turret's own box.
TEST_F(ShippedMaps, SetEveryTurretClearOfTheWalls) {
    drive::start_play(driver, {maps::hollow, {8, 10}, {40, 160}});
    int turrets = 0;
    for (int map = 0; map < game().run.map_count; ++map) {
        process_mapmanager_load(game(), map);
        for (const RoomRecord& room : loaded_map(game())->rooms()) {
            scr_room_goto(game(), room.id);
            for (const obj_vacant_turret& turret : game().all<obj_vacant_turret>()) {
                EXPECT_FALSE(turret.blocked()) << map_name(map) << ' ' << room.id.text() << " at "
                                               << turret.x << ", " << turret.y;
                ++turrets;
            }
        }
    }
    EXPECT_GT(turrets, 0);
}

// With rockets alone, a suit that fires one down as it jumps and one into the wall rises about
// six cells: high enough for the cartridge's shelf, whose chimney falls to the elevator.
TEST_F(ShippedMaps, KeepTheWalkerOnTheOnlyRoadToTheElevator) {
    constexpr Vec2 beside_the_wall{44, 150};
    constexpr double shelf_door = 144;  // Where the well's side of the room ends.
    constexpr double shelf_floor = 96;
    drive::start_play(driver, {maps::hollow, {14, 11}, beside_the_wall}, [](Progress& fresh) {
        fresh.hassuit = true;
        fresh.vehicle = vehicle_kind::suit;
        fresh.abilities = ability::rockets;
    });
    wait(20);

    hold(jump_key);
    wait(1);
    hold(keys::down);
    press(rocket_key);
    release(keys::down);
    wait(20);
    hold(keys::left);
    press(rocket_key);
    release(keys::left);
    hold(keys::right);
    bool on_the_shelf = false;
    for (int frame = 0; frame < 240; ++frame) {
        if (frame % 12 == 0) press(shoot_key);
        wait(1);
        on_the_shelf |= player().x > shelf_door && player().y < shelf_floor;
    }
    EXPECT_FALSE(on_the_shelf);
    EXPECT_EQ(progress().current_room, (RoomId{14, 11}));
}

// Once the cisterns are drained a suit can walk up the undercroft from the right. It meets the
// flood chamber's blast door shut, and must be free to turn back: a lock door outside the blast
// door would walk it into the door for ever.
TEST_F(ShippedMaps, LetASuitFromTheDrainedUndercroftTurnBackAtTheFloodChambersBlastDoor) {
    constexpr RoomId undercroft{15, 6};
    drive::start_play(driver, {maps::cisterns, undercroft, {60, 160}}, [](Progress& fresh) {
        fresh.hassuit = true;
        fresh.vehicle = vehicle_kind::suit;
        fresh.water_level = 3;
    });
    hold(keys::left);
    wait(200);
    release(keys::left);
    ASSERT_EQ(progress().current_room, (RoomId{14, 6}));
    hold(keys::right);
    wait(120);
    EXPECT_EQ(progress().current_room, undercroft);
}

}  // namespace
