#include "hud/ui_manager.h"

#include <array>
#include <span>
#include <utility>

#include "core/scenes.h"
#include "core/text.h"
#include "frontend/services.h"
#include "hud/gauges.h"
#include "hud/services.h"
#include "sounds/hud.h"

namespace {

constexpr int first_boot_line = 516;
constexpr int first_glitch_length = 4;
constexpr double hit_jiggle = 10;
constexpr int enter_priority = 10;

/// False without a manager.
bool switch_state(Game& game, Routine state) {
    auto* ui = game.first<UI_MANAGER>();
    if (!ui) return false;
    ui->state = state;
    ui->ui_is_initialized = false;
    return true;
}

}  // namespace

bool hud_piece::slide_to(Vec2 target, double step) {
    tar = target;
    pos = {approach(pos.x, tar.x, step), approach(pos.y, tar.y, step)};
    return pos == tar;
}

void UI_MANAGER::create() {
    persistent = true;
    if (remove_if_duplicate()) return;
    state = uistate_none;
    pct_slowed = suit_life(game()).share();
    rocket_pct = game().run.rocket_heat;
    random_string = glitch_text(random(), first_glitch_length);
    int line = first_boot_line;
    for (std::string& text : boot_text) text = loc_read_line(game(), line++);
}

void ensure_ui_manager(Game& game) {
    if (!game.exists<UI_MANAGER>()) game.create<UI_MANAGER>();
}

void remove_ui_manager(Game& game) {
    game.remove_all<UI_MANAGER>();
}

namespace {

/// The play view covers the middle of the canvas, and what the instruments draw there with it.
constexpr Rect play_view{(canvas_size.width - play_view_size.width) / 2,
                         (canvas_size.height - play_view_size.height) / 2, play_view_size.width,
                         play_view_size.height};
constexpr std::array<Rect, 4> margins{{
    {0, 0, canvas_size.width, play_view.y},
    {0, play_view.y + play_view.height, canvas_size.width,
     canvas_size.height - play_view.y - play_view.height},
    {0, play_view.y, play_view.x, play_view.height},
    {play_view.x + play_view.width, play_view.y, canvas_size.width - play_view.x - play_view.width,
     play_view.height},
}};

/// Lays the kept margins over the canvas's; where `drawn_over` is given, only within those parts,
/// as the margins show them elsewhere.
void cover_margins(Graphics& graphics, const UI_MANAGER& ui,
                   std::optional<std::span<const Rect>> drawn_over) {
    for (std::size_t i = 0; i < margins.size(); ++i) {
        const Image& kept = ui.margins[i];
        const Rect margin = margins[i];
        if (!drawn_over) {
            graphics.opaque_image(kept,
                                  {static_cast<double>(margin.x), static_cast<double>(margin.y)});
            continue;
        }
        for (const Rect part : *drawn_over) {
            const Rect within = intersection(part, margin);
            if (within.width == 0) continue;
            graphics.image_part(
                kept, {within.x - margin.x, within.y - margin.y, within.width, within.height},
                {static_cast<double>(within.x), static_cast<double>(within.y)});
        }
    }
}

}  // namespace

bool draw_margin_hud(Game& game, bool margins_cleared,
                     std::optional<std::span<const Rect>> drawn_over) {
    Image& canvas = game.display.canvas;
    const std::span<const Rect> uncleared =
        margins_cleared ? std::span<const Rect>{} : std::span<const Rect>{margins};
    const auto clear = [&] {
        for (const Rect area : uncleared) canvas.fill(colors::black, area);
    };
    auto* ui = game.first<UI_MANAGER>();
    if (!ui || game.in_scene(r_editor) || older_hud_is_shown(game)) {
        if (ui) ui->margins_left_kept = false;
        clear();
        return false;
    }
    Graphics& graphics = game.graphics;
    graphics.font = language_font(game);
    // What is kept is what the canvas's margins show, which are cleared each frame, and the
    // instruments are the first to draw there: the same calls leave the same margins.
    const bool left_kept = std::exchange(ui->margins_left_kept, false);
    if (!graphics.draws_on(canvas)) {
        clear();
        ui->drawn.clear();
        ui->margins_kept = false;
        ui->state(*ui);
        return false;
    }
    bool whole = false;
    {
        // Should something be drawn that is not written down, the margins are cleared first.
        const auto recording = graphics.record(ui->drawing, uncleared);
        ui->state(*ui);
        whole = recording.whole();
    }
    if (!whole) {
        // Something was drawn that is not written down, and all was drawn as it came.
        ui->drawn.clear();
        ui->margins_kept = false;
        return false;
    }
    const unsigned sprites = game.sprites.revision();
    const bool again = ui->drawing == ui->drawn && sprites == ui->drawn_sprites;
    if (again && ui->margins_kept) {
        // They are wholly opaque, and cover what was there, cleared or not; where the margins
        // still show them, there is nothing to cover.
        ui->margins_left_kept = true;
        if (!left_kept) drawn_over.reset();
        cover_margins(graphics, *ui, drawn_over);
        return drawn_over.has_value();
    }
    clear();
    graphics.replay(ui->drawing);
    // While they change every frame, as a shaking gauge does, keeping them would only cost more:
    // they are kept once they have been drawn the same twice running.
    if (again) {
        for (std::size_t i = 0; i < margins.size(); ++i) {
            ui->margins[i] = graphics.drawn(margins[i]);
        }
    } else {
        std::swap(ui->drawn, ui->drawing);
        ui->drawn_sprites = sprites;
    }
    ui->margins_kept = again;
    ui->margins_left_kept = again;
    return false;
}

void UI_rearrange(Game& game) {
    if (auto* ui = game.first<UI_MANAGER>()) ui->ui_is_initialized = false;
}

void UI_entermech(Game& game) {
    if (switch_state(game, uistate_mech)) game.restart_sound(snd_hud_enter_mech, enter_priority);
}

void UI_entersub(Game& game) {
    if (switch_state(game, uistate_sub)) game.play_sound(snd_hud_enter_mech, enter_priority);
}

void UI_exitmech(Game& game) {
    switch_state(game, uistate_none);
}

void UI_exitsub(Game& game) {
    switch_state(game, uistate_sub_exit);
}

void UI_takedamage(Game& game) {
    if (auto* ui = game.first<UI_MANAGER>()) ui->hp_jiggle = hit_jiggle;
}

void add_ui_manager(Catalogue& catalogue) {
    catalogue.object<UI_MANAGER, GameObject>("UI_MANAGER");
}
