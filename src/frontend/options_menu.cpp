/*
 * Moves through a list of option rows, changes their values and draws them. step_options_menu
 * either moves the cursor or, while `inputting` is set, hands the buttons to the cursor's row
 * through feed_row. The MenuEvent it returns tells the owner when a value is final; the rows only
 * hold values and apply nothing themselves. Drawing reads the same rows and flag and changes
 * neither.
 */
#include "frontend/options_menu.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sounds/frontend.h"
#include "sprites/frontend/options.h"
#include "sprites/player/cat.h"

namespace {

constexpr double slider_step = 0.01;

// The pitches of the key click.
constexpr double begin_pitch = 1;
constexpr double choose_pitch = 1.5;
constexpr double finish_pitch = 0.8;

void click(Game& game, double pitch) {
    game.play_sound(snd_intro_keyboard, menu_sound_priority, pitch);
}

MenuEvent settle(Game& game, options_menu& menu) {
    click(game, finish_pitch);
    menu.inputting = false;
    return MenuEvent::settled;
}

// Reads what is held, not fresh presses, so the level moves by 0.01 on each step: from 0 to 1
// takes about 100.
void slide(Game& game, options_row& row, const InputFlags& held) {
    if (held.j_right || held.j_left) {
        row.level += held.j_right ? slider_step : -slider_step;
        // The sound starts again only after it has ended, at a pitch that rises with the level:
        // 0.5 at level 0, 1.5 at level 1.
        if (!game.audio.playing(snd_slider)) {
            game.play_sound(snd_slider, menu_sound_priority, row.level + 0.5);
        }
    }
    row.level = clamp(row.level, row.minimum, row.maximum);
}

void step_choice(Game& game, options_row& row, int step) {
    const auto count = static_cast<int>(row.choices.size());
    // Adding the count keeps the sum from going negative: from 0 of 3 choices, one step left gives
    // (0 - 1 + 3) % 3 = 2. There must be at least one choice, or this divides by zero.
    row.index = (row.index + step + count) % count;
    click(game, choose_pitch);
}

// Sliders and choices stay open until confirm reaches the last line. A toggle closes itself on its
// first step here, the one after it was opened.
MenuEvent feed_row(GameObject& owner, options_menu& menu, const MenuInput& input) {
    Game& game = owner.game();
    options_row& row = menu.rows[menu.cursor_y];
    switch (row.kind) {
        case options_row_type::slider: slide(game, row, input.held); break;
        case options_row_type::toggle:
            row.on = !row.on;
            menu.inputting = false;
            return MenuEvent::settled;
        case options_row_type::choice:
            if (!input.right() && !input.left()) break;
            step_choice(game, row, input.right() ? 1 : -1);
            return MenuEvent::none;
        case options_row_type::action: {
            const Routine action = row.action;  // It may replace the rows.
            // The action may have removed the owner or replaced the rows, so `row`, `menu` and
            // `owner` are not used after this call. For the same reason `inputting` is not cleared
            // here: an action that should run once has to clear it itself.
            action(owner);
            click(game, finish_pitch);
            return MenuEvent::acted;
        }
    }
    return input.confirm() ? settle(game, menu) : MenuEvent::none;
}

void move_cursor(Game& game, options_menu& menu, int step) {
    // The cursor stops at both ends instead of wrapping, though the sound plays there too. The
    // list must have a row, or the upper bound would fall below the lower.
    menu.cursor_y = std::clamp(menu.cursor_y + step, 0, static_cast<int>(menu.rows.size()) - 1);
    game.play_sound(snd_slider, menu_sound_priority, step > 0 ? 1 : 0.75);
}

/// The cat walks along the line, so its stride follows the level.
void draw_slider(Game& game, const options_row& row, Vec2 at, const OptionsLayout& layout) {
    constexpr double walk_length = 100;
    constexpr double walk_frames = 20;
    constexpr double line_drop = 5;
    // Its front paws mark the level, so that at the end of the line its nose stops short of the
    // percentage. Its feet stand in the line: with rows 15 apart, a full stride would touch the
    // line and the cat of the row above.
    constexpr Vec2 paws_to_origin{-3, 1};
    // A share of the maximum, not of the range from the minimum. At level 0.35 of 1 the cat stands
    // 35 along the line and the text says 35%.
    const double share = row.level / row.maximum;

    game.graphics.line(at + Vec2{layout.slider_start, line_drop},
                       at + Vec2{layout.slider_end, line_drop}, 2);
    game.graphics.sprite(spr_cat_walk, row.level * walk_frames + platform::tolerance,
                         at + Vec2{layout.slider_start + share * walk_length, 0} + paws_to_origin);
    // The cast cuts off decimals, and 0.29 * 100 comes out just under 29. The tolerance keeps that
    // from showing as 28.
    const auto percent = static_cast<int>(share * 100 + platform::tolerance);
    draw_menu_text(game, fmt::format("{}%", percent), at + Vec2{layout.percent, 0});
}

void draw_value(Game& game, const options_row& row, bool inputting, Vec2 at,
                const OptionsLayout& layout) {
    switch (row.kind) {
        case options_row_type::action: break;
        case options_row_type::slider: draw_slider(game, row, at, layout); break;
        case options_row_type::toggle:
            game.graphics.sprite(spr_editor_checkbox, row.on ? 1 : 0,
                                 at + Vec2{layout.check_box, 0});
            break;
        case options_row_type::choice: {
            const options_choice& choice = row.chosen();
            draw_menu_text(game, inputting ? fmt::format("< {} >", choice.name) : choice.name,
                           at + Vec2{layout.choice, 0}, Align::start, choice.font);
        }
    }
}

}  // namespace

options_row action_row(std::string label, Routine action) {
    return {.label = std::move(label), .kind = options_row_type::action, .action = action};
}

options_row slider_row(std::string label, double level) {
    return {.label = std::move(label), .kind = options_row_type::slider, .level = level};
}

options_row toggle_row(std::string label, bool on) {
    return {.label = std::move(label), .kind = options_row_type::toggle, .on = on};
}

options_row choice_row(std::string label, std::vector<options_choice> choices, int current) {
    const auto found = std::ranges::find(choices, current, &options_choice::value);
    // Has to come before the choices are moved into the row, because `found` points into them. Of
    // equal values the first one counts.
    const int index = found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
    return {.label = std::move(label),
            .kind = options_row_type::choice,
            .choices = std::move(choices),
            .index = index};
}

MenuEvent step_options_menu(GameObject& owner, options_menu& menu, const MenuInput& input) {
    if (menu.inputting) return feed_row(owner, menu, input);

    if (input.down() || input.up()) {
        move_cursor(owner.game(), menu, input.down() ? 1 : -1);
    } else if (input.confirm()) {
        click(owner.game(), begin_pitch);
        menu.inputting = true;
        return MenuEvent::started;
    }
    return MenuEvent::none;
}

void draw_options_menu(Game& game, const options_menu& menu, const OptionsLayout& layout) {
    // Sways between 0 and 2, so the selected label trembles until its row is opened. Then it
    // stands still at the wider indent, and the icon moves in by 10 with it.
    const double shimmer = 2 * std::abs(std::sin(game.milliseconds() / 100));
    const double indent = menu.inputting ? OptionsLayout::inputting_indent : shimmer;
    draw_confirm_icon(game, layout.row(menu.cursor_y) + Vec2{menu.inputting ? -2.0 : -12.0, 0});

    for (int number = 0; number < std::ssize(menu.rows); ++number) {
        const options_row& row = menu.rows[number];
        const bool selected = number == menu.cursor_y;
        const Vec2 at = layout.row(number);
        draw_menu_text(game, row.label, at + Vec2{selected ? indent : 0, 0}, Align::start,
                       layout.font);
        draw_value(game, row, selected && menu.inputting, at, layout);
    }
}
