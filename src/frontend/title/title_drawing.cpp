/*
 * Draws the title menu that belongs to the current state, from the cursors, rows and slots that
 * TITLE_MANAGER::step keeps. It changes none of them. The selected entry moves with a wave taken
 * from sin_timer, which a cursor move sets back to 0, so a newly selected entry starts from rest.
 * In the states without a menu here nothing is drawn.
 */
#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "frontend/title/slot_card.h"
#include "frontend/title/title_manager.h"
#include "hud/frames.h"

namespace {

constexpr double center_x = canvas_size.width / 2.0;
constexpr double bar_thickness = 2;
constexpr double icon_gap = 13;  ///< From a label to the middle of the confirm icon.

/// From 0 to 1 and back.
double bounce(const TITLE_MANAGER& title) {
    // At 5 degrees a frame the wave peaks after 18 frames and is back at 0 after 36. The absolute
    // value keeps it from dipping below the resting place.
    return std::abs(std::sin(radians(5 * title.sin_timer)));
}

void draw_main_menu(const TITLE_MANAGER& title, double bob) {
    constexpr Vec2 first_entry{center_x, canvas_size.height / 2.0 + 5};
    constexpr double spacing = 16;
    constexpr double bar_gap = 4;
    constexpr double bar_length = 6;

    Game& game = title.game();
    for (int entry = 0; entry < std::ssize(title.main_menu); ++entry) {
        const bool selected = entry == title.cursor_index;
        const std::string text = loc_read_line(game, title.main_menu[entry].line);
        // Heights grow downwards, so taking the bob away lifts the selected entry.
        const Vec2 at = first_entry + Vec2{0, spacing * entry - (selected ? bob : 0)};
        draw_menu_text(game, text, at, Align::center);
        if (!selected) continue;

        // From the middle of the text to the inner end of a bar. A text 40 wide gives 24 at rest,
        // so the bars reach from 24 to 30 on both sides, and the bob pushes them outwards.
        const double edge = menu_text_width(game, text) / 2.0 + bar_gap;
        for (const double side : {-1, 1}) {
            const Vec2 inner = at + Vec2{side * (edge + bob), 0};
            game.graphics.line(inner, inner + Vec2{side * bar_length, 0}, bar_thickness);
        }
        // The entry's height already has the bob taken off. Adding it again keeps the icon still
        // while the text moves.
        draw_confirm_icon(game, at + Vec2{-edge - bar_length - icon_gap, bob});
    }
}

// Anchored at its right end, so a longer word in another language grows away from the cards.
void draw_back_entry(Game& game, Vec2 right_end, bool selected, double bob) {
    const std::string text = loc_read_line(game, menu_line::back);
    draw_menu_text(game, text, right_end - Vec2{0, selected ? bob : 0}, Align::end);
    if (!selected) return;

    constexpr double underline_drop = 8;
    const Vec2 left_end = right_end - Vec2(menu_text_width(game, text), 0);
    // The line shortens by the bob at both ends.
    game.graphics.line(left_end + Vec2{bob, underline_drop}, right_end + Vec2{-bob, underline_drop},
                       bar_thickness);
    draw_confirm_icon(game, left_end - Vec2{icon_gap, 0});
}

void draw_file_select(const TITLE_MANAGER& title, double bob) {
    // Three cards of 72 at a spacing of 84 leave gaps of 12 and span 240, so starting 120 left of
    // the middle centres them.
    constexpr Vec2 first_card{center_x - 120, 16};
    constexpr double spacing = 84;

    Game& game = title.game();
    for (int slot = 0; slot < slot_count; ++slot) {
        const bool selected = slot == title.cursor_index;
        draw_slot_card(game, summarize_slot(game, slot, title.slots[slot]),
                       first_card + Vec2{spacing * slot, selected ? -bob : 0}, selected);
    }
    draw_back_entry(game, {first_card.x - 8, 153}, title.cursor_index == TITLE_MANAGER::back_entry,
                    bob);
}

void draw_file_menu(const TITLE_MANAGER& title, double bob) {
    constexpr double header_y = 72;
    constexpr double first_row_y = 92;
    constexpr double spacing = 14;
    constexpr double margin = 24;

    Game& game = title.game();
    const auto& rows = title.fselectoptions;
    const std::string header = loc_read_line(game, title.fselectoptions_header.value_or(0));
    int widest = menu_text_width(game, header);
    for (const TitleEntry& row : rows) {
        widest = std::max(widest, menu_text_width(game, loc_read_line(game, row.line)));
    }

    // The frame breathes inwards by the bob. With a widest text of 60 it reaches 54 to each side
    // at rest and 53 at the peak.
    const double reach = widest / 2.0 + margin - bob;
    const double top = (title.fselectoptions_header ? header_y : first_row_y) - margin + bob;
    const double bottom = first_row_y + spacing * static_cast<double>(rows.size()) + margin - bob;
    // The frame goes first, so that the texts lie on top of it.
    draw_frame4_blackinner(game.graphics, {center_x - reach, top}, {center_x + reach, bottom});

    draw_menu_text(game, header, {center_x, header_y}, Align::center);
    for (int row = 0; row < std::ssize(rows); ++row) {
        const bool selected = row == title.sub_cursor_index;
        const std::string text = loc_read_line(game, rows[row].line);
        const Vec2 at{center_x, first_row_y + spacing * row};
        draw_menu_text(game, text, at - Vec2{0, selected ? bob : 0}, Align::center);
        if (selected) {
            draw_confirm_icon(game, at - Vec2{menu_text_width(game, text) / 2.0 + icon_gap, 0});
        }
    }
}

}  // namespace

void TITLE_MANAGER::draw() {
    constexpr double bob_height = 3;
    if (state == title_menu_state::main_menu) draw_main_menu(*this, bounce(*this) * bob_height);
    if (state == title_menu_state::file_select) draw_file_select(*this, bounce(*this) * bob_height);
    // The wave is not scaled here, so this menu moves by 1 at most where the others move by 3.
    if (state == title_menu_state::file_menu) draw_file_menu(*this, bounce(*this));
}
