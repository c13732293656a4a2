// The level editor, worked with the mouse and the keys as its user would.

#include <algorithm>
#include <csignal>
#include <set>

#include <sys/resource.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/game_factory.h"
#include "core/object_table.h"
#include "core/scenes.h"
#include "core/text.h"
#include "drive/driver.h"
#include "drive/game_commands.h"
#include "editor/editor_text.h"
#include "editor/level_editor.h"
#include "editor/map_document.h"
#include "editor/palette.h"
#include "editor/widgets/button.h"
#include "platform/files/ini.h"
#include "platform/files/json.h"
#include "player/player.h"
#include "world/breakable/rock.h"
#include "world/liquids/water.h"

namespace {

using platform::MouseButton;

/// The tools' program, from its start screen.
struct LevelEditor : testing::Test {
    // Runs the whole tools' program in a driver and waits for r_loadout, the scene from which the
    // tests open the editor. EXPECT_TRUE is used because googletest's ASSERT macros return and
    // cannot stand in a constructor.
    LevelEditor()
        : driver([](platform::Host& host) { return make_tools(host, {}); },
                 {.data = platform::find_data_folder()}) {
        drive::add_game_commands(driver);
        EXPECT_TRUE(driver.wait_until([&] { return game().in_scene(r_loadout); }, 600));
    }

    Game& game() { return drive::game_of(driver); }
    // Outside the editor the_editor gives null, so call this only once open_editor or a wait has
    // shown that the editor is there.
    obj_editor& editor() { return *the_editor(game()); }

    // The preferences are set before F12 is pressed, because the editor takes its map and room
    // from them as it opens. Call it from r_loadout.
    void open_editor(int map_num = 0, RoomId room = default_start_room) {
        game().editor_prefs.editor_map = map_num;
        game().editor_prefs.editor_room = room;
        driver.press(keys::function(12));
        ASSERT_TRUE(driver.wait_until([&] { return the_editor(game()) != nullptr; }, 10));
        // Without this wait an Escape soon afterwards would only end the grace and leave the
        // editor open.
        driver.wait(61);  // The grace of the first second.
    }

    /// In the editor's own pixels; the window shows them twice enlarged.
    void click_at(Vec2 at, MouseButton button = MouseButton::left) {
        driver.point(at * 2);
        driver.click(button);
        driver.wait(1);
    }
    // Presses the key of a palette, then clicks the icon in column i, row j. Icons lie 18 pixels
    // apart from (42, 262), and the 4 lands inside the icon: cell {2, 0} is clicked at (82, 266).
    void pick_from_palette(char mode, int i, int j) {
        driver.press(mode);
        click_at({42 + 18.0 * i + 4, 262 + 18.0 * j + 4});
    }
    // Clicks the middle of a grid cell. Cells are 16 pixels wide and the grid starts at (42, 12),
    // so {5, 5} is clicked at (130, 100). What the click does depends on the tool in hand.
    void draw_at(CellSpot spot) { click_at({42 + 16.0 * spot.i + 8, 12 + 16.0 * spot.j + 8}); }

    /// The saved record of a room, as the map file holds it.
    nlohmann::json saved_room(int map_num, RoomId room) {
        // The file is read anew at each call, so an edit shows up here only after something has
        // saved it.
        const MapDocument map = MapDocument::read(game(), map_name(map_num));
        return platform::parse_json(map.room(room).value_or(""));
    }
    // Walks inst0, inst1 and so on up to the first missing number and returns the first record of
    // that object, or a JSON null if there is none. With two of a kind on a screen, only the first
    // is seen.
    static nlohmann::json instance(const nlohmann::json& room, std::string_view obj) {
        for (int number = 0; room.contains(fmt::format("inst{}", number)); ++number) {
            auto record =
                platform::parse_json(room[fmt::format("inst{}", number)].get<std::string>());
            if (record["obj"] == obj) return record;
        }
        return nullptr;
    }

    /// In the sprite's first frame.
    int opaque_pixels(SpriteId sprite) {
        // The rows stop at the sprite's height while the columns run over the picture's whole
        // width, which keeps the count to the top frame. A pixel counts as soon as its alpha is
        // above 0.
        const platform::Image& picture = game().sprites.picture(sprite);
        int opaque = 0;
        for (int y = 0; y < game().sprites[sprite].height; ++y) {
            for (int x = 0; x < picture.size().width; ++x) opaque += picture.at(x, y).alpha > 0;
        }
        return opaque;
    }

    drive::Driver driver;
};

TEST_F(LevelEditor, SavesEveryMapUntouchedByteForByte) {
    for (int map_num = 0; map_num < game().run.map_count; ++map_num) {
        SCOPED_TRACE(map_name(map_num));
        const platform::FileResult shipped = game().files.read_shipped(map_name(map_num));
        const MapDocument map = MapDocument::decode(map_name(map_num), shipped.bytes);
        // A map without rooms is passed over, as there is no screen to open and save.
        if (map.rooms().empty()) continue;
        if (map_num > 0) {
            // The editor takes up a map when it opens, so moving on to another one means leaving
            // it first.
            driver.press(keys::escape);
            ASSERT_TRUE(driver.wait_until([&] { return game().in_scene(r_loadout); }, 60));
        }
        // Opens on the map's own default room, or on default_start_room when the map names none or
        // the name does not parse.
        open_editor(map_num,
                    RoomId::parse(map.default_room().value_or("")).value_or(default_start_room));
        driver.press(keys::function(1));
        // Comparing inside EXPECT_TRUE keeps two whole maps out of the failure message.
        EXPECT_TRUE(game().files.read(map_name(map_num)).bytes == shipped.bytes);
    }
}

TEST_F(LevelEditor, ShiftF12NumbersEveryPlacedObjectOfEveryMapFromNought) {
    open_editor();
    // The same key opened the editor a moment ago; with Shift held inside the editor it numbers
    // the objects and stays there.
    driver.hold(keys::shift);
    driver.press(keys::function(12));
    driver.release(keys::shift);
    driver.wait(1);
    EXPECT_TRUE(game().in_scene(r_editor));
    std::vector<RoomId> rooms = MapDocument::read(game(), "map0").rooms();
    // Numbers are given out by column and then by row, so the first room in this order must hold 0
    // and 1. They are read from the file although F1 was never pressed: the command saves by
    // itself.
    std::ranges::sort(rooms, {}, [](RoomId id) { return std::pair{id.column, id.row}; });
    const nlohmann::json first = saved_room(0, rooms.front());
    EXPECT_EQ(platform::parse_json(first["inst0"].get<std::string>())["id"], 0);
    EXPECT_EQ(platform::parse_json(first["inst1"].get<std::string>())["id"], 1);
    EXPECT_GT(editor().uid_current, 1);
}

TEST_F(LevelEditor, AMapFileThatDoesNotDecodeIsNeverWrittenOver) {
    // The JSON breaks off after the first key, so the map cannot be decoded.
    ASSERT_TRUE(game().files.write("map0", "{\"0808\":"));
    open_editor();
    pick_from_palette('4', 0, 0);
    // Something is drawn first, so that the save has a real change to refuse.
    draw_at({5, 5});
    driver.press(keys::function(1));
    EXPECT_EQ(game().files.read("map0").bytes, "{\"0808\":");
    EXPECT_EQ(editor().c_text, loc_read_line(game(), editor_line::map_not_saved));
}

TEST_F(LevelEditor, EscapeInTheFirstSecondOnlyEndsTheGrace) {
    driver.press(keys::function(12));
    driver.wait(10);
    driver.press(keys::escape);
    // Twice as long as the 60 steps allowed for leaving below, so a first Escape that was merely
    // slow to act would be noticed.
    driver.wait(120);
    EXPECT_TRUE(game().in_scene(r_editor));
    driver.press(keys::escape);
    EXPECT_TRUE(driver.wait_until([&] { return game().in_scene(r_loadout); }, 60));
}

TEST_F(LevelEditor, AScreenDrawnWithTheMouseIsTestPlayedWithItsEnemiesAndSaved) {
    open_editor();
    const RoomId room = editor().current_room;
    pick_from_palette('4', 0, 0);  // obj_wall
    draw_at({5, 5});
    pick_from_palette('5', 2, 0);  // obj_frog
    draw_at({8, 9});
    pick_from_palette('6', 3, 3);  // obj_dash_orb
    draw_at({10, 9});
    // The box acts on the piece drawn last, the orb. Its choice is kept in method1, while method0
    // holds scr_none.
    click_at({404, 25});  // "create when room is cleared"
    driver.press(keys::enter);
    ASSERT_TRUE(driver.wait_until([&] { return game().in_scene(r_play); }, 30));
    driver.wait(5);
    EXPECT_EQ(game().count<obj_player>(), 1);
    EXPECT_GE(game().count(game().types().named("obj_frog")->kind), 1);
    // A test play saves to a scratch slot of its own; the three slots checked next must not come
    // into being.
    EXPECT_EQ(game().saving.save_cur, "save9.ini");
    for (const char* slot : {"default/save0.ini", "default/save1.ini", "default/save2.ini"}) {
        EXPECT_FALSE(game().files.exists(slot)) << slot;
    }
    EXPECT_TRUE(game().files.exists("default/save9.ini"));

    // From a test play Escape leads back to the editor, not to the start screen, and to the same
    // room.
    driver.press(keys::escape);
    ASSERT_TRUE(driver.wait_until([&] { return the_editor(game()) != nullptr; }, 60));
    EXPECT_EQ(editor().current_room, room);
    // F1 was never pressed, so starting the test play must have saved the screen. Cell numbers are
    // stored as text, hence "5" and not 5.
    const nlohmann::json saved = saved_room(0, room);
    EXPECT_EQ(instance(saved, "obj_wall")["i"], "5");
    EXPECT_EQ(instance(saved, "obj_frog")["j"], "9");
    const nlohmann::json orb = instance(saved, "obj_dash_orb");
    EXPECT_EQ(orb["method0"], "scr_none");
    EXPECT_EQ(orb["method1"], "create_upon_room_clear");
}

TEST_F(LevelEditor, TheScenarioPickerPlaysTheSavedMapInItsScratchSlot) {
    open_editor();
    pick_from_palette('6', 5, 3);  // obj_health_upgrade
    draw_at({14, 6});
    driver.press(keys::function(1));
    driver.press(keys::escape);
    ASSERT_TRUE(driver.wait_until([&] { return game().in_scene(r_loadout); }, 60));
    driver.press(keys::enter);  // A new game, through the intro, which Enter skips.
    ASSERT_TRUE(driver.wait_until(
        [&] {
            // The key goes out each time the condition is checked, so one loop passes every page
            // of the intro.
            driver.press(keys::enter);
            return game().in_scene(r_play) && game().exists<obj_player>();
        },
        600));
    const auto upgrade = game().types().named("obj_health_upgrade")->kind;
    ASSERT_EQ(game().count(upgrade), 1);
    // The middle of cell {14, 6} in room pixels: 16 * 14 + 8 = 232 and 16 * 6 + 8 = 104.
    EXPECT_EQ(game().first(upgrade)->position(), (Vec2{232, 104}));
    EXPECT_EQ(game().saving.save_cur, "save9.ini");
    for (const char* slot : {"default/save0.ini", "default/save1.ini", "default/save2.ini"}) {
        EXPECT_FALSE(game().files.exists(slot)) << slot;
    }
}

TEST_F(LevelEditor, AFanKeepsEachChoiceInItsOwnSlot) {
    open_editor();
    pick_from_palette('4', 3, 4);  // obj_wall12, the box fan
    draw_at({3, 3});
    click_at({412, 10});  // The list's next entry: "fan on".
    click_at({404, 38});  // "no collision"
    driver.press(keys::function(1));
    const nlohmann::json fan = instance(saved_room(0, editor().current_room), "obj_wall12");
    EXPECT_EQ(fan["method0"], "set_boxfan_default_on");
    // The slot between the two choices is filled with scr_none, so the collision choice stays at
    // number 2 even when the slot before it is unused.
    EXPECT_EQ(fan["method1"], "scr_none");
    EXPECT_EQ(fan["method2"], "set_boxfan_no_wall");
}

/// A corner of the world that no map uses, so the screen starts empty.
constexpr RoomId empty_room{0, 0};

TEST_F(LevelEditor, TurningAndMirroringActAsSeenOnScreenOnTheCursorOrTheSelectedCell) {
    open_editor(0, empty_room);
    pick_from_palette('4', 0, 0);  // obj_wall, with the drawing tool
    std::vector<int> turns;
    for (int press = 0; press < 4; ++press) {
        // Each W takes a quarter turn off and wraps below nought, so the first press goes from 0
        // to 270.
        driver.press('W');
        turns.push_back(editor().cursor_rotation);
    }
    EXPECT_EQ(turns, (std::vector{270, 180, 90, 0}));
    driver.press('Q');  // Turned a quarter, left-right on screen is the picture's up-down.
    driver.press('E');
    EXPECT_EQ(editor().cursor_xscale, 1);
    EXPECT_EQ(editor().cursor_yscale, -1);

    // The wall takes over the cursor's state, a rotation of 90 and a yscale of -1, which the next
    // keys start from.
    draw_at({4, 4});
    driver.press('A');  // The wall drawn is the selected cell.
    // With a cell selected the same keys act on the cell: Q takes the wall from 90 to 180 and the
    // cursor stays at 90, as the last check shows.
    driver.press('Q');
    driver.press('R');  // Half turned, up-down on screen is the picture's own: it flips back.
    const EditorCell& wall = editor().cell(Layer::player, {4, 4});
    EXPECT_EQ(wall.rotation, 180);
    EXPECT_EQ(wall.xscale, 1);
    EXPECT_EQ(wall.yscale, 1);
    EXPECT_EQ(editor().cursor_rotation, 90);
}

TEST_F(LevelEditor, AnEdgeOpensSidewaysOrUpAndDownUnlessShiftIsHeld) {
    open_editor(0, empty_room);
    const RoomFlags& flags = editor().room.flags;
    driver.press('U');
    // T opens the left edge and, without Shift, closes the upper one that U had just opened.
    driver.press('T');
    EXPECT_TRUE(flags.leftopen);
    EXPECT_FALSE(flags.upopen);
    driver.hold(keys::shift);
    driver.press('U');
    driver.release(keys::shift);
    EXPECT_TRUE(flags.leftopen && flags.upopen);
    // An open edge is shown by a button that is not tinted white.
    EXPECT_NE(editor().button[editor_slot::up_edge]->tint, colors::white);
    // The edge is open already, so this press closes it again.
    driver.press('U');
    EXPECT_EQ(editor().button[editor_slot::up_edge]->tint, colors::white);
}

TEST_F(LevelEditor, AFillFromAnEmptyCellCoversTheLayerSpreadingFirstToTheRight) {
    open_editor(0, empty_room);
    pick_from_palette('4', 0, 0);
    driver.press('D');
    // Copied before the fill, because uid_current moves on with every piece placed. It is the
    // number the next piece will get.
    const Uid first = editor().uid_current;
    draw_at({0, 0});
    // One number is used up per cell, so no cell is missed or filled twice.
    EXPECT_EQ(editor().uid_current, first + grid_columns * grid_rows);
    EXPECT_EQ(editor().cell(Layer::player, {0, 0}).uid, first);
    // The right-hand neighbour gets the second number, which pins down the direction of the
    // spread. The order matters because the numbers are saved with the pieces.
    EXPECT_EQ(editor().cell(Layer::player, {1, 0}).uid, first + 1);
    EXPECT_EQ(editor().cell(Layer::player, {18, 11}).obj, object_row("obj_wall")->number);
}

TEST_F(LevelEditor, TheDropperTakesThePlayerLayerFirstAndGoesBackToTheToolBefore) {
    open_editor(0, empty_room);
    pick_from_palette('6', 2, 1);  // obj_hotlava, which goes on the foreground
    // The lava and the wall share one cell on two layers, so the dropper has to choose between
    // them.
    draw_at({2, 2});
    pick_from_palette('4', 0, 0);
    draw_at({2, 2});
    // Another piece is picked before the dropper is used, so finding obj_wall selected afterwards
    // can only be the dropper's doing.
    pick_from_palette('4', 1, 0);  // obj_wall2
    driver.press('F');
    draw_at({2, 2});
    EXPECT_EQ(editor().palette_obj_selected, object_row("obj_wall")->number);
    EXPECT_EQ(editor().edit_tool, EditTool::arrow);
}

TEST_F(LevelEditor, ArrowsSaveOnlyAScreenThatHoldsSomethingAndShiftDeleteRemovesIt) {
    open_editor(0, empty_room);
    driver.press(keys::right);
    driver.press(keys::left);
    // Two moves away from empty screens have left no empty room behind in the file.
    EXPECT_FALSE(MapDocument::read(game(), "map0").room(empty_room));
    pick_from_palette('4', 0, 0);
    draw_at({3, 3});
    driver.press(keys::left);  // Column 00 is the world's edge: the same screen again.
    EXPECT_EQ(editor().current_room, empty_room);
    // The arrow could not leave the screen, yet it saved it, because the screen now holds a wall.
    EXPECT_TRUE(MapDocument::read(game(), "map0").room(empty_room));
    EXPECT_FALSE(editor().cell(Layer::player, {3, 3}).empty());

    driver.press(keys::del);
    // Delete without Shift does not touch the room in the file.
    EXPECT_TRUE(MapDocument::read(game(), "map0").room(empty_room));
    driver.hold(keys::shift);
    driver.press(keys::del);
    driver.release(keys::shift);
    EXPECT_FALSE(MapDocument::read(game(), "map0").room(empty_room));
    EXPECT_TRUE(editor().room.grids.is_empty());
}

TEST_F(LevelEditor, TheSpawnChosenWithTheMouseIsWhereTheNextTestPlayStarts) {
    open_editor(0, empty_room);
    driver.press('G');
    draw_at({3, 5});
    driver.press(keys::enter);
    const platform::Ini prefs(game().files.read("editorprefs.ini").bytes);
    // The middle of cell {3, 5}: 16 * 3 + 8 = 56 and 16 * 5 + 8 = 88. Enter has written the
    // preferences by now, so they are read before the play has even begun.
    EXPECT_EQ(prefs.number("editor", "editor_spawn_x"), 56);
    EXPECT_EQ(prefs.number("editor", "editor_spawn_y"), 88);
    EXPECT_EQ(prefs.text("editor", "editor_room"), "0000");
    ASSERT_TRUE(driver.wait_until([&] { return game().exists<obj_player>(); }, 60));
    EXPECT_EQ(game().first<obj_player>()->position(), (Vec2{56, 88}));
}

TEST_F(LevelEditor, ThePalettesHoldTheSpikesTheHoverPadTheBreakableBricksTheTankAndThePod) {
    open_editor();
    struct Placed {
        char mode;
        PaletteCell cell;
        std::string_view obj;
    };
    // The key of the palette, the cell in it and the object expected there. obj_spike_2 has to
    // stay last, since the check after the loop reads the line left by the last pick.
    for (const Placed& placed :
         {Placed{'7', {13, 2}, "obj_barkley_in_tube"},
          Placed{'7', {6, 4}, "obj_boss_gary_pod_weak"}, Placed{'4', {14, 3}, "obj_dwall3"},
          Placed{'4', {0, 4}, "obj_dwall5"}, Placed{'6', {4, 0}, "obj_spike_1"},
          Placed{'6', {14, 4}, "obj_moving2"}, Placed{'6', {0, 0}, "obj_spike_2"}}) {
        SCOPED_TRACE(placed.obj);
        pick_from_palette(placed.mode, placed.cell.i, placed.cell.j);
        const ObjectRow* picked = object_row(editor().palette_obj_selected);
        // Has to hold before the name is read: object_row gives null for a number without an
        // object.
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked->name, placed.obj);
    }
    EXPECT_EQ(editor().c_text, loc_read_line(game(), object_row("obj_spike_2")->text));
    // Bricks that drillers bore through share the rock's line.
    EXPECT_EQ(object_get_description(game(), object_row("obj_dwall3")->number),
              object_get_description(game(), object_row("obj_wall2")->number));
}

TEST(Palette, ANumberThatNamesNoObjectAndTheMarksOfItsIconAreEmptyCells) {
    constexpr int nameless = 999;  // The object table leaves it free, as the palettes' 245 and 127.
    // Should the table ever give 999 to an object, the test stops here and does not go on with a
    // false premise.
    ASSERT_EQ(object_row(nameless), nullptr);
    const int wall = object_row("obj_wall")->number;
    using namespace palette_code;
    // Entries run row by row, 15 to a row, so the first `up`, entry 15, lands at {0, 1}. The
    // nameless piece and the wall each take a block of two by two: the number, then left, up and
    // up_left.
    const std::vector<int> table{nameless, left, wall, left, -7, 0,  0,       0,  0,      0,
                                 0,        0,    0,    0,    0,  up, up_left, up, up_left};
    // Emptying the nameless number alone would leave marks that point to no icon, so its three
    // marks go too, while the wall keeps its own. The -7 also becomes an empty cell.
    const PaletteCells cells = fill_palette(table);
    struct Cell {
        PaletteCell at;
        int code;
    };
    for (const auto& [at, code] :
         {Cell{{0, 0}, empty}, Cell{{1, 0}, empty}, Cell{{0, 1}, empty}, Cell{{1, 1}, empty},
          Cell{{2, 0}, wall}, Cell{{3, 0}, left}, Cell{{2, 1}, up}, Cell{{3, 1}, up_left},
          Cell{{4, 0}, empty}, Cell{{5, 0}, empty}}) {
        // The column is the first index and the row the second.
        EXPECT_EQ(cells[at.i][at.j], code) << at.i << "," << at.j;
    }
}

TEST_F(LevelEditor, EveryPieceOfTheWallPaletteIsATypeThatDrawsAndIsDescribed) {
    open_editor();
    // By the line that describes them: plain walls, growth, rock, and the pieces with their own.
    struct Piece {
        int number;
        std::string_view shares_line_with;
    };
    // An empty second field means that the piece has a line of its own, shared with no other piece
    // that is marked the same way.
    const std::vector<Piece> pieces{{181, "obj_bricks"},
                                    {188, "obj_bricks"},
                                    {190, "obj_bricks"},
                                    {196, "obj_bricks"},
                                    {200, "obj_bricks"},
                                    {201, "obj_bricks"},
                                    {207, "obj_bricks"},
                                    {213, "obj_bricks"},
                                    {219, "obj_bricks"},
                                    {223, "obj_bricks"},
                                    {225, "obj_bricks"},
                                    {187, "obj_earth"},
                                    {195, "obj_earth"},
                                    {206, "obj_earth"},
                                    {212, "obj_earth"},
                                    {218, "obj_earth"},
                                    {224, "obj_earth"},
                                    {229, "obj_wall2"},
                                    {230, "obj_wall2"},
                                    {231, "obj_wall2"},
                                    {173, ""},
                                    {175, ""},
                                    {176, ""},
                                    {177, ""},
                                    {179, ""},
                                    {183, ""},
                                    {186, ""},
                                    {163, ""},
                                    {164, ""}};
    std::set<std::string> own_lines;
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.number);
        const std::string line = object_get_description(game(), piece.number);
        EXPECT_FALSE(line.empty());
        if (piece.shares_line_with.empty()) {
            // insert reports false for a line already in the set, so two such pieces with the same
            // text fail here.
            EXPECT_TRUE(own_lines.insert(line).second);
        } else {
            EXPECT_EQ(line,
                      object_get_description(game(), object_row(piece.shares_line_with)->number));
        }
    }
    // A pool's ends are its surface, and drain with it.
    for (const std::string_view edge : {"obj_pool_edge_left", "obj_pool_edge_right"}) {
        EXPECT_TRUE(game().types().belongs_to(game().types().named(edge)->kind, kind<obj_lavacen>));
    }
    // Every entry of the palette is a type, and its sprite shows something in the first frame.
    const std::vector<int> table = palette_table(game(), EditMode::wall, 0);
    const PaletteCells cells = fill_palette(table);
    int shown = 0;
    for (const auto& column : cells) {
        for (const int code : column) {
            // Empty cells and marks are no object numbers, and object_row is dereferenced below
            // without a check.
            if (code <= 0) continue;
            SCOPED_TRACE(code);
            ++shown;
            // Asks for more than a few stray pixels, so a blank or nearly blank picture does not
            // pass.
            EXPECT_GT(opaque_pixels(object_row(code)->default_sprite()), 16);
        }
    }
    // Each entry of the table must come out as one icon. A number without a type would be emptied
    // by fill_palette and leave the count short.
    EXPECT_EQ(shown, std::ssize(table));
    // So are the laboratory's props.
    for (const int code : {426, 439, 449, 450}) {
        SCOPED_TRACE(code);
        ASSERT_NE(object_row(code), nullptr);
        EXPECT_GT(opaque_pixels(object_row(code)->default_sprite()), 16);
    }
}

TEST_F(LevelEditor, TheNewThornsAndSteelSpikesDrawAndHoldToTheirWallsAsTheFirstOnesDo) {
    open_editor(0, empty_room);
    for (const int number : {134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 146, 147}) {
        SCOPED_TRACE(number);
        const ObjectRow* row = object_row(number);
        ASSERT_NE(row, nullptr);
        const platform::Sprite& sprite = game().sprites[row->default_sprite()];
        EXPECT_EQ(sprite.height, number <= 136 ? 32 : 16);  // The first three are tall.
        // A box with no height could touch nothing.
        EXPECT_GT(sprite.box.bottom, sprite.box.top);
    }
    struct Placed {
        char mode;
        PaletteCell cell;
        CellSpot spot;
    };
    // The first two walls make a floor under the thorn and the teeth. The pike is two cells tall,
    // so from row 6 it reaches down to the wall in row 8.
    for (const Placed& piece :
         {Placed{'4', {2, 0}, {5, 8}}, Placed{'4', {2, 0}, {6, 8}},
          Placed{'6', {8, 0}, {5, 7}},                               // A thorn on the floor,
          Placed{'6', {11, 0}, {6, 7}},                              // steel teeth on it too,
          Placed{'4', {2, 0}, {8, 8}}, Placed{'6', {0, 2}, {8, 6}},  // a tall pike,
          Placed{'6', {12, 0}, {11, 4}}}) {  // and a steel spike on nothing.
        pick_from_palette(piece.mode, piece.cell.i, piece.cell.j);
        draw_at(piece.spot);
    }
    driver.press(keys::enter);
    ASSERT_TRUE(driver.wait_until([&] { return game().in_scene(r_play); }, 30));
    // A few steps of play, in which a spike without a wall has time to go.
    driver.wait(5);
    const auto count = [&](std::string_view name) {
        return game().count(game().types().named(name)->kind);
    };
    EXPECT_EQ(count("obj_thorn"), 1);
    EXPECT_EQ(count("obj_steel_teeth"), 1);
    EXPECT_EQ(count("obj_steel_pike"), 1);
    // It was drawn in mid-air at {11, 4}, so none is left, while the three pieces with a wall
    // beneath them still stand.
    EXPECT_EQ(count("obj_steel_spike"), 0);
}

TEST_F(LevelEditor, BricksAHalfWallAndAPipeAreSavedAndStandInATestPlayAsTheyLook) {
    open_editor(0, empty_room);
    struct Placed {
        PaletteCell cell;
        CellSpot spot;
        std::string_view obj;
    };
    const std::vector<Placed> placed{{{2, 0}, {6, 5}, "obj_bricks"},
                                     {{2, 1}, {9, 5}, "obj_half_wall"},
                                     {{1, 4}, {12, 5}, "obj_bricks_cracked"},
                                     {{7, 0}, {15, 5}, "obj_drainpipe"}};
    for (const Placed& piece : placed) {
        pick_from_palette('4', piece.cell.i, piece.cell.j);
        draw_at(piece.spot);
    }
    driver.press(keys::enter);
    ASSERT_TRUE(driver.wait_until([&] { return game().in_scene(r_play); }, 30));
    driver.wait(5);
    // The middle of a cell in room pixels, moved down by dy, or up when dy is negative.
    const auto at = [](CellSpot spot, double dy = 0) {
        return Vec2{16.0 * spot.i + 8, 16.0 * spot.j + 8 + dy};
    };
    EXPECT_NE(game().at_point<obj_wall>(at(placed[0].spot)), nullptr);
    // Only the lower half is solid. The middle is at y 88, so 84 is open and 92 meets the wall.
    EXPECT_EQ(game().at_point<obj_wall>(at(placed[1].spot, -4)), nullptr);
    EXPECT_NE(game().at_point<obj_wall>(at(placed[1].spot, 4)), nullptr);
    // Cracked bricks are found as obj_wall2, unlike the plain ones above.
    EXPECT_NE(game().at_point<obj_wall2>(at(placed[2].spot)), nullptr);
    // A pipe does not block as a wall does, so its presence is shown by the count and not by a
    // point.
    EXPECT_EQ(game().at_point<obj_wall>(at(placed[3].spot)), nullptr);
    EXPECT_EQ(game().count(game().types().named("obj_drainpipe")->kind), 1);

    driver.press(keys::escape);
    ASSERT_TRUE(driver.wait_until([&] { return the_editor(game()) != nullptr; }, 60));
    const nlohmann::json saved = saved_room(0, empty_room);
    for (const Placed& piece : placed) {
        SCOPED_TRACE(piece.obj);
        EXPECT_EQ(instance(saved, piece.obj)["i"], std::to_string(piece.spot.i));
        // The editor is built again after the play, so its cells show that the saved pieces were
        // also read back.
        EXPECT_EQ(editor().cell(Layer::player, piece.spot).obj, object_row(piece.obj)->number);
    }
}

TEST_F(LevelEditor, AnElevatorCarriesTheTargetItsChoosersSet) {
    open_editor();
    pick_from_palette('6', 6, 1);  // obj_demo_end_elevator
    draw_at({2, 10});
    click_at({402, 24});  // The column's up arrow: 08 to 09.
    click_at({412, 38});  // The row's down arrow: 08 to 07.
    driver.press(keys::function(1));
    const nlohmann::json saved = saved_room(0, editor().current_room);
    // Targets are stored as text of two digits, the form used in room names.
    EXPECT_EQ(saved["roomtarget_x"], "09");
    EXPECT_EQ(saved["roomtarget_y"], "07");
    // The choosers for the map were left alone, so the target stays on the map being edited.
    EXPECT_EQ(saved["maptarget"], "map0");
}

TEST_F(LevelEditor, TheTestPlayStartsInTheSuitOrOnFootAsTheBoxSays) {
    for (const bool in_suit : {true, false}) {
        SCOPED_TRACE(in_suit ? "in the suit" : "on foot");
        open_editor();
        // The box starts ticked and a click turns it over, so the pass in the suit leaves it alone
        // and the pass on foot clicks once.
        if (!in_suit) click_at({524, 233});  // "start mech"
        driver.press(keys::enter);
        ASSERT_TRUE(driver.wait_until([&] { return game().exists<obj_player>(); }, 60));
        EXPECT_EQ(game().first<obj_player>()->vehicle,
                  in_suit ? vehicle_kind::suit : vehicle_kind::cat);
        driver.press(keys::escape);
        ASSERT_TRUE(driver.wait_until([&] { return the_editor(game()) != nullptr; }, 60));
        // Coming back from a play opens the editor anew with its grace, which must run out before
        // the second Escape can reach the start screen that the next pass begins from.
        driver.wait(61);
        driver.press(keys::escape);
        ASSERT_TRUE(driver.wait_until([&] { return game().in_scene(r_loadout); }, 60));
    }
}

/// Saves the changed screen and map onto a disk that takes only the first part of the map file,
/// then exits with whether the editor said it saved. `when_full` meets the write past the limit.
[[noreturn]] void save_onto_full_disk(drive::Driver& driver, void (*when_full)(int)) {
    // Runs in the child process of a death test, so neither the limit nor the signal handler
    // reaches the test itself.
    constexpr rlim_t room = 4096;  // Far less than a map file.
    const rlimit limit{room, room};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // A write past RLIMIT_FSIZE raises SIGXFSZ. When the signal is ignored the write fails with an
    // error that the editor can report; by default it would end the process.
    std::signal(SIGXFSZ, when_full);
    driver.press(keys::function(1));
    const Game& game = drive::game_of(driver);
    const bool reported =
        the_editor(game)->c_text == loc_read_line(game, editor_line::map_not_saved);
    // Leaves at once, without destructors or exit handlers, so nothing else can write a file or
    // alter the exit status.
    std::_Exit(reported ? EXIT_SUCCESS : EXIT_FAILURE);
}

using LevelEditorDeathTest = LevelEditor;

// googletest runs suites whose names end in DeathTest ahead of the others, which is what the alias
// is for.
TEST_F(LevelEditorDeathTest, AFullDiskOrAKillDuringASaveLeavesTheOldMapWhole) {
    open_editor();
    pick_from_palette('4', 0, 0);  // obj_wall
    draw_at({5, 5});
    driver.press(keys::function(1));
    const std::string saved = game().files.read("map0").bytes;
    ASSERT_FALSE(saved.empty());
    // A change not saved yet, so that both children and the last save have something new to write.
    draw_at({6, 5});

    EXPECT_EXIT(save_onto_full_disk(driver, SIG_IGN), testing::ExitedWithCode(EXIT_SUCCESS), "")
        << "the failure was not reported";
    // Both processes share the files on disk. A save that wrote straight into map0 would have left
    // it cut off at 4096 bytes.
    EXPECT_EQ(game().files.read("map0").bytes, saved);
    // The handler kills the process in the middle of the write, with no chance to tidy up, so the
    // old map may not depend on any step after the failure.
    EXPECT_EXIT(save_onto_full_disk(driver, [](int) { std::raise(SIGKILL); }),
                testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(game().files.read("map0").bytes, saved);

    driver.press(keys::function(1));  // The disk has room again.
    // The wall at {6, 5} is in the file now, which also shows that the failed attempts left
    // nothing in the way of a later save.
    EXPECT_NE(game().files.read("map0").bytes, saved);
    EXPECT_TRUE(MapDocument::read(game(), map_name(0)).room(editor().current_room));
}

}  // namespace
