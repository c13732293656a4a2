/*
 * Draws the pause menu's status page: the suit in the middle, a window of gear on either side and
 * two counters. It works from the player's progress afresh on each draw and keeps nothing between
 * frames. Two functions turn progress into lists of text lines and ownership, and a single drawing
 * function lays out both lists.
 */
#include <array>

#include "core/text.h"
#include "frontend/pause/pause_menu.h"
#include "sprites/frontend/pause.h"

namespace {

constexpr int heading_line = 528;
constexpr int suit_line = 562;
constexpr int arms_line = 563;
constexpr int health_pickups = 10;

constexpr Vec2 suit_place{screen_width / 2.0, 90};
constexpr double window_top = 34;
constexpr double window_inset = 2;
constexpr double row_height = 17;
constexpr double counter_y = 170;

struct Gear {
    int line = 0;
    bool owned = false;
};
using GearList = std::array<Gear, 5>;

GearList suit_gear(const Progress& progress) {
    return {{{529, progress.can(ability::spin_jump)},
             {530, progress.can(ability::dash)},
             {531, progress.decoder_complete},
             {532, progress.can(ability::hopper)},
             {533, process_tally_palettes(progress) > 0}}};
}

// The first entry is owned whatever the progress says, so this window has at least one name in it.
GearList arms_gear(const Progress& progress) {
    return {{{534, true},
             {535, progress.can(ability::rockets)},
             {536, progress.has_cooler()},
             {537, progress.has_mod(gun_mod::larger_gun)},
             {538, progress.has_mod(gun_mod::repeater)}}};
}

/// `inward` is 1 for the window on the left, and -1 for its mirror image on the right.
void draw_gear_window(Game& game, int heading, const GearList& gear, double inward) {
    Graphics& graphics = game.graphics;
    // This flips the sprites alone. The text is not mirrored, but aligned to its other end.
    const Look mirror{.x_scale = inward};
    const auto write = [&](int line, Vec2 at, Color color) {
        graphics.text(loc_read_line(game, line), at + Vec2{0, game.text.hud_text_offset - 1.0},
                      {.font = language_font(game),
                       .color = color,
                       .horizontal = inward > 0 ? Align::start : Align::end});
    };

    // With inward at -1 the window starts at screen_width - 2 and the x offsets change sign, so
    // the heading ends 10 pixels from the right edge, just as the left one starts 10 from the
    // left.
    Vec2 at{inward > 0 ? window_inset : screen_width - window_inset, window_top};
    graphics.sprite(spr_status_gear_window, 0, at, mirror);
    write(heading, at + Vec2{8 * inward, 2}, colors::white);
    at = at + Vec2{3 * inward, 3};
    for (const auto& [line, owned] : gear) {
        // The step comes first, as the heading has the top place: y starts at 37, and the five
        // rows fall at 54, 71, 88, 105 and 122.
        at.y += row_height;
        graphics.sprite(spr_status_gear_item, owned ? 0 : 1, at, mirror);
        if (owned) write(line, at + Vec2{4 * inward, 0}, colors::black);
    }
}

void draw_counter(Game& game, SpriteId icon, int found, int all, double x) {
    game.graphics.sprite(icon, 0, {x, counter_y});
    draw_menu_text(game, fmt::format("{}/{}", found, all), {x + 12, counter_y});
}

}  // namespace

void pause_state_status(PAUSE_MENU& pause) {
    Game& game = pause.game();
    const Progress& progress = game.progress;
    draw_page_heading(game, loc_read_line(game, heading_line));
    game.graphics.sprite(spr_status_suit_body, 0, suit_place);
    draw_gear_window(game, arms_line, arms_gear(progress), 1);
    draw_gear_window(game, suit_line, suit_gear(progress), -1);
    draw_counter(game, spr_vhs_icon, process_tally_palettes(progress),
                 palette_count - free_palettes, 98);
    // The gain in max_hp stands for the pickups found, which holds while each adds one point:
    // three points above starting_hp show as 3/10.
    draw_counter(game, spr_health_icon, progress.max_hp - starting_hp, health_pickups, 172);
}
