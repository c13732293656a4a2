/*
 * Encodes progress into the stored JSON and reads it back, whole or after damage, to check which
 * slots count as used, empty or damaged. Most tests start from the record of late_game, change the
 * parsed JSON by a key or two, and pass it through read, which writes it out as text again. No
 * game is needed, as the functions under test work on plain values.
 */
#include "core/save_record.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/files/json.h"

namespace {

using platform::FileStatus;
using platform::Json;
using enum Slot::Status;

// Maps are numbered from 0, so map6 is the last one and map7 is refused below.
constexpr int maps = 7;

// The values are picked to show losses on the way: rooms on the edge of the grid, a negative and
// fractional position, the last palette and list entries of zero.
SaveRecord late_game() {
    SaveRecord record{.map_start = 3};
    Progress& progress = record.progress;
    progress.abilities = ability::rockets | ability::hopper;
    progress.gunEquip = gun_mod::repeater;
    progress.max_hp = 9;
    progress.rocket_cost = rocket_cost_cooled;
    progress.vehicle = vehicle_kind::submarine;
    progress.water_level = 3;
    progress.vents_cleared = 2;
    progress.lava_cooled = progress.rebba_quest_complete_2 = progress.endgame = true;
    progress.palette_unlocked[15] = true;
    progress.palette_default = 15;
    progress.items_collected = 31;
    progress.events_completed = 12;
    progress.playtime = 4000;
    progress.getlist = {"0", "17"};
    // The first id does not fit into 32 bits, so it would come back changed if it were narrowed
    // anywhere.
    progress.cutlist = {5'000'000'000, 0};
    progress.room_states[6].set({31, 2}, RoomState::doors_opened);
    progress.room_discovery[1].set({0, 31}, Discovery::seen);
    progress.vacant_suit_room[2] = RoomId{4, 5};
    progress.vacant_suit_x[2] = 40.5;
    progress.vacant_suit_y[2] = 160;
    progress.vacant_suit_xscale[2] = -1;
    progress.start_room = progress.current_room = {12, 3};
    progress.spawn_x = -20.25;
    progress.spawn_y = 96;
    return record;
}

Json stored(const SaveRecord& record) {
    return Json::parse(encode_record(record, maps));
}

Slot read(const Json& record) {
    // The zero byte stands at the end as in a stored file, and the reader must accept it.
    return read_slot({.bytes = record.dump() + '\0'}, maps);
}

TEST(SaveRecord, ComesBackAsItWasWritten) {
    const Slot slot = read(stored(late_game()));
    ASSERT_EQ(slot.status, used) << slot.problem;
    EXPECT_TRUE(slot.record.progress == late_game().progress);
    EXPECT_EQ(slot.record.map_start, 3);
    // No completion is set in late_game; this text is worked out from the progress when the record
    // is encoded.
    EXPECT_EQ(slot.completion, "96.9");
}

TEST(SaveRecord, EachKeyHasItsStoredType) {
    const Json record = stored(late_game());
    EXPECT_EQ(record.size(), 90U);
    // Text and number are different values in JSON, "9" and 9 for instance, so comparing them
    // checks the stored type as well. The abilities, 17, are the bits 16 and 1, and a map without
    // a vacant suit has -1 for its room and null for its position.
    const Json expected = Json::parse(R"({
        "init": "1", "map_start": "map3", "room_start": "1203", "spawn_x": "-20.25",
        "spawn_y": "96", "hassuit": "yes", "maxhp": "9", "abilities": 17, "gunequip": 8,
        "collected": 31, "events": 12, "playtime": 4000, "success": 1, "vehicle": 2,
        "lava_cooled": 1, "palette2": 0, "palette15": 1, "palette_id": 15, "rocket_cost": 0.4,
        "suit_room0": -1, "suit_x0": null, "suit_room2": "0405", "suit_xscale2": -1,
        "getlist": ["0", "17"], "cutlist": [5000000000, 0]})");
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(record.at(key), value) << key;

    const Json table = Json::parse(record["map6"].get<std::string>());
    // The table lists all 32 * 32 rooms, including untouched ones.
    EXPECT_EQ(table.size(), 1024U);
    EXPECT_EQ(table["3102"], 4);
    // Room {31, 2} was set, so its mirror image must still read as untouched; swapped coordinates
    // would show up here.
    EXPECT_EQ(table["0231"], -1);
}

TEST(SaveRecord, OnlyAMissingFileOrAFreshRecordIsEmpty) {
    const Json fresh = Json::parse(encode_fresh_record({}, maps));
    EXPECT_EQ(fresh.size(), 71U);
    EXPECT_EQ(read(fresh).status, empty);
    EXPECT_EQ(read_slot({FileStatus::missing}, maps).status, empty);

    // A file that exists but cannot be read must not pass for a free slot.
    EXPECT_EQ(read_slot({FileStatus::failed}, maps).status, damaged);
    const std::string whole = encode_record(late_game(), maps);
    // These are no text at all, sound JSON that is not an object, and a record that breaks off in
    // the middle.
    for (const std::string& text : {std::string(), std::string("[]"), whole.substr(0, 5000)}) {
        EXPECT_EQ(read_slot({.bytes = text}, maps).status, damaged);
    }
}

TEST(SaveRecord, NeedsEveryKeyButPlayTimeAndTheSuitsPosition) {
    SaveRecord blank;
    const Json whole = Json::parse(encode_record(blank, 1));
    for (const auto& [key, value] : whole.items()) {
        Json record = whole;
        record.erase(key);
        // In a blank record the null values are those of the vacant suit's position, so testing
        // for null picks out exactly the keys that may be absent.
        const bool optional = key == "playtime" || value.is_null();
        EXPECT_EQ(read_slot({.bytes = record.dump()}, 1).status, optional ? used : damaged) << key;
    }
}

TEST(SaveRecord, RefusesAWrongValueAndNamesItsKey) {
    // Each value breaks one rule of its key: a wrong type, such as the number 96 where text is
    // stored, or a value out of range, such as room 3200, whose first coordinate goes up to 31.
    // The braces in Json{17} make a list of one element, which is wrong for getlist because that
    // holds texts, just as cutlist holds numbers.
    const std::vector<std::pair<std::string, Json>> wrong{
        {"map_start", "map7"},
        {"map_start", "../map0"},
        {"room_start", "3200"},
        {"spawn_x", "1e300"},
        {"spawn_y", 96},
        {"hassuit", "maybe"},
        {"maxhp", "0"},
        {"abilities", "3"},
        {"collected", 33},
        {"vehicle", 4},
        {"palette_id", 16},
        {"water_level", 1.5},
        {"lab_unlocked", 2},
        {"playtime", -1},
        {"suit_room1", 0},
        {"suit_x1", "12"},
        {"getlist", Json{17}},
        {"cutlist", Json{"17"}},
        {"map2", R"({"0808":5})"},
        {"map2", R"({"9999":0})"},
        {"map2", "0"},
        {"map2", R"({"0808":{"0808":0}})"},
        {"map_discovery0", "{"},
        {"completion", "lots"},
    };
    const Json whole = stored(late_game());
    for (const auto& [key, value] : wrong) {
        Json record = whole;
        record[key] = value;
        const Slot slot = read(record);
        EXPECT_EQ(slot.status, damaged) << key << " = " << value;
        // The problem text must contain the key, so that a damaged save can be traced to its
        // cause.
        EXPECT_NE(slot.problem.find(key), std::string::npos) << slot.problem;
    }
}

TEST(SaveRecord, TakesATableWrittenByHand) {
    Json record = stored(late_game());
    // Two rooms out of 1024 are enough, spaces are allowed, and 2.0 and -1.000000 are read as the
    // whole numbers 2 and -1.
    record["map0"] = R"({ "0808": 2.0, "0809": -1.000000 })";
    const Slot slot = read(record);
    ASSERT_EQ(slot.status, used) << slot.problem;
    EXPECT_EQ((slot.record.progress.room_states[0][{8, 8}]), RoomState::event_pending);
    EXPECT_EQ((slot.record.progress.room_states[0][{9, 9}]), RoomState::untouched);
}

TEST(SaveRecord, ACountPastItsRangeDoesNotCostTheSave) {
    SaveRecord record = late_game();
    // One more than there are items: the exact count may be lost on the way, but the rest of the
    // save must stay usable.
    record.progress.items_collected = item_count + 1;
    record.progress.vents_cleared = 4;
    EXPECT_EQ(read(stored(record)).status, used);
}

}  // namespace
