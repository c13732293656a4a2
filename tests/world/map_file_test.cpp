/*
 * Writes map files by hand and checks how they are read into rooms, instances and the minimap,
 * what is refused, and what gets logged. A file holds JSON inside JSON: the map is an object whose
 * values are text, each text is a room's record, and each instance in that record is text again.
 * The helpers build these layers from the inside out. Malformed parts are dropped with a message
 * while the rest stays usable, and a file that is broken as a whole gives way to the shipped map.
 */
#include "world/map/map_file.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/play.h"
#include "world/map/map_manager.h"
#include "world/services.h"

namespace {

using platform::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The map whose saved file the tests overwrite; its messages call it "map3".
constexpr int spare_map = 3;

class MapFiles : public Play {
protected:
    // Starting a game may log messages of its own. Clearing them lets a test compare the whole log
    // with what it caused.
    void SetUp() override {
        start_as_cat();
        log.clear();
    }

    // The text is stored with a closing NUL character, which the reader has to accept. A failed
    // ASSERT returns from this helper only, not from the test.
    void write(const std::string& text) {
        ASSERT_TRUE(game().files.write(map_name(spare_map), text + '\0'));
    }

    /// From the rooms' records, which are stored as text.
    void write_rooms(const std::map<std::string, Json>& rooms) {
        // The second dump() turns records into strings: a room open at the top is stored as
        // {"0102": "{\"upopen\":\"1\"}"}.
        Json map = Json::object();
        for (const auto& [id, record] : rooms) map[id] = record.dump();
        write(map.dump());
    }

    // Stores the record as the file's only room, which is why rooms().at(0) is the right one.
    // value() throws if the file was not read at all.
    std::vector<InstanceRecord> decode(const Json& record) {
        write_rooms({{"0102", record}});
        MapFile map = MapFile::read(game(), spare_map).value();
        return map.instances(game(), map.rooms().at(0));
    }
};

// Takes x as Json so that callers can pass text, a number or null. Keys in `more` replace those
// set here.
std::string wall_at(const Json& x, const Json& more = Json::object()) {
    Json record{{"obj", "obj_wall"}, {"x", x}, {"y", "8"}};
    record.update(more);
    return record.dump();
}

TEST_F(MapFiles, RecordsGoByTheirNumbersAndEndAtTheFirstGap) {
    Json room;  // Its keys are stored alphabetically, so "inst10" comes before "inst2".
    // Number 11 is left out, so reading stops after inst10 and inst12 is ignored.
    for (int number : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) {
        room[fmt::format("inst{}", number)] = wall_at(number);
    }
    // The methods follow the same rule: method2 is missing, so method3 is dropped. Between them,
    // these two records hold the id once as a number and once as text.
    room["inst0"] =
        wall_at("-0.50", {{"id", 17}, {"method1", "b"}, {"method0", "a"}, {"method3", "d"}});
    room["inst1"] = wall_at("1", {{"id", "17"}, {"image_xscale", "-1"}, {"image_angle", "90"}});

    const auto records = decode(room);
    ASSERT_EQ(records.size(), 11);
    EXPECT_EQ(records[0].position, (Vec2{-0.5, 8}));
    // In alphabetical order inst10 would have come third, at index 2.
    EXPECT_EQ(records[10].position.x, 10);
    EXPECT_EQ(records[0].id, 17);
    EXPECT_EQ(records[1].id, 17);
    EXPECT_EQ(records[1].x_scale, -1);
    EXPECT_EQ(records[1].angle, 90);
    EXPECT_THAT(records[0].methods, ElementsAre("a", "b"));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(MapFiles, AMalformedInstanceIsLoggedAndTheNextStillRead) {
    for (const Json& bad :
         std::vector<Json>{"{\"obj\":", "[]", 7, R"({"x":"1","y":"1"})", wall_at("left"),
                           wall_at("1e300"), wall_at(nullptr), wall_at("1", {{"id", "1e30"}}),
                           wall_at("1", {{"image_xscale", "1e6"}})}) {
        // Each bad record must add exactly one message, so the log starts empty every round.
        log.clear();
        // Unlike a missing number, a bad inst0 does not end the list: inst1 is still returned, as
        // the only record.
        const auto records = decode({{"inst0", bad}, {"inst1", wall_at("24")}});
        ASSERT_EQ(records.size(), 1) << bad;
        EXPECT_EQ(records[0].position.x, 24);
        EXPECT_THAT(log, ElementsAre(HasSubstr("map3, room 0102"))) << bad;
    }
}

TEST_F(MapFiles, OnlyRealRoomsAndMapsGetThrough) {
    const auto lift = [](std::string map, std::string column) {
        return Json{{"maptarget", map}, {"roomtarget_x", column}, {"roomtarget_y", "04"}};
    };
    // Room 0000 is sound. The next three keep their rooms but lose their lift targets, while 0004
    // has an unreadable record and 3200 an id out of range. That makes four rooms and five
    // messages.
    write_rooms({{"0000", lift("map6", "03")},
                 {"0001", lift("../save0.ini", "03")},
                 {"0002", lift("map9", "03")},
                 {"0003", lift("map1", "32")},
                 {"0004", "no record"},
                 {"3200", Json::object()}});

    const MapFile map = MapFile::read(game(), spare_map).value();
    ASSERT_EQ(map.rooms().size(), 4);
    EXPECT_EQ(map.room({0, 0})->elevator_target->map_num, 6);
    EXPECT_EQ(map.room({0, 0})->elevator_target->room, (RoomId{3, 4}));
    for (int row : {1, 2, 3}) EXPECT_FALSE(map.room({0, row})->elevator_target) << row;
    EXPECT_EQ(log.size(), 5);
}

TEST_F(MapFiles, ABrokenFileIsNeverTakenForAMap) {
    const auto minimap_box = [&] {
        const Minimap& minimap = the<MAP_MANAGER>().minimap;
        return std::array{minimap.wmin, minimap.wmax, minimap.hmin, minimap.hmax};
    };
    // Nothing has been saved for this map yet, so this loads the shipped one and gives the box to
    // compare with.
    process_mapmanager_load(game(), spare_map);
    const auto shipped = minimap_box();
    for (const char* text : {"", "[1]", R"({"0808":"{}")", R"({"0808" "{}"})"}) {
        write(text);
        process_mapmanager_load(game(), spare_map);
        EXPECT_EQ(minimap_box(), shipped) << text;
    }

    constexpr int unshipped_map = max_maps - 1;
    // A shipped map was loaded just before, so the box of -1 also shows that a failed load clears
    // the old minimap.
    process_mapmanager_load(game(), unshipped_map);
    EXPECT_FALSE(map_is_loaded(game()));
    EXPECT_EQ(minimap_box(), (std::array{-1, -1, -1, -1}));
    EXPECT_FALSE(the<MAP_MANAGER>().minimap.at(0, 0));
}

TEST_F(MapFiles, TheMinimapAndANewGameReadEachRoomsRecord) {
    write_rooms({{"0405", {{"upopen", "1"}, {"rightopen", "1"}, {"quest", "qu_004"}}},
                 {"0605", {{"leftopen", "1"}, {"downopen", "1"}, {"doors", 17}, {"quest", "-1"}}},
                 {"0606", {{"leftopen", "1"}, {"rightopen", "1"}, {"upopen", "0"}}}});
    // Set before the map is loaded, because the minimap takes the discovery over from the progress
    // at that time.
    progress().room_discovery[spare_map].set({6, 5}, Discovery::seen);
    process_mapmanager_changemap(game(), spare_map);

    const Minimap& minimap = the<MAP_MANAGER>().minimap;
    // The rooms span columns 4 to 6 and rows 5 to 6. Cells count from that corner: 0405 is at (0,
    // 0) and 0606 at (2, 1).
    ASSERT_EQ(Size(minimap.width(), minimap.height()), Size(3, 2));
    EXPECT_EQ(minimap.at(0, 0)->data, 6);
    EXPECT_FALSE(minimap.at(1, 0));
    EXPECT_EQ(minimap.at(2, 0)->data, 4);
    EXPECT_EQ(minimap.at(2, 0)->doors, 17);
    EXPECT_EQ(minimap.at(2, 0)->discovery, Discovery::seen);
    EXPECT_EQ(minimap.at(2, 1)->data, 2);

    RoomStates pending;
    // Only 0405 names a quest; the "-1" of 0605 stands for none.
    pending.set({4, 5}, RoomState::event_pending);
    EXPECT_EQ(new_game_room_states(game(), spare_map), pending);
}

TEST_F(MapFiles, RoomsAreReadWhateverTheFilesSpacingAndEscapes) {
    Json map = Json::object();
    // The line break and the accented letter are escaped anew at each layer, so every layer has to
    // be undone to get them back.
    const Json room{{"upopen", "1"}, {"inst0", wall_at("4", {{"method0", "a\nb\u00e9"}})}};
    map["0102"] = room.dump(2);  // Spaced out, its record holds escapes of other kinds.
    map["0103"] = room.dump();
    write(map.dump(2));

    MapFile read = MapFile::read(game(), spare_map).value();
    ASSERT_EQ(read.rooms().size(), 2);
    for (const RoomRecord& record : read.rooms()) {
        EXPECT_TRUE(record.joins(Side::up));
        const auto instances = read.instances(game(), record);
        ASSERT_EQ(instances.size(), 1);
        EXPECT_EQ(instances[0].position.x, 4);
        EXPECT_THAT(instances[0].methods, ElementsAre("a\nb\u00e9"));
    }
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(MapFiles, ASavedMapThatCannotBeUsedGivesWayToTheShippedOne) {
    // The colon is missing. Room default_start_room can then only come from the shipped map.
    ASSERT_TRUE(game().files.write("map0", R"({"0808" "{}"})"));
    const auto map = MapFile::read(game(), 0);
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->room(default_start_room));
    EXPECT_THAT(game().host.messages, Contains(HasSubstr("\"map0\" is malformed")));
}

TEST_F(MapFiles, ItsTextIsLoggedWithTheEscapesShown) {
    // The bad id costs its room and not the file, and its control characters must reach the log
    // spelled out.
    write_rooms({{"\x1b]0;owned\x07", Json::object()}});
    ASSERT_TRUE(MapFile::read(game(), spare_map));
    EXPECT_THAT(log, ElementsAre(HasSubstr("\"\\x1b]0;owned\\x07\" is no room id")));
}

/// Catches a misspelt quest, method or object in a room plan, which the map build cannot know.
TEST_F(MapFiles, EveryShippedRoomBuildsWithoutComplaint) {
    // A saved copy would be read in place of the shipped map 0.
    ASSERT_TRUE(game().files.remove("map0"));
    for (int map_num = 0; map_num < game().run.map_count; ++map_num) {
        process_mapmanager_load(game(), map_num);
        ASSERT_TRUE(map_is_loaded(game()));
        // Entering a room builds its instances, which is when a wrong name gets logged.
        for (const RoomRecord& room : loaded_map(game())->rooms()) scr_room_goto(game(), room.id);
    }
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
