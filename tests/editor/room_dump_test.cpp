// The room dump, over the shipped maps.

#include <gtest/gtest.h>

#include "app/game_factory.h"
#include "drive/driver.h"
#include "drive/game_commands.h"
#include "editor/room_dump.h"
#include "platform/files/ini.h"
#include "platform/host/temporary_folder.h"
#include "world/wall.h"

namespace {

// Runs the dump tool as a user would, by key presses, then reads back the ini files that it wrote.
// Each test has a temporary folder for saves, which the driver is built over. A dump may start
// once `text_cur` is 1 and counts as done when it reaches 3. The second test closes one program
// and opens another over the same folder, so the new one meets what the first left on disk.
drive::Driver dump_tool(const std::string& saves) {
    return {[](platform::Host& host) { return make_tools(host, "r_room_dump"); },
            {.data = platform::find_data_folder(), .saves = saves}};
}

struct RoomDump : testing::Test {
    RoomDump() : driver(dump_tool(saves.path())) {}

    obj_room_dump* the_tool() { return drive::game_of(driver).first<obj_room_dump>(); }
    obj_room_dump& tool() { return *the_tool(); }

    /// One whole dump; the folder it wrote.
    std::string dump() {
        // The tool may not exist yet in the first frames, so the pointer is tested before
        // `text_cur` is read.
        EXPECT_TRUE(driver.wait_until([&] { return the_tool() && tool().text_cur == 1; }, 60));
        driver.press(keys::enter);
        EXPECT_TRUE(driver.wait_until([&] { return tool().text_cur >= 3; }, 4000));
        return tool().write_dir;
    }

    // Has to stand before `driver`: members are built in this order, and the driver's constructor
    // asks for this path. It is also destroyed after the driver.
    platform::TemporaryFolder saves;
    drive::Driver driver;
};

TEST_F(RoomDump, WritesEveryRoomWithItsMethodsByNameAndLeavesItEmpty) {
    const std::string folder = dump();
    const Game& game = drive::game_of(driver);
    ASSERT_FALSE(tool().room_id.empty());
    int methods = 0;
    for (const DumpedRoom& room : tool().room_id) {
        const platform::FileResult file = game.files.read(folder + "/" + room.name() + ".ini");
        ASSERT_TRUE(file) << room.name();
        const platform::Ini ini(file.bytes);
        EXPECT_EQ(ini.text("Room Data", "room_x"), room.room.text().substr(0, 2));
        EXPECT_TRUE(ini.has_section("inst0")) << room.name();
        // Sections are numbered without gaps, so the first missing number ends the loop.
        for (int number = 0; ini.has_section(fmt::format("inst{}", number)); ++number) {
            methods += ini.text(fmt::format("inst{}", number), "method0") ? 1 : 0;
        }
    }
    EXPECT_GT(methods, 0);
    EXPECT_EQ(game.count<obj_wall>(), 0);
}

TEST_F(RoomDump, ASecondDumpOfTheDayTakesTheNextFolder) {
    const std::string first = dump();
    driver.wait(40);
    driver.press(keys::escape);
    EXPECT_FALSE(driver.running());

    drive::Driver again = dump_tool(saves.path());
    const auto second = [&] { return drive::game_of(again).first<obj_room_dump>(); };
    ASSERT_TRUE(again.wait_until([&] { return second() && second()->text_cur == 1; }, 60));
    again.press(keys::enter);
    // A folder already taken gets a "0" added to its name. The name is settled on the key press,
    // so the whole dump need not be awaited.
    EXPECT_EQ(second()->write_dir, first + "0");
}

}  // namespace
