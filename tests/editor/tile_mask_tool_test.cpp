// The tile-mask tool, and the game's collision after it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/game_factory.h"
#include "core/scenes.h"
#include "drive/driver.h"
#include "drive/game_commands.h"
#include "platform/files/json.h"
#include "tilesets.h"

namespace {

// Clicks on tiles in the tileset manager and reads the outcome from the saved info file, then goes
// into the editor to see that the game's collision table has followed. The file's `masks` string
// has one digit per tile, from 0 to 6, row after row with sixteen to a row. Because each click is
// saved at once, a test can read the file straight after it.
struct TileMaskTool : testing::Test {
    TileMaskTool()
        : driver([](platform::Host& host) { return make_tools(host, r_tileset_manager); },
                 {.data = platform::find_data_folder()}) {
        driver.wait(40);
    }

    Game& game() { return drive::game_of(driver); }
    std::string masks(int tileset) {
        const auto file =
            platform::parse_json(game().files.read(fmt::format("tileset_info{}", tileset)).bytes);
        return file["masks"].get<std::string>();
    }
    /// The cell's middle, in the window's pixels.
    void click_cell(int column, int row) {
        // A margin of 8, cells of 16 and half a cell, all doubled for the window: cell (3, 0)
        // gives (64, 16) and so the pixel (128, 32).
        driver.point(Vec2{8 + 16.0 * column + 8, 8 + 16.0 * row + 8} * 2);
        driver.click(platform::MouseButton::left);
    }

    drive::Driver driver;
};

TEST_F(TileMaskTool, SevenClicksGoRoundAndEachIsSavedAtOnce) {
    const std::string before = masks(0);
    click_cell(3, 0);
    // A digit of 6 goes round to 0; any other goes up by one.
    EXPECT_EQ(masks(0)[3], static_cast<char>('0' + (before[3] - '0' + 1) % 7));
    for (int click = 1; click < 7; ++click) click_cell(3, 0);
    EXPECT_EQ(masks(0), before);
}

TEST_F(TileMaskTool, TheGameCollidesByTheShapeLeftBehind) {
    ASSERT_EQ(masks(0)[0], '1');  // The first tile of the rock is solid.
    for (int click = 0; click < 5; ++click) click_cell(0, 0);
    ASSERT_EQ(masks(0)[0], '6');
    driver.press(keys::function(12));
    ASSERT_TRUE(driver.wait_until([&] { return game().in_scene(r_editor); }, 5));
    EXPECT_EQ(game().tiles.tile_conversion_table.at("tileset0_0").mask, tileset_mask_none);
}

TEST_F(TileMaskTool, TheKeypadWalksTheTilesetsRound) {
    driver.release(keys::keypad_minus);
    driver.press(keys::keypad_minus);
    click_cell(0, 15);
    // The change lands in tileset 2, so one step back from tileset 0 wraps round.
    EXPECT_EQ(masks(2)[16 * 15], '1');
}

}  // namespace
