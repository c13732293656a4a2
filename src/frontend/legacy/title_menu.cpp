// The older title: a jumping logo, a file select over the three slots, and the name entry that
// belonged to it. The tools keep it in a scene of its own; F12 there opens the level editor.

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <string_view>
#include <vector>

#include "core/actor.h"
#include "core/music.h"
#include "core/save_record.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "core/screen_effects.h"
#include "core/text.h"
#include "hud/frames.h"
#include "hud/sprite_fonts.h"
#include "hud/text_drawing.h"
#include "music.h"
#include "sounds/common.h"
#include "sprites/frontend/title.h"
#include "sprites/player/cat.h"

namespace {

constexpr int rows = slot_count + 1;  ///< The slots, then "clear data".
constexpr int sound_priority = 10;
constexpr int leave_timer = 0;
constexpr int landing_timer = 1;
constexpr int leave_frames = 30;
constexpr int landing_frames = 6;
constexpr double fade_ms = 1000;
constexpr double jump_speed = -10;
constexpr double jump_gravity = 0.75;
constexpr double landing_height = 32;
constexpr double slide_easing = 0.2;
constexpr double row_spacing = 19;
constexpr Vec2 logo_at{112, 72};
constexpr Vec2 words_offset{176, 0};
constexpr Vec2 first_row{176, 140};
constexpr Vec2 press_start_at{213, 150};
constexpr Size title_window{852, 480};

// The lines of the text table.
constexpr int press_start_line = 676;
constexpr int save_file_line = 677;  ///< "Save File {}".
constexpr int clear_data_line = 678;
constexpr int damaged_line = 680;
constexpr int confirm_name_line = 685;
constexpr int change_case_line = 686;

enum class MenuState { press_start, jumping, landing, file_select, leaving, returning };

bool confirm_pressed(const Game& game, bool released) {
    const auto& keys_now = game.input.keyboard;
    const auto& pad = game.input.pad.buttons;
    using platform::PadButton;
    if (released) {
        return keys_now.released(keys::enter) || pad.released(PadButton::start) ||
               pad.released(PadButton::a);
    }
    return keys_now.pressed(keys::enter) || pad.pressed(PadButton::start) ||
           pad.pressed(PadButton::a);
}

std::string numbered(const Game& game, int line, int number) {
    std::string text = loc_read_line(game, line);
    const std::size_t hole = text.find("{}");
    const std::string digits = fmt::format("{}", number);
    return hole == std::string::npos ? text + digits : text.replace(hole, 2, digits);
}

}  // namespace

struct obj_title_menu : GameObject, Menu {
    MenuState state = MenuState::press_start;
    int cur = 0;
    double cur_index = 0;
    std::array<std::string, slot_count> save_label;
    std::array<std::optional<Slot::Status>, slot_count> save_choice;  ///< Once the read is done.
    std::array<std::optional<platform::RequestId>, slot_count> loadid;
    bool init_file = false;
    double vspd = 0;
    std::string name;  ///< What the name entry accepted.
    int slots_to_clear = 0;

    void create() override {
        Game& here = game();
        here.run.dump_tool = false;
        here.progress.start_room = default_start_room;
        here.progress.abilities = 0;
        here.run.editor = false;
        here.run.finalboss_dialogskip = false;
        ensure_music_manager(here);
        here.audio.stop_all();
        music_play(here, mu_title);
        here.display.window_size = title_window;
        here.display.draws_canvas = true;
        sprite = spr_title_parlo;
        move_to(logo_at);
        for (int slot = 0; slot < slot_count; ++slot) {
            save_label[static_cast<std::size_t>(slot)] = numbered(here, save_file_line, slot + 1);
            loadid[static_cast<std::size_t>(slot)] =
                here.files.request_load(slot_file_name(slot), largest_slot);
        }
    }

    void file_completed(const platform::FileCompletion& completion) override {
        Game& here = game();
        for (std::size_t slot = 0; slot < slot_count; ++slot) {
            if (completion.id != loadid[slot]) continue;
            const Slot read = read_slot(completion.result, here.run.map_count);
            save_choice[slot] = read.status;
            const int number = static_cast<int>(slot) + 1;
            std::string label = numbered(here, save_file_line, number);
            // A slot that cannot be read is shown so, and no new game is written over it.
            if (read.status == Slot::Status::damaged)
                label += ": " + loc_read_line(here, damaged_line);
            if (read.status == Slot::Status::used) label += ": " + read.completion + "%";
            save_label[slot] = label;
        }
    }

    void key_released(Key key) override {
        if (key == keys::function(12)) game().go_to(r_editor);
    }

    void timer(int slot) override {
        Game& here = game();
        if (slot == landing_timer) {
            state = MenuState::file_select;
            shake_screen(here, 10);
            cur_index = 0;
            return;
        }
        if (here.saving.busy()) {
            set_timer(leave_timer, 1);
            return;
        }
        if (init_file) {
            here.go_to(r_cutscene);
            init_savefile(here);
        } else {
            load_savefile(here);
        }
    }

    void step() override {
        if (std::ranges::any_of(save_choice, [](const auto& choice) { return !choice; })) return;
        clear_next_slot();
        switch (state) {
            case MenuState::press_start: wait_for_start(); break;
            case MenuState::jumping: jump(); break;
            case MenuState::landing: break;
            case MenuState::file_select: run_file_select(); break;
            case MenuState::leaving: slide_view(game().scene().size.width + 24.0); break;
            case MenuState::returning:
                if (slide_view(0)) state = MenuState::file_select;
                break;
        }
    }

    void draw() override {
        Game& here = game();
        process_define_font_settings(here);
        graphics().sprite(sprite, 0, position());
        graphics().sprite(spr_title_mechtrel, 0, position() + words_offset);
        if (state == MenuState::press_start && static_cast<int>(cur_index) % 2 == 0) {
            const std::string text = loc_read_line(here, press_start_line);
            scr_draw_text_pos(here, text,
                              press_start_at - Vec2{here.graphics.text_width(text) / 2.0, 0});
        }
        if (state != MenuState::file_select) return;
        for (int row = 0; row < rows; ++row) {
            const std::string text = row < slot_count ? save_label[static_cast<std::size_t>(row)]
                                                      : loc_read_line(here, clear_data_line);
            scr_draw_text_pos(here, text, first_row + Vec2{0, row_spacing * row});
        }
        graphics().sprite(spr_cat_cur, cur_index, first_row + Vec2{-16, row_spacing * cur + 6});
    }

private:
    void wait_for_start() {
        cur_index = wrap(cur_index + 0.05, 0, 2);
        if (!confirm_pressed(game(), false)) return;
        state = MenuState::jumping;
        vspd = jump_speed;
        game().play_sound(UIconfirm, sound_priority);
    }

    void jump() {
        y += vspd;
        vspd += jump_gravity;
        if (vspd > 0 && y > logo_at.y - landing_height) {
            y = logo_at.y - landing_height;
            shake_screen(game(), 30);
            state = MenuState::landing;
            set_timer(landing_timer, landing_frames);
        }
    }

    void run_file_select() {
        Game& here = game();
        cur_index = wrap(cur_index + 0.1, 0, 4);
        const bool down = here.input.keyboard.pressed(keys::down) ||
                          here.input.pad.buttons.pressed(platform::PadButton::down);
        const bool up = here.input.keyboard.pressed(keys::up) ||
                        here.input.pad.buttons.pressed(platform::PadButton::up);
        if (down || up) {
            cur = (cur + (down ? 1 : rows - 1)) % rows;
            here.play_sound(UImove, sound_priority);
        }
        if (!confirm_pressed(here, true)) return;
        if (cur == slot_count) {
            clear_data();
            return;
        }
        // A slot whose status is not known yet is never written over.
        const Slot::Status status =
            save_choice[static_cast<std::size_t>(cur)].value_or(Slot::Status::damaged);
        if (status == Slot::Status::damaged) {
            here.play_sound(UIback, sound_priority);
            return;
        }
        here.saving.save_cur = slot_file_name(cur);
        init_file = status == Slot::Status::empty;
        state = MenuState::leaving;
        set_timer(leave_timer, leave_frames);
        music_duck(here, 0, fade_ms);
        here.play_sound(UIconfirm, sound_priority);
    }

    void clear_data() {
        Game& here = game();
        here.play_sound(UIback, sound_priority);
        slots_to_clear = slot_count;
        for (int slot = 0; slot < slot_count; ++slot) {
            save_label[static_cast<std::size_t>(slot)] = numbered(here, save_file_line, slot + 1);
            save_choice[static_cast<std::size_t>(slot)] = Slot::Status::empty;
        }
        scr_flash(here, 0.5, 6);
        shake_screen(here, 30);
    }

    /// A save is refused while another runs, so each slot waits for the one before.
    void clear_next_slot() {
        Game& here = game();
        if (slots_to_clear == 0 || here.saving.busy()) return;
        here.saving.save_cur = slot_file_name(slot_count - slots_to_clear);
        init_savefile(here);
        --slots_to_clear;
    }

    /// True once the view has arrived.
    bool slide_view(double goal) {
        double& view_x = game().view().x;
        view_x += (goal - view_x) * slide_easing;
        if (std::abs(goal - view_x) > 5) return false;
        view_x = goal;
        return true;
    }
};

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
    int case_offset = upper_case;
    int state = 0;  ///< 0 entering, 1 confirming, 2 accepted, 3 leaving.
    bool endcur = false;
    bool backtotitle = false;
    double cursor_blink = 0;

    void step() override {
        cursor_blink += blink_speed;
        if (state == 0) {
            step_entering();
        } else if (state == 1) {
            step_confirming();
        } else if (state == 2) {
            state = 3;
            music_duck(game(), 0, fade_ms);
            set_timer(0, 25);
        }
    }

    void timer(int /*slot*/) override { remove(); }

    void on_remove() override {
        if (auto* title = game().first<obj_title_menu>()) {
            title->name = name;
            title->state = backtotitle ? MenuState::returning : MenuState::leaving;
            if (!backtotitle) title->set_timer(leave_timer, leave_frames);
        }
    }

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
            const std::string question = name + loc_read_line(here, confirm_name_line);
            scr_draw_text_pos(here, question, position() + Vec2{16, 24});
            frame_answer(question, position() + Vec2{16, 24});
            return;
        }
        scr_draw_text_pos1(graphics, position() + first_letter, case_offset);
        const int blink = static_cast<int>(std::floor(cursor_blink)) % 2;
        graphics.sprite(spr_naming_cur, blink,
                        position() + first_letter + Vec2{24.0 * curh, 24.0 * curv});
    }

private:
    /// A frame round the chosen answer: the last two rows of the question that hold anything.
    void frame_answer(std::string_view question, Vec2 at) {
        Game& here = game();
        std::vector<std::string_view> rows;
        for (const auto row : std::views::split(question, '#'))
            rows.emplace_back(row.begin(), row.end());
        std::vector<int> answers;
        for (int row = 0; row < std::ssize(rows); ++row) {
            if (rows[static_cast<std::size_t>(row)].find_first_not_of(' ') !=
                std::string_view::npos)
                answers.push_back(row);
        }
        if (answers.size() < 3) return;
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
        if (down || pressed({keys::up}, {PadButton::up})) {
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
            if (name.empty()) return;
            state = 1;
            here.play_sound(UIconfirm, sound_priority, 0.75);
            shake_screen(here, confirm_shake);
        } else if (pressed({keys::tab}, {PadButton::select})) {
            case_offset = case_offset == upper_case ? 0 : upper_case;
            here.play_sound(UIback, sound_priority, 0.75);
            shake_screen(here, confirm_shake);
        }
    }

    void step_confirming() {
        using platform::PadButton;
        if (pressed({keys::left, keys::right, keys::up, keys::down},
                    {PadButton::left, PadButton::right, PadButton::up, PadButton::down})) {
            endcur = !endcur;
        } else if (pressed({keys::space, 'Z'}, {PadButton::a, PadButton::b})) {
            state = endcur ? 0 : 2;
        } else if (pressed({keys::shift}, {PadButton::x, PadButton::y})) {
            state = 0;
        } else if (pressed({keys::enter}, {PadButton::start})) {
            state = 2;
            shake_screen(game(), accept_shake);
        }
    }

    /// a to z and a space, then A to Z and a space.
    char glyph() const {
        const int index = curv * columns + curh;
        if (index >= 26) return ' ';
        return static_cast<char>((case_offset == upper_case ? 'A' : 'a') + index);
    }

    void type_glyph() {
        Game& here = game();
        if (std::ssize(name) >= longest) return;
        name.push_back(glyph());
        if (std::ssize(name) == longest) {
            state = 1;
            here.play_sound(UIconfirm, sound_priority, 0.75);
        } else {
            here.play_sound(UIconfirm, sound_priority, 0.6 + static_cast<double>(name.size()) / 10);
        }
        shake_screen(here, 15);
    }

    void erase() {
        Game& here = game();
        if (name.empty()) {
            backtotitle = true;
            shake_screen(here, 8);
            remove();
            return;
        }
        name.pop_back();
        here.play_sound(UIback, sound_priority, 0.8 + static_cast<double>(name.size()) / 10);
    }
};

void add_title_menu(Catalogue& catalogue) {
    catalogue.object<obj_title_menu, GameObject>("obj_title_menu");
    catalogue.object<obj_nameinput, GameObject>("obj_nameinput");
}
