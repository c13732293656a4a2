// The level editor's reading and writing of rooms, against the shipped maps.

#include <nlohmann/json.hpp>

#include "core/object_table.h"
#include "editor/map_document.h"
#include "editor/room_record.h"
#include "support/play.h"
#include "world/services.h"

namespace {

// Takes rooms through the editor's decoding and encoding and expects the same text back, with
// whatever the editor cannot represent kept as raw strings. Data goes from the file's bytes to a
// MapDocument, from there as one text per room to an EditorRoom, and back the same way. The room
// tests run inside a started game, because decoding, encoding and placement all take it as an
// argument. The MapDocument tests at the end need no game and look only at the map file around the
// rooms.
struct RoomRecords : Play {
    RoomRecords() { start_as_cat(); }

    EditorRoom decoded(std::string_view text) {
        EditorRoom room;
        // A failed decode marks the test as failed but does not stop it, so the caller still gets
        // the room as the decoder left it.
        EXPECT_TRUE(decode_room_record(game(), text, room));
        return room;
    }
};

TEST_F(RoomRecords, EveryShippedRoomComesBackByteForByte) {
    int rooms = 0;
    for (int map_num = 0; map_num < game().run.map_count; ++map_num) {
        const std::string name = map_name(map_num);
        const platform::FileResult file = game().files.read_shipped(name);
        ASSERT_TRUE(file) << name;
        const MapDocument map = MapDocument::decode(name, file.bytes);
        ASSERT_EQ(map.status(), MapDocument::Status::read);
        for (const RoomId id : map.rooms()) {
            const std::string text = *map.room(id);
            const EditorRoom room = decoded(text);
            // Without this check the comparison below could pass on records that were merely
            // carried through as raw text and never understood.
            EXPECT_TRUE(room.kept_records.empty()) << name << " " << id.text();
            EXPECT_EQ(encode_room_record(game(), room), text) << name << " " << id.text();
            ++rooms;
        }
        // The shipped bytes end in a zero that `encode` does not write, so it is added before
        // comparing.
        EXPECT_EQ(map.encode() + '\0', file.bytes) << name;
    }
    // Fails if there were no maps or no rooms, when the loops above would have checked nothing.
    EXPECT_GT(rooms, 0);
}

TEST_F(RoomRecords, ATurnedSpriteKeepsItsCentre) {
    // spr_save_top is 64 by 16 with its origin at (8, 8): its centre lies 24 to the right.
    const EditorCell roof{.obj = 182, .spr = "spr_save_top"};
    const struct {
        int rotation;
        Vec2 at;
    } cases[] = {{0, {8, 8}}, {90, {32, 32}}, {180, {56, 8}}, {270, {32, -16}}};
    // Unturned at (8, 8), the centre is at (32, 8), and it must stay there. At 90 degrees the
    // offset of 24 points up, so the origin goes 24 below the centre, to (32, 32). At 180 it goes
    // 24 to the right, to (56, 8), and at 270 it goes 24 above, to (32, -16).
    for (const auto& [rotation, at] : cases) {
        EditorCell turned = roof;
        turned.rotation = rotation;
        EXPECT_EQ(placement_position(game(), turned, {0, 0}), at) << rotation;
    }
    EditorCell tile{.obj = 12, .spr = "tileset0_3", .rotation = 90};
    // Cell (2, 1) has its middle at 2 * 16 + 8 = 40 and 1 * 16 + 8 = 24, and the quarter turn does
    // not move the tile from it.
    EXPECT_EQ(placement_position(game(), tile, {2, 1}), (Vec2{40, 24}));
}

TEST_F(RoomRecords, EachRowKeepsItsOwnSlotAndGapsHoldNothing) {
    // A fan turned on, with no collision: the blowing row between them was never touched.
    EditorCell fan{.obj = 184, .spr = "spr_wall12"};
    fan.properties = MethodSlots{{0, "scr_none"}, {1, "scr_none"}, {2, "scr_none"}};
    // Row 1 is missing here on purpose. It must come out as "scr_none" and not be skipped, or the
    // choice of row 2 would slide into slot 1.
    fan.methods = {{0, "set_boxfan_default_on"}, {2, "set_boxfan_no_wall"}};
    EXPECT_EQ(methods_to_write(fan), (std::vector<std::string>{"set_boxfan_default_on", "scr_none",
                                                               "set_boxfan_no_wall"}));

    // A lift whose list was shown but never changed takes the list's first entry.
    EditorCell lift{.obj = 165, .spr = "spr_moving"};
    lift.properties = MethodSlots{{0, "movingplat_setminy"}};
    EXPECT_EQ(methods_to_write(lift), (std::vector<std::string>{"movingplat_setminy"}));

    // A cell the pane never saw keeps what it was loaded with.
    EditorCell orb{.obj = 109, .spr = "spr_orb", .methods = {{0, "cut_this"}, {1, "cut_this"}}};
    EXPECT_EQ(methods_to_write(orb), (std::vector<std::string>{"cut_this", "cut_this"}));
}

TEST_F(RoomRecords, WhatTheEditorCannotShowIsWrittenBackAsItCame) {
    const std::string odd_cell =
        R"({"obj":"obj_wall","spr":"spr_wall","i":"40","j":"3","id":"7","x":"0","y":"0"})";
    const std::string unknown =
        R"({"obj":"obj_nothing","spr":"spr_wall","i":"1","j":"3","id":"8","x":"0","y":"0"})";
    const std::string stretched =
        R"({"obj":"obj_wall","spr":"spr_wall","i":"1","j":"3","id":"9","image_xscale":"3","x":"0","y":"0"})";
    // Beyond any integer: they must be judged before they are cast.
    const std::string far_off =
        R"({"obj":"obj_wall","spr":"spr_wall","i":1e300,"j":"3","id":"10","x":"0","y":"0"})";
    const std::string huge_id =
        R"({"obj":"obj_wall","spr":"spr_wall","i":"1","j":"3","id":1e300,"x":"0","y":"0"})";
    nlohmann::ordered_json record{{"quest", "-1"},    {"doors", 0},         {"inst0", odd_cell},
                                  {"inst1", unknown}, {"inst2", stretched}, {"inst3", far_off},
                                  {"inst4", huge_id}};
    const EditorRoom room = decoded(record.dump());
    // A refused record must leave nothing in the grids, or it would be written twice: once as a
    // cell and once from the kept strings.
    EXPECT_TRUE(room.grids.is_empty());
    EXPECT_EQ(room.kept_records,
              (std::vector<std::string>{odd_cell, unknown, stretched, far_off, huge_id}));
    const auto written = nlohmann::json::parse(encode_room_record(game(), room));
    // With no cells in the grids, the kept records get back the numbers they came with.
    EXPECT_EQ(written["inst0"], odd_cell);
    EXPECT_EQ(written["inst2"], stretched);
}

TEST_F(RoomRecords, TwoRecordsForOneCellMergeTheirMethodsAndTheFirstKeepsTheCell) {
    const nlohmann::ordered_json record{
        {"quest", "qu_004"},
        {"inst0", R"({"obj":"obj_orb","i":"2","j":"3","id":"5","method1":"x","layer":"other"})"},
        {"inst1",
         R"({"obj":"obj_wall","i":"2","j":"3","id":"6","method0":"cut_this","method1":"y"})"}};
    const EditorRoom room = decoded(record.dump());
    // The first record names the layer "other", yet its cell is looked up, and found, on the
    // player layer.
    const EditorCell& cell = room.grids.at(Layer::player, {2, 3});
    EXPECT_EQ(cell.obj, 109);
    EXPECT_EQ(cell.uid, 5);
    // Neither record names a sprite, so this one has to come from the object itself.
    EXPECT_EQ(cell.spr, "spr_orb");
    // Slot 0 is filled only by the second record. Slot 1 is filled by both, "x" and then "y", and
    // the later one wins.
    EXPECT_EQ(cell.methods, (MethodSlots{{0, "cut_this"}, {1, "y"}}));
    EXPECT_EQ(room.flags.quest, "qu_004");
}

TEST(MapDocument, AMapThatDoesNotDecodeIsNeverWrittenAndAMissingOneStartsEmpty) {
    // The text breaks off after the first key. Were such a map writable, a save would replace the
    // damaged file and lose what could still be rescued from it.
    EXPECT_FALSE(MapDocument::decode("map3", "{\"0808\":").writable());
    // `nullopt` stands for a file that is not there, which is a different case from bytes that
    // fail to decode.
    const MapDocument missing = MapDocument::decode("map3", std::nullopt);
    EXPECT_TRUE(missing.writable());
    EXPECT_EQ(missing.encode(), "{}");
}

TEST(MapDocument, ANewRoomComesBeforeTheStartRoomAndAnOldOneStaysInItsPlace) {
    MapDocument map =
        MapDocument::decode("map0", R"({"0909":"a","0808":"b","default_room":"0808"})");
    // The key is made of two digits each for column and row: {9, 9} is "0909" and replaces "a"
    // where it stands, while {1, 2} is the new key "0102" and goes in just before `default_room`.
    map.put_room({9, 9}, "c");
    map.put_room({1, 2}, "d");
    EXPECT_EQ(map.encode(), R"({"0909":"c","0808":"b","0102":"d","default_room":"0808"})");
}

}  // namespace
