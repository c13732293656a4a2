// The converters of the older room formats.

#include <nlohmann/json.hpp>

#include "editor/converters.h"
#include "platform/files/json.h"
#include "support/play.h"

namespace {

// Gives the converter tests a running game whose files they fill with old-format rooms before
// calling a converter and parsing what it wrote.
struct Converters : Play {
    Converters() { start_as_cat(); }

    void write(const std::string& name, std::string_view text) {
        // ASSERT_TRUE returns from the function it stands in, which must therefore be void; a
        // failed write ends this helper, not the test.
        ASSERT_TRUE(game().files.write(name, text));
    }
    platform::Json read(const std::string& name) {
        return platform::parse_json(game().files.read(name).bytes);
    }
    // Each instance is a string that holds JSON of its own inside the room's JSON, so it takes a
    // second parse.
    static platform::Json instance(const platform::Json& room, int number) {
        return platform::parse_json(room[fmt::format("inst{}", number)].get<std::string>());
    }
};

TEST_F(Converters, AnIniRoomBecomesARoomFileUpToItsFirstGap) {
    write("rs0102.ini",
          "[room]\nupopen=1\n[inst0]\nobj=obj_orb\nmethod0=cut_this\nmethod2=lost\n"
          "[inst1]\nx=16\n[inst3]\nobj=obj_frog\n");
    write("rs1111.ini", "[room]\nquest=qu_004\n");
    convert_ini_to_rm(game());
    const platform::Json room = read("0102.rm");
    EXPECT_EQ(room["quest"], "-1");
    EXPECT_EQ(room["upopen"], "1");
    // inst2 is missing from the source, and the frog of inst3 must not slide down into its number.
    // The same goes for method2 and the missing method1.
    EXPECT_FALSE(room.contains("inst2"));
    EXPECT_EQ(instance(room, 0)["method0"], "cut_this");
    EXPECT_FALSE(instance(room, 0).contains("method1"));
    // inst1 gives only x, so its object and its layer are the converter's defaults.
    EXPECT_EQ(instance(room, 1)["obj"], "obj_wall");
    EXPECT_EQ(instance(room, 1)["layer"], "player");
    EXPECT_FALSE(game().files.exists("1111.rm"));  // Beyond column 10.
}

TEST_F(Converters, SpritesAndTileReferencesAreGivenOnceForAll) {
    write("0203.rm", R"({"quest":"-1","inst0":"{\"obj\":\"obj_frog\"}",)"
                     R"("inst1":"{\"obj\":\"obj_tile\",\"spr\":\"__old7\"}",)"
                     R"("inst2":"{\"obj\":\"obj_tile\",\"spr\":\"__unknown\"}"})");
    write("tile_conversion_table", R"({"__old7":"tileset0_7"})");
    convert_rm_formatting(game());
    const std::string once = game().files.read("0203.rm").bytes;
    // The second run meets its own output and must leave every byte alone.
    convert_rm_formatting(game());
    EXPECT_EQ(game().files.read("0203.rm").bytes, once);
    EXPECT_EQ(instance(read("0203.rm"), 0)["spr"], "spr_frog_idle");

    // Starts over with a fresh room for the other converter, which uses the same table.
    write("0203.rm", R"({"inst0":"{\"obj\":\"obj_tile\",\"spr\":\"__old7\"}",)"
                     R"("inst1":"{\"obj\":\"obj_tile\",\"spr\":\"__unknown\"}",)"
                     R"("inst2":"{\"obj\":true,\"spr\":\"__old7\"}"})");
    tool_convert_tileset_format(game());
    const platform::Json room = read("0203.rm");
    EXPECT_EQ(instance(room, 0)["spr"], "tileset0_7");
    // A sprite that the table does not list keeps its name.
    EXPECT_EQ(instance(room, 1)["spr"], "__unknown");
    EXPECT_EQ(instance(room, 2)["spr"], "__old7");  // No tile, though its object is no name.
}

TEST_F(Converters, TheGathererWritesTheNextMapOnlyWhenItFindsARoom) {
    // Finds the first free map number, the one the converter is expected to take.
    int next = 0;
    while (game().files.exists(map_name(next))) ++next;
    EXPECT_FALSE(editor_convert_rm_to_map(game()));
    EXPECT_FALSE(game().files.exists(map_name(next)));

    write("0405.rm", R"({"quest":"-1"})");
    EXPECT_TRUE(editor_convert_rm_to_map(game()));
    const platform::Json map = read(map_name(next));
    // The room goes in as its unchanged text, under its file name without the extension.
    EXPECT_EQ(map["0405"], R"({"quest":"-1"})");
    EXPECT_FALSE(map.contains("default_room"));
}

}  // namespace
