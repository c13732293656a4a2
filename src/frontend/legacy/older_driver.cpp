/*
 * Drives the older pause menu through a routine held in the driver's state, which step calls once
 * a frame. The menu routine makes the map, reads the input and moves the cursor; resuming hands
 * over to a routine that waits for the freeze to end before play goes on. Drawing happens
 * separately in draw_end, which shows the rows only while the menu routine is the current one,
 * with the cursor at the row that the step left in cur. Leaving by the second row restarts the
 * game.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/quest.h"
#include "core/text.h"
#include "frontend/legacy/older_screens.h"
#include "frontend/menu.h"
#include "frontend/services.h"
#include "hud/frames.h"
#include "hud/services.h"
#include "sounds/common.h"
#include "sprites/frontend/legacy.h"

namespace {

constexpr int step_timer = 1;  ///< A quest's wait: an ordinary timer, which runs on in a pause.
constexpr int water_levels = 4;

// The menu, on the layer over the play view, below the map.
constexpr std::array row_lines{687, 688};  ///< "resume game", "exit to menu".
constexpr int resume_row = 0;
constexpr int exit_row = 1;
constexpr double map_left_of_middle = 43;
constexpr double map_top = 48;
constexpr Size map_size{91, 51};
constexpr double menu_top = 106;
constexpr double menu_height = 38;
constexpr double first_row_middle = 13;
constexpr double row_spacing = 12;
constexpr double cursor_inset = 7;
constexpr double text_inset = 14;
constexpr double right_inset = 8;

// A port width of zero or less counts as unset, and the view's own width stands in for it.
double port_width(const Game& game) {
    const platform::View& view = game.display.views[0];
    return view.port.width > 0 ? view.port.width : view.width;
}

void move_cursor(obj_controller1& driver, int by) {
    // The bound is the number of rows, 2, so going down from row 1 comes back to row 0.
    driver.cur = static_cast<int>(wrap(driver.cur + by, 0, obj_controller1::cur_max + 1));
    // Taken after the move, so the pitch belongs to the new row: about 1.08 for row 0 and 1.17 for
    // row 1.
    const double pitch = (driver.cur + 1) / 3.0 * 0.25 + 1;
    driver.game().play_sound(UImove, menu_sound_priority, pitch);
}

void choose_row(obj_controller1& driver) {
    Game& game = driver.game();
    if (driver.cur == resume_row) {
        driver.state = controller1_state_unpause;
        game.play_sound(UIconfirm, menu_sound_priority);
    } else if (driver.cur == exit_row) {
        game.restart();
    }
    // When resuming, the state has left the menu by now; otherwise the menu routine would make the
    // map again in the next frame.
    game.remove_all<obj_map>();
}

}  // namespace

void controller1_state_game(obj_controller1& /*driver*/) {}

void controller1_state_pause(obj_controller1& /*driver*/) {}

void controller1_state_menu(obj_controller1& driver) {
    Game& game = driver.game();
    driver.input = get_input(game);
    // This routine runs every frame, so the map is made in the first one and found in the rest.
    if (!game.exists<obj_map>()) {
        game.create<obj_map>({port_width(game) / 2 - map_left_of_middle, map_top});
    }
    // The cursor moves before the choice is read, so a press of both in one frame chooses the new
    // row.
    if (driver.input.j_down_pressed) move_cursor(driver, 1);
    if (driver.input.j_up_pressed) move_cursor(driver, -1);
    if (driver.input.j_a_pressed || driver.input.j_start) choose_row(driver);
}

void controller1_state_unpause(obj_controller1& driver) {
    if (!screen_is_frozen(driver.game())) driver.state = controller1_state_game;
}

void obj_controller1::create() {
    persistent = true;
    Game& here = game();
    if (here.count<obj_controller>() > 1) {
        duplicate = true;
        // A second driver stops here, before the resets below can touch the run that the first one
        // is looking after.
        remove_quietly();
        return;
    }
    // The driver of today has one already, and two would wipe each other's lines off the layer.
    if (!here.exists<obj_hud>()) here.create<obj_hud>();
    state = controller1_state_game;
    here.run.shake = 0;
    here.run.older.vacant_suit = nullptr;
    here.run.older.vacant_suit_room.clear();
    here.run.dump_tool = false;
}

void obj_controller1::step() {
    state(*this);
}

void obj_controller1::timer(int slot) {
    // Halves are exact in a double, so a routine can compare state_step with a value such as 1.5
    // directly.
    if (slot == step_timer) state_step += 0.5;
}

void obj_controller1::key_released(Key key) {
    Game& here = game();
    if (key == keys::escape && here.run.editor) remove();
    if (key == keys::function(5)) {
        int& level = here.progress.water_level;
        // The level runs from 0 to 3 and then starts over, with the pitch going from 1.0 to 1.3.
        level = static_cast<int>(wrap(level + 1, 0, water_levels));
        here.play_sound(FrogBubblePop, menu_sound_priority, 1 + level / 10.0);
    }
}

void obj_controller1::draw_end() {
    if (state != Routine{controller1_state_menu}) return;
    Game& here = game();
    const auto layer = graphics().draw_to(here.run.hudsurf);
    std::array<std::string, row_lines.size()> rows;
    double width = map_size.width;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row] = loc_read_line(here, row_lines[row]);
        // A row takes 14 pixels before its text and 8 after. A text of 60 needs 82 and leaves the
        // map's 91 standing; one of 80 widens the menu to 102.
        width = std::max(width, text_inset + menu_text_width(here, rows[row]) + right_inset);
    }
    // Under the map, and as wide as it unless a row needs more.
    const double middle_x = port_width(here) / 2 - map_left_of_middle + map_size.width / 2.0;
    const Vec2 corner{std::round(middle_x - width / 2), menu_top};
    draw_frame3(graphics(), corner, corner + Vec2{width, menu_height});
    for (int row = 0; row < std::ssize(rows); ++row) {
        const double middle = corner.y + first_row_middle + row_spacing * row;
        draw_menu_text(here, rows[static_cast<std::size_t>(row)], {corner.x + text_inset, middle});
        if (row == cur) graphics().sprite(spr_tri_cur, 0, {corner.x + cursor_inset, middle});
    }
}

void obj_controller1::on_remove() {
    // In the editor, escape removes the driver and so ends in a restart. A duplicate giving way
    // must not cause one.
    if (!duplicate && game().run.editor) game().restart();
}

void add_older_driver(Catalogue& catalogue) {
    catalogue.object<obj_controller1, GameObject>("obj_controller1");
}
