// Files in the stored formats that none of our writers has touched.

#include <fmt/core.h>

#include "frontend/menus.h"
#include "world/services.h"

namespace {

// Rooms are texts inside the map's JSON and instances are texts inside the rooms, so quotes are
// escaped once more at each level. Numbers come both as text and bare, and in several spellings,
// such as "1.00" beside "-1". The line breaks are there for reading, and the test strips them.
constexpr std::string_view one_room_map = R"json({"default_room": "0203", "0203": "{
\"quest\": \"-1\", \"upopen\": \"0\", \"downopen\": \"0\", \"leftopen\": \"0\", \"rightopen\": \"0\",
\"inst0\": \"{\\\"obj\\\": \\\"obj_wall\\\", \\\"spr\\\": \\\"\\\", \\\"layer\\\": \\\"player\\\",
\\\"image_xscale\\\": \\\"-1\\\", \\\"image_yscale\\\": \\\"1.00\\\", \\\"i\\\": \\\"6\\\",
\\\"j\\\": \\\"9\\\", \\\"direction\\\": \\\"90\\\", \\\"image_angle\\\": \\\"90\\\", \\\"id\\\": 70,
\\\"x\\\": \\\"104\\\", \\\"y\\\": \\\"152.00\\\", \\\"method0\\\": \\\"scr_none\\\"}\"}"})json";

// Whole numbers are partly spelled with a fraction, such as 1.0 for the vehicle and 34.0 in the
// cut list, and must be read as whole numbers all the same.
std::string saved_game() {
    std::string text = R"({"init": "1", "map_start": "map4", "room_start": "0203",
        "spawn_x": "104.50", "spawn_y": "100", "hassuit": "yes", "maxhp": "8", "vehicle": 1.0,
        "abilities": 5.0, "gunequip": 8, "rocket_cost": 0.400000, "palette_id": 3,
        "collected": 4, "events": 2, "completion": "12.5", "playtime": 3725.0, "success": 0,
        "water_level": 2, "lava_cooled": 0, "flows_cleared": 1, "vents_cleared": 0,
        "spikewall_complete_0": 1, "spikewall_complete_1": 0, "lab_unlocked": 0,
        "gary_defeated": 0, "decoder_discovered": 0, "bigpc_discovered": 1, "decoder_complete": 0,
        "rebba_quest_discovered_1": 1, "rebba_quest_discovered_2": 0, "rebba_quest_complete_1": 1,
        "rebba_quest_complete_2": 0, "getlist": ["12"], "cutlist": [34.0])";
    for (int palette = 2; palette <= 15; ++palette) {
        text += fmt::format(R"(, "palette{}": {:d})", palette, palette == 3);
    }
    for (int map = 0; map <= 6; ++map) {
        // Doubled braces come out as single ones, and {0} puts the same map number into each key.
        // No map holds a vacant suit: its room is -1 and its position null.
        text += fmt::format(R"(, "suit_room{0}": -1.0, "suit_x{0}": null, "suit_y{0}": null,
            "suit_xscale{0}": null, "map{0}": "{{\"0101\": 4}}", "map_discovery{0}": "{{}}")",
                            map);
    }
    return text + '}';
}

using HandWrittenFiles = Menus;

TEST_F(HandWrittenFiles, ASlotAndItsMapAreContinuedFromTheTitle) {
    std::string map(one_room_map);
    std::erase(map, '\n');  // A JSON text cannot hold one.
    platform::Files& files = driver.host().files;
    // Both files end in a zero byte, which the readers have to accept after the JSON text.
    ASSERT_TRUE(files.write("map4", map + '\0'));
    ASSERT_TRUE(files.write("default/save1.ini", saved_game() + '\0'));

    open_title();
    tap("A>AA");
    ASSERT_TRUE(reaches(r_play, 70));
    wait(90);
    EXPECT_EQ(current_map(game()), 4);
    EXPECT_EQ(player().x, 104.5);
    EXPECT_TRUE(player().on_ground());
    EXPECT_EQ(player().vehicle, vehicle_kind::suit);
    EXPECT_EQ(game().run.cur_hp, 8);
    // The stored abilities, 5, are the bits 1 and 4, and the stored rocket cost of 0.4 is what
    // counts as having the cooler.
    EXPECT_TRUE(progress().can(ability::rockets | ability::dash) && progress().has_cooler());
    // The 3725 seconds saved have grown by one whole second during play.
    EXPECT_EQ(progress().playtime, 3726);
    EXPECT_EQ(progress().cutlist, std::vector<Uid>{34});
    EXPECT_EQ((progress().room_states[6][{1, 1}]), RoomState::doors_opened);
}

}  // namespace
