// The name entry that belonged to the older title: five letters chosen from a grid of glyphs,
// then a question whether the name is right.

#include <algorithm>
#include <cmath>
#include <ranges>
#include <string_view>
#include <vector>

#include "core/music.h"
#include "core/screen_effects.h"
#include "core/text.h"
#include "frontend/legacy/title_menu.h"
#include "hud/frames.h"
#include "hud/sprite_fonts.h"
#include "hud/text_drawing.h"
#include "sounds/common.h"
#include "sprites/frontend/title.h"
#include "sprites/player/cat.h"

namespace {

constexpr int sound_priority = 10;
constexpr double fade_ms = 1000;

// The lines of the text table.
constexpr int confirm_name_line = 685;
constexpr int change_case_line = 686;

}  // namespace

/// Five letters for a name, chosen from a grid of glyphs.
struct obj_nameinput : GameObject, Menu {
    static constexpr int columns = 9;
    static constexpr int glyph_rows = 3;
    static constexpr int longest = 5;
    /// The capitals' pictures come 33 frames after the small letters' in the letter font.
    static constexpr int upper_case = 33;
    static constexpr int move_shake = 2;
    static constexpr int confirm_shake = 20;
    static constexpr int accept_shake = 25;
    static constexpr Vec2 idle_cat_at{224, 96};
    static constexpr Vec2 first_letter{16, 32};
    /// The cursor shows for 20 frames and hides for 20.
    static constexpr double blink_speed = 0.05;

    std::string name;
    int curh = 0;
    int curv = 0;
    // This one value does two jobs: draw passes it on to pick the pictures of the grid, and glyph
    // compares it with upper_case to pick the letter. Keep it at 0 or 33, or the grid and the
    // typed letters part ways.
    int case_offset = upper_case;
    int state = 0;  ///< 0 entering, 1 confirming, 2 accepted, 3 leaving.
    // False stands for the first answer, which accepts the name, and true for the second, which
    // goes back to the letters.
    bool endcur = false;
    bool backtotitle = false;
    double cursor_blink = 0;

    // The state is tested once in a step, so a change made by step_entering takes effect in the
    // next frame. The press that types the fifth letter is therefore not read as an answer to the
    // question as well.
    void step() override {
        cursor_blink += blink_speed;
        if (state == 0) {
            step_entering();
        } else if (state == 1) {
            step_confirming();
        } else if (state == 2) {
            // No branch handles 3, so the fade and the timer start once and further keys do
            // nothing while the timer runs.
            state = 3;
            music_duck(game(), 0, fade_ms);
            set_timer(0, 25);
        }
    }

    void timer(int /*slot*/) override { remove(); }

    // Both ways out come through here: the timer after an accepted name, and erase on an empty
    // one. The title tells them apart by backtotitle.
    void on_remove() override { older_title_takes_name(game(), name, backtotitle); }

    void draw() override {
        Game& here = game();
        Graphics& graphics = here.graphics;
        process_define_font_settings(here);
        draw_frame4_blackinner(graphics, position(), position() + Vec2{240, 120});
        scr_draw_text_pos(here, name, position() + Vec2{16, 8});
        // The cat waits beside the letters, facing them.
        graphics.sprite(spr_cat_idle, 0, position() + idle_cat_at, {.x_scale = -1});
        scr_draw_text_pos(here, loc_read_line(here, change_case_line), position() + Vec2{16, 104});
        if (state == 1) {
            // The name runs straight into the table's line, so the question's row count and width
            // depend on both. frame_answer must get the same text and position as the drawing, or
            // the frame misses its row.
            const std::string question = name + loc_read_line(here, confirm_name_line);
            scr_draw_text_pos(here, question, position() + Vec2{16, 24});
            frame_answer(question, position() + Vec2{16, 24});
            return;
        }
        scr_draw_text_pos1(graphics, position() + first_letter, case_offset);
        const int blink = static_cast<int>(std::floor(cursor_blink)) % 2;
        // Cells are 24 pixels apart, so column 8 of row 2 puts the cursor 192 right of the first
        // letter and 48 below it.
        graphics.sprite(spr_naming_cur, blink,
                        position() + first_letter + Vec2{24.0 * curh, 24.0 * curv});
    }

private:
    /// A frame round the chosen answer: the last two rows of the question that hold anything.
    void frame_answer(std::string_view question, Vec2 at) {
        Game& here = game();
        // The rows are views into the question, so its string has to outlive this call. Empty rows
        // are kept, because a row's index is also its line on the screen.
        std::vector<std::string_view> rows;
        for (const auto row : std::views::split(question, '#'))
            rows.emplace_back(row.begin(), row.end());
        std::vector<int> answers;
        // Blank rows are passed over as answers, yet the others keep their own index. Rows holding
        // "ANN?", "", "yes" and "no" give answers 0, 2 and 3.
        for (int row = 0; row < std::ssize(rows); ++row) {
            if (rows[static_cast<std::size_t>(row)].find_first_not_of(' ') !=
                std::string_view::npos)
                answers.push_back(row);
        }
        // A question and two answers need three filled rows. With fewer there is nothing to frame,
        // and subtracting 2 from an unsigned size below 2 would wrap round to a huge index.
        if (answers.size() < 3) return;
        // With answers 0, 2 and 3, a false endcur takes element 1, which is row 2, and a true one
        // takes element 2, which is row 3.
        const int chosen = answers[answers.size() - (endcur ? 1 : 2)];
        const double row_height = here.graphics.text_height("#") + here.text.text_v_spacing;
        const double width = here.graphics.text_width(rows[static_cast<std::size_t>(chosen)]);
        const Vec2 top_left = at + Vec2{-2, row_height * chosen - 3};
        draw_frame4(here.graphics, top_left, top_left + Vec2{width + 8, row_height + 4});
    }

    /// A key, or one of the pad's buttons, went down in this frame.
    bool pressed(std::initializer_list<Key> keys_down,
                 std::initializer_list<platform::PadButton> buttons) const {
        const Game& here = game();
        return std::ranges::any_of(keys_down,
                                   [&](Key key) { return here.input.keyboard.pressed(key); }) ||
               std::ranges::any_of(buttons, [&](platform::PadButton button) {
                   return here.input.pad.buttons.pressed(button);
               });
    }

    void moved() {
        game().play_sound(UImove, sound_priority, {0.85, 0.99});
        shake_screen(game(), move_shake);
    }

    void step_entering() {
        using platform::PadButton;
        Game& here = game();
        const bool down = pressed({keys::down}, {PadButton::down});
        const bool right = pressed({keys::right}, {PadButton::right});
        // The chain lets one action through per frame: up and down win over left and right, and
        // any move wins over typing or erasing.
        if (down || pressed({keys::up}, {PadButton::up})) {
            // Going up adds glyph_rows - 1 instead of subtracting 1, because the remainder of a
            // negative number is negative in C++. From row 0 it gives (0 + 2) % 3 = 2, the bottom
            // row.
            curv = (curv + (down ? 1 : glyph_rows - 1)) % glyph_rows;
            moved();
        } else if (right || pressed({keys::left}, {PadButton::left})) {
            curh = (curh + (right ? 1 : columns - 1)) % columns;
            moved();
        } else if (pressed({'Z', 'X'}, {PadButton::a, PadButton::b})) {
            type_glyph();
        } else if (pressed({keys::shift}, {PadButton::x, PadButton::y})) {
            erase();
        } else if (pressed({keys::enter}, {PadButton::start})) {
            // An empty name never reaches the question; the key is simply ignored.
            if (name.empty()) return;
            state = 1;
            here.play_sound(UIconfirm, sound_priority, 0.75);
            shake_screen(here, confirm_shake);
        } else if (pressed({keys::tab}, {PadButton::select})) {
            // Only the grid and the letters still to come change case. Letters already in the name
            // stay as they were typed.
            case_offset = case_offset == upper_case ? 0 : upper_case;
            here.play_sound(UIback, sound_priority, 0.75);
            shake_screen(here, confirm_shake);
        }
    }

    void step_confirming() {
        using platform::PadButton;
        if (pressed({keys::left, keys::right, keys::up, keys::down},
                    {PadButton::left, PadButton::right, PadButton::up, PadButton::down})) {
            // With two answers, every direction does the same: it moves to the other one.
            endcur = !endcur;
        } else if (pressed({keys::space, 'Z'}, {PadButton::a, PadButton::b})) {
            state = endcur ? 0 : 2;
        } else if (pressed({keys::shift}, {PadButton::x, PadButton::y})) {
            // The name is kept. If it is already full, the player can erase from it or press enter
            // to be asked again.
            state = 0;
        } else if (pressed({keys::enter}, {PadButton::start})) {
            // Unlike the confirm buttons above, this accepts the name whichever answer is framed.
            state = 2;
            shake_screen(game(), accept_shake);
        }
    }

    /// a to z and a space, then A to Z and a space.
    char glyph() const {
        // The grid is read row by row: column 0 of row 1 is index 9, a J, and column 8 of row 2 is
        // index 26, the one cell past the alphabet, which gives the space.
        const int index = curv * columns + curh;
        if (index >= 26) return ' ';
        return static_cast<char>((case_offset == upper_case ? 'A' : 'a') + index);
    }

    void type_glyph() {
        Game& here = game();
        // A full name can be back in the grid after the question was declined, so the limit has to
        // be tested before the letter is added.
        if (std::ssize(name) >= longest) return;
        name.push_back(glyph());
        // The last letter opens the question by itself, with no need for enter.
        if (std::ssize(name) == longest) {
            state = 1;
            here.play_sound(UIconfirm, sound_priority, 0.75);
        } else {
            // The size already counts the new letter, so the pitch climbs from 0.7 for the first
            // to 1.0 for the fourth.
            here.play_sound(UIconfirm, sound_priority, 0.6 + static_cast<double>(name.size()) / 10);
        }
        shake_screen(here, 15);
    }

    void erase() {
        Game& here = game();
        if (name.empty()) {
            // Set before remove, so that on_remove reports a return to the title and not a
            // finished name.
            backtotitle = true;
            shake_screen(here, 8);
            remove();
            return;
        }
        name.pop_back();
        // The pitch falls as the name shrinks: 1.2 with four letters left, 0.8 when the last one
        // goes.
        here.play_sound(UIback, sound_priority, 0.8 + static_cast<double>(name.size()) / 10);
    }
};

void add_name_entry(Catalogue& catalogue) {
    catalogue.object<obj_nameinput, GameObject>("obj_nameinput");
}
