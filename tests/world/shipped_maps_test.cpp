#include <gmock/gmock.h>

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

}  // namespace
