/*
 * Draws the life bars, the rocket thermometer and the radar, and moves their animations on in the
 * same pass. The needle's speed, the blink and the gibberish live in the UI_MANAGER, so drawing a
 * gauge twice in a frame would run it at double speed. The bars of the suit and the sub go through
 * the same code and share one eased level and one blink.
 */
#include "hud/gauges.h"

#include <algorithm>
#include <cmath>

#include "core/input.h"
#include "core/text.h"
#include "enemies/services.h"
#include "hud/button_prompts.h"
#include "hud/text_drawing.h"
#include "player/services.h"
#include "sounds/hud.h"
#include "sprites/hud/gauges.h"

namespace {

// ---- Life ----

constexpr double bar_height = 96;
constexpr int life_line = 514;
constexpr int danger_priority = 5;

void blink_warning(UI_MANAGER& ui) {
    if (!count_down(ui.blink_timer)) return;
    ui.blink_timer = UI_MANAGER::blink_frames;
    ui.blink = !ui.blink;
    // Sounds only when the warning comes on, so once for every two flips.
    if (ui.blink) ui.game().play_sound(snd_hud_danger, danger_priority);
}

/// The number rides on the eased level. The last point shows as a warning instead.
void draw_life_readout(UI_MANAGER& ui, Vec2 foot, int maximum) {
    // The cast drops the fraction, so the tolerance keeps a level that rounding left just short of
    // 3 from reading 2.
    const int points = static_cast<int>(ui.pct_slowed * maximum + platform::tolerance);
    const bool in_danger = points <= 1;
    if (in_danger) {
        blink_warning(ui);
    } else {
        // Recovery may come in the dark half of a blink, and the number would then stay hidden.
        ui.blink = true;
    }
    if (!ui.blink) return;
    // The text climbs with the level: at one half it stands 50 pixels above the foot.
    ui.graphics().text(in_danger ? "!!!" : std::to_string(points),
                       foot + Vec2{16, -ui.pct_slowed * bar_height - 2}, {.font = fnt_nesultra});
}

void draw_life(UI_MANAGER& ui, Vec2 foot, double angle, Life life) {
    Graphics& graphics = ui.graphics();
    graphics.sprite(spr_lifebar_border, 0, foot, {.rotation = angle});
    // The fill follows the true points, while the number follows the eased level. The clamp keeps
    // the fill inside the border when points pass the maximum.
    graphics.sprite(spr_lifebar, 0, foot,
                    {.y_scale = clamp(life.share(), 0, 1), .rotation = angle});

    // A maximum of 8 makes cells of 12 pixels, and each point held gets a divider at both ends of
    // its cell. The maximum must be above zero.
    const double cell = bar_height / life.maximum;
    for (int point = 0; point < life.points; ++point) {
        graphics.sprite(spr_lifebar_div_bottom, 0, foot - Vec2{0, point * cell});
        graphics.sprite(spr_lifebar_div_top, 0, foot - Vec2{0, (point + 1) * cell - 2});
    }

    draw_life_readout(ui, foot, life.maximum);
    if (!ui.ui_is_initialized) return;
    graphics.text(loc_read_line(ui.game(), life_line), foot + Vec2{-10, -100},
                  {.font = language_font(ui.game()), .vertical = Align::end});
}

// ---- Rocket heat ----

constexpr double needle_spring = 0.03;
constexpr double needle_damping = 0.82;
constexpr int resting_temperature = 21;
constexpr double glitch_above = 0.95;
constexpr int glitch_length = 3;
constexpr double cooler_speed = 0.2;
constexpr int cooler_frames = 4;

/// It springs toward the heat and swings round it, but stops dead at either end.
void swing_needle(UI_MANAGER& ui) {
    // The push has the same strength at any distance, as only the sign counts. From rest the first
    // step is 0.03 * 0.82 = 0.0246, and the speed kept from earlier frames carries the needle past
    // its mark.
    ui.rocket_pct_vel += needle_spring * sign(ui.game().run.rocket_heat - ui.rocket_pct);
    ui.rocket_pct_vel *= needle_damping;
    ui.rocket_pct = clamp(ui.rocket_pct + ui.rocket_pct_vel, 0, 1);
    // Without this the speed built up against an end would hold the needle there after the heat
    // turned.
    if (ui.rocket_pct == 0 || ui.rocket_pct == 1) ui.rocket_pct_vel = 0;
}

/// At the top of the scale it is mostly gibberish.
std::string read_temperature(UI_MANAGER& ui) {
    if (ui.rocket_pct > glitch_above) {
        // The gibberish is kept for a few frames, or it would change with each one.
        if (count_down(ui.random_string_timer)) {
            ui.random_string = glitch_text(ui.random(), glitch_length);
            ui.random_string_timer = UI_MANAGER::glitch_frames;
        }
        // About one draw in four falls through and shows the real reading.
        if (!ui.random().one_in(4)) return ui.random_string;
    }
    // The scale runs from 21 at rest through 71 at one half to 121 at the top.
    return std::to_string(std::lround(ui.rocket_pct * 100) + resting_temperature);
}

// ---- Radar ----

constexpr double radar_reach = 16;
constexpr double radar_range = 128;

void draw_enemy_dots(Game& game, Vec2 center, Vec2 player) {
    for (const obj_enemy& enemy : game.all<obj_enemy>()) {
        if (distance(player, enemy.position()) >= radar_range) continue;
        // One pixel stands for eight of the world: an enemy 64 to the right is a dot 8 to the
        // right. The range test above keeps dot centres within 16 of the middle.
        const Vec2 dot = center + (enemy.position() - player) * (radar_reach / radar_range);
        game.graphics.rectangle(dot - Vec2{1, 1}, dot + Vec2{1, 1});
    }
}

}  // namespace

Life suit_life(const Game& game) {
    return {game.run.cur_hp, game.progress.max_hp};
}

Life sub_life(const Game& game) {
    return {game.run.sub_hp, game.run.sub_hp_max};
}

void draw_lifebar(UI_MANAGER& ui, Vec2 foot, double angle) {
    draw_life(ui, foot, angle, suit_life(ui.game()));
}

void draw_lifebar_sub(UI_MANAGER& ui, Vec2 foot, double angle) {
    draw_life(ui, foot, angle, sub_life(ui.game()));
}

void draw_rocketbar(UI_MANAGER& ui, Vec2 bulb, double angle) {
    Game& game = ui.game();
    Graphics& graphics = game.graphics;

    // Moved first, so that the column and the reading below show the same level.
    swing_needle(ui);
    graphics.sprite(spr_rocketmeter_bar, 0, bulb + Vec2{0, -9},
                    {.y_scale = ui.rocket_pct, .rotation = angle});
    graphics.sprite(spr_rocketmeter, 0, bulb, {.rotation = angle});
    draw_button_prompt(graphics, game.run.prompt(controller_button::B), bulb + Vec2{0, -1},
                       prompt_look(get_input(game).j_b));

    const bool cooled = game.progress.has_cooler();
    // A "#" in the gibberish must be drawn as a character and not break the line.
    graphics.text(read_temperature(ui), bulb + (cooled ? Vec2{7, 28} : Vec2{7, 12}),
                  {.font = fnt_nesultra, .horizontal = Align::end, .hash_breaks_line = false});
    graphics.sprite(spr_degree, 0, bulb + (cooled ? Vec2{9, 32} : Vec2{9, 18}));
    if (cooled) {
        graphics.sprite(spr_cooler_UI, ui.cooler_index, bulb + Vec2{-1, 21});
        // A picture lasts five draws, so the four take twenty.
        ui.cooler_index = wrap(ui.cooler_index + cooler_speed, 0, cooler_frames);
    }
    graphics.sprite(spr_rocket_hud, game.run.rocket_is_ready ? 1 : 0, bulb + Vec2{-16, -24});
}

void draw_sub_radar(Game& game, Vec2 center, double angle, bool blink) {
    constexpr Vec2 corner{radar_reach, radar_reach};
    game.graphics.sprite(spr_radar_scope, 0, center);
    game.graphics.rectangle(center - corner, center + corner, {.outline = true});

    const Vec2 heading = along(angle);
    // Dividing by the larger component ends the line on the square's edge and not on a circle: a
    // heading of (0.6, 0.8) is scaled by 20 and ends at (12, 16).
    const double to_edge = radar_reach / std::max(std::abs(heading.x), std::abs(heading.y));
    game.graphics.line(center, center + heading * to_edge);

    // The dots need a player to measure from, so without one the scope and its line stand alone.
    const auto* player = game.first<obj_player>();
    if (blink && player) draw_enemy_dots(game, center, player->position());
}

std::string glitch_text(platform::Random& random, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += random_char(random);
    return text;
}
