#include "core/frame/picture.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "core/life_bar.h"
#include "hud/services.h"
#include "sprites/core.h"
#include "sprites/palette.h"
#include "sprites/portraits.h"

namespace {

constexpr Vec2 play_corner{(canvas_size.width - play_view_size.width) / 2.0,
                           (canvas_size.height - play_view_size.height) / 2.0};
constexpr Vec2 play_far_corner = play_corner + Vec2{play_view_size.width, play_view_size.height};
constexpr Vec2 hud_layer_corner = play_corner + Vec2{view_margin, view_margin};
/// All that the play image, the dialogue layer and the border cover.
constexpr Rect play_part{static_cast<int>(play_corner.x), static_cast<int>(play_corner.y),
                         play_view_size.width, play_view_size.height};

platform::shader_palswap palette_pass(const Game& game, int palette) {
    const double palette_entries = game.sprites[spr_palswap1].height;
    return {.paletteTexture = spr_palswap1, .paletteIndex = palette / palette_entries};
}

constexpr Vec2 boss_bar_corner{146, 2};
constexpr Vec2 boss_bar_far_corner{290, 20};
constexpr Vec2 boss_portrait_at{128, 2};

/// Where a sprite drawn upright and unscaled may show, with a pixel to spare on every side.
Rect reach_of_sprite(const Game& game, SpriteId sprite, Vec2 at) {
    const platform::Sprite& drawn = game.sprites[sprite];
    const Vec2 corner = at - drawn.origin;
    return {static_cast<int>(std::floor(corner.x)) - 1, static_cast<int>(std::floor(corner.y)) - 1,
            drawn.width + 2, drawn.height + 2};
}

/// All that `draw_boss_bar` may draw on.
std::array<Rect, 2> boss_bar_reach(const Game& game) {
    return {Rect{static_cast<int>(boss_bar_corner.x), static_cast<int>(boss_bar_corner.y),
                 static_cast<int>(boss_bar_far_corner.x - boss_bar_corner.x),
                 static_cast<int>(boss_bar_far_corner.y - boss_bar_corner.y)},
            reach_of_sprite(game, spr_mouse_hudpic, boss_portrait_at)};
}

/// What `draw` draws from a corner to the other, as it is drawn there.
template <class Draw>
platform::Overlay drawn_once(Graphics& graphics, Vec2 corner, Vec2 far_corner, Draw draw) {
    const Vec2 size = far_corner - corner;
    Image picture({static_cast<int>(size.x), static_cast<int>(size.y)});
    {
        const auto target = graphics.draw_to(picture, corner);
        draw();
    }
    return platform::Overlay(std::move(picture));
}

constexpr int full_bar_ticks = 68;

/// The ticks of the boss bar, or -1 when there is no boss to show.
int boss_bar_ticks(const Game& game) {
    const par_hitpoints* boss = game.run.boss_hud_target.get();
    if (!boss) return -1;
    int ticks = 0;
    while (ticks < full_bar_ticks && ticks * boss->hp_max < boss->hp * full_bar_ticks) ++ticks;
    return ticks;
}

/// Its frame never changes, and its ticks only when the boss is hit.
void draw_boss_bar(GAME_MANAGER& manager, int ticks) {
    constexpr Vec2 first_tick{150, 7};
    constexpr Vec2 tick_step{2, 0};

    Game& game = manager.game();
    Graphics& graphics = game.graphics;
    KeptPictures& kept = manager.kept;
    graphics.overlay(kept.boss_bar, boss_bar_corner);
    graphics.sprite(spr_mouse_hudpic, 0, boss_portrait_at);
    if (ticks < 0) return;
    if (ticks != kept.boss_tick_count) {
        kept.boss_tick_count = ticks;
        kept.boss_ticks = drawn_once(graphics, boss_bar_corner, boss_bar_far_corner, [&] {
            for (int i = 0; i < ticks; ++i) {
                graphics.sprite(spr_meter_tick, 0, first_tick + tick_step * i);
            }
        });
    }
    graphics.overlay(kept.boss_ticks, boss_bar_corner);
}

void draw_play_image(GAME_MANAGER& manager) {
    Graphics& graphics = manager.graphics();
    if (manager.game().run.hot_room) {
        const platform::shader_heatwave heat{.u_time = static_cast<double>(++manager.shader_time),
                                             .u_surfWidth = play_view_size.width};
        graphics.opaque_image(*manager.surf, play_corner, heat);
    } else {
        graphics.opaque_image(*manager.surf, play_corner);
    }
}

/// How the play view's pixels have moved on the canvas since the frame before: the other way from
/// its corner in the world, which a scroll or a shake moves.
platform::Moved play_view_moved(GAME_MANAGER& manager) {
    const platform::View& view = manager.game().display.views[0];
    const Vec2 corner = platform::rounded({view.x, view.y});
    const Vec2 by = std::exchange(manager.kept.view_corner, corner) - corner;
    // In hot air the rows sway besides, but so slowly that most sway as they did the frame before.
    // A jump takes everything out of sight.
    if (!(std::abs(by.x) < screen_width) || !(std::abs(by.y) < screen_height)) return {};
    // The play image is opaque, and all that is laid over it is blended, which keeps it so.
    return {.area = {static_cast<int>(hud_layer_corner.x), static_cast<int>(hud_layer_corner.y),
                     screen_width, screen_height},
            .x = static_cast<int>(by.x),
            .y = static_cast<int>(by.y),
            .opaque = true};
}

void draw_ability_readout(Game& game) {
    const Progress& progress = game.progress;
    Graphics& graphics = game.graphics;
    graphics.rectangle({0, 0}, {128, 64}, {.color = colors::black});
    graphics.text(std::to_string(progress.abilities), {2, 2});
    graphics.text(fmt::format("Rockets: {:d}", progress.can(ability::rockets)), {2, 14});
    graphics.text(fmt::format("DJump: {:d}", progress.can(ability::spin_jump)), {2, 26});
    graphics.text(fmt::format("Dash: {:d}", progress.can(ability::dash)), {2, 38});
}

/// Placed in a scene that has no game manager, it shows that scene in the first palette.
struct obj_palette_screen : GameObject {
    void create() override {
        constexpr double after_all_else = -1e9;
        depth = after_all_else;
    }

    void interface_end() override {
        graphics().image(game().display.interface_layer, {}, palette_pass(game(), 0));
    }
};

}  // namespace

void set_up_picture(GAME_MANAGER& manager) {
    platform::Display& display = manager.game().display;
    display.draws_canvas = false;
    display.canvas = display.interface_layer = Image(canvas_size, colors::black);
    display.window_size = play_window;
    manager.surf = std::make_shared<Image>(play_view_size, colors::black);

    Graphics& graphics = manager.graphics();
    KeptPictures& kept = manager.kept;
    kept.play_border = drawn_once(graphics, play_corner, play_far_corner, [&] {
        draw_play_border(graphics, play_corner, play_far_corner);
    });
    kept.boss_bar = drawn_once(graphics, boss_bar_corner, boss_bar_far_corner, [&] {
        draw_frame3(graphics, boss_bar_corner, boss_bar_far_corner);
    });
    // Drawn only when a boss is hit, and then without a file to read.
    manager.game().sprites.keep(spr_meter_tick);
    manager.palette_index = manager.game().progress.palette_default;
}

void draw_margins(GAME_MANAGER& manager) {
    Game& game = manager.game();
    KeptPictures& kept = manager.kept;
    Image& canvas = game.display.canvas;
    // Unbroken, the seal of the finished picture says that it is all still there.
    const bool as_finished = std::exchange(kept.finished, false) && canvas.sealed();
    std::optional<KeptPictures::BossBar> bar;
    if (game.run.boss_hud_active) bar = {boss_bar_ticks(game), game.sprites.revision()};
    const std::array<Rect, 2> bar_parts = boss_bar_reach(game);
    std::optional<std::span<const Rect>> drawn_over;
    // Drawn again as it was, over the same margins, the boss bar would change nothing.
    bool bar_left = false;
    if (as_finished && kept.margins_drawn_over_known) {
        bar_left = kept.boss_bar_left && kept.boss_bar_left == bar;
        drawn_over = kept.boss_bar_left && !bar_left ? std::span<const Rect>(bar_parts)
                                                     : std::span<const Rect>();
    }
    {
        const auto target = game.graphics.draw_to(canvas);
        const bool as_left =
            draw_margin_hud(game, !std::exchange(kept.margins_left, false), drawn_over);
        // Then the HUD drew again only what had been drawn over.
        kept.changed_known = as_left;
        kept.changed.clear();
        if (as_left && drawn_over) kept.changed.assign(drawn_over->begin(), drawn_over->end());
        kept.margins_drawn_over_known = true;
        kept.boss_bar_left = bar;
        if (bar && !(as_left && bar_left)) {
            draw_boss_bar(manager, bar->ticks);
            kept.changed.insert(kept.changed.end(), bar_parts.begin(), bar_parts.end());
        }
        if (manager.csv_debug) {
            game.graphics.text(std::to_string(manager.csv_debug_num), {4, 4});
            // How far a text reaches is not worked out here.
            kept.margins_drawn_over_known = kept.changed_known = false;
        }
    }
    // Sealed again, so that whatever else draws on it before the picture is finished shows.
    canvas.seal();
}

void finish_picture(GAME_MANAGER& manager) {
    Game& game = manager.game();
    Graphics& graphics = game.graphics;
    KeptPictures& kept = manager.kept;
    Image& canvas = game.display.canvas;
    // Something else drew on it since the margins, who knows where.
    if (!canvas.sealed()) kept.changed_known = kept.margins_drawn_over_known = false;
    {
        const auto target = graphics.draw_to(canvas);
        draw_play_image(manager);
        graphics.image(game.run.hudsurf, hud_layer_corner);
        graphics.overlay(kept.play_border, play_corner);
        if (manager.state == gamestate_debug_pause) {
            draw_ability_readout(game);
            kept.changed_known = kept.margins_drawn_over_known = false;
        }
    }
    kept.changed.push_back(play_part);
    // The engine need clear none of the canvas next frame. The play view is cleared to black before
    // it is drawn, and all that is drawn on it is laid over what is there, so its picture is
    // opaque, swayed or not, and covers the middle; and the margin HUD is the first to draw in the
    // margins, and clears them or covers them with what it kept.
    game.display.covered = game.display.canvas.bounds();
    manager.kept.margins_left = true;
    // The engine leaves the layer to the game, which covers all of it.
    const platform::Moved moved = play_view_moved(manager);
    if (manager.t_visible) {
        std::optional<std::span<const Rect>> changed;
        if (kept.changed_known) changed = kept.changed;
        graphics.image(canvas, {}, palette_pass(game, manager.palette_index), moved, changed);
        // The pass has seen all of it.
        canvas.seal();
        kept.finished = true;
    } else {
        graphics.clear(colors::black);
    }
}

void add_picture(Catalogue& catalogue) {
    catalogue.object<obj_palette_screen, GameObject>("obj_palette_screen");
}
