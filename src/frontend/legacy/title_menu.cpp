// The older title: a jumping logo and a file select over the three slots. The tools keep it in a
// scene of its own; F12 there opens the level editor.

#include "frontend/legacy/title_menu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/music.h"
#include "core/save_record.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "core/screen_effects.h"
#include "core/text.h"
#include "hud/text_drawing.h"
#include "music.h"
#include "sounds/common.h"
#include "sprites/frontend/title.h"
#include "sprites/player/cat.h"

namespace {

constexpr int rows = slot_count + 1;  ///< The slots, then "clear data".
constexpr int sound_priority = 10;
// Both timers end in timer(), which tells them apart by these numbers.
constexpr int leave_timer = 0;
constexpr int landing_timer = 1;
constexpr int leave_frames = 30;
constexpr int landing_frames = 6;
constexpr double fade_ms = 1000;
// The logo's y changes by the speed and then the speed by the gravity, once a step. From 72 it
// climbs to about 0 in 14 steps and meets the landing height, 72 - 32 = 40, on the 25th.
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

// The usual way runs from press_start to leaving in this order. Only older_title_takes_name sets
// returning, which leads back to file_select.
enum class MenuState { press_start, jumping, landing, file_select, leaving, returning };

// With `released` a button counts when it goes up, otherwise when it goes down. The title text
// asks for the press, the file select for the release.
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

// Puts the number in place of the first "{}", so "Save File {}" with 2 gives "Save File 2". A line
// without the hole gets the number at its end.
std::string numbered(const Game& game, int line, int number) {
    std::string text = loc_read_line(game, line);
    const std::size_t hole = text.find("{}");
    const std::string digits = fmt::format("{}", number);
    return hole == std::string::npos ? text + digits : text.replace(hole, 2, digits);
}

}  // namespace

// The slots are read in the background: create() asks for them, file_completed() takes the
// answers, and step() holds everything back until each slot has a status. From then on `state`
// decides what a step does, while timer() ends the landing and the leaving.
struct obj_title_menu : GameObject, Menu {
    MenuState state = MenuState::press_start;
    int cur = 0;
    // Shared by two animations: the blinking of the start text, from 0 to 2, and the frame of the
    // cat cursor, from 0 to 4. The landing sets it back to 0 between them.
    double cur_index = 0;
    std::array<std::string, slot_count> save_label;
    std::array<std::optional<Slot::Status>, slot_count> save_choice;  ///< Once the read is done.
    // Ties an answer in file_completed() to the slot that asked for it.
    std::array<std::optional<platform::RequestId>, slot_count> loadid;
    // Set when an empty slot is chosen, and read once the leave timer runs out: a new game instead
    // of a load.
    bool init_file = false;
    double vspd = 0;
    std::string name;  ///< What the name entry accepted.
    // Counts down while "clear data" is written out. The next slot to clear is slot_count -
    // slots_to_clear.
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
            // Slots count from 0, their labels from 1. This plain label stands until the slot's
            // read is done.
            save_label[static_cast<std::size_t>(slot)] = numbered(here, save_file_line, slot + 1);
            loadid[static_cast<std::size_t>(slot)] =
                here.files.request_load(slot_file_name(slot), largest_slot);
        }
    }

    void file_completed(const platform::FileCompletion& completion) override {
        Game& here = game();
        for (std::size_t slot = 0; slot < slot_count; ++slot) {
            // An answer to a request that is not one of these leaves the labels and statuses as
            // they are.
            if (completion.id != loadid[slot]) continue;
            const Slot read = read_slot(completion.result, here.run.map_count);
            save_choice[slot] = read.status;
            const int number = static_cast<int>(slot) + 1;
            std::string label = numbered(here, save_file_line, number);
            // A slot that cannot be read is shown so, and no new game is written over it.
            if (read.status == Slot::Status::damaged)
                label += ": " + loc_read_line(here, damaged_line);
            // A used slot 2 whose completion is "45" reads "Save File 2: 45%".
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
        // A save may still be running, for instance from "clear data". The timer then asks again
        // one frame later, so that neither a load nor a new save begins on top of it.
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
        // An empty entry means that a read is still out. Even the start button has to wait for it,
        // so the file select never opens on an unknown slot.
        if (std::ranges::any_of(save_choice, [](const auto& choice) { return !choice; })) return;
        // Called in each state, so the clearing goes on while the player moves through the menu.
        clear_next_slot();
        switch (state) {
            case MenuState::press_start: wait_for_start(); break;
            case MenuState::jumping: jump(); break;
            case MenuState::landing: break;
            case MenuState::file_select: run_file_select(); break;
            // The goal lies 24 past the scene's width. Whether the view arrives makes no
            // difference here, since the leave timer ends this state.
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
        // The index grows by 0.05 a step, so the text shows for about 20 steps and hides for about
        // 20.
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
        // The cat stands 16 left of the label and 6 below its top line: on row 2 at x 160, y 140 +
        // 38 + 6 = 184.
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
        // The speed must already point down. On the way up the logo is also below the landing
        // height at first, and would land on its first step.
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
            // Adding rows - 1 is a step back that stays positive: with four rows, up from row 0
            // gives (0 + 3) % 4 = 3. If both directions are pressed, down wins.
            cur = (cur + (down ? 1 : rows - 1)) % rows;
            here.play_sound(UImove, sound_priority);
        }
        if (!confirm_pressed(here, true)) return;
        // The row after the last slot is "clear data", which has no entry in save_choice.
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

    // Labels and statuses change at once, but the files follow one at a time in clear_next_slot().
    // A slot chosen right afterwards therefore already counts as empty.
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
        // With three slots the counter runs 3, 2, 1 and the slots go 0, 1, 2.
        here.saving.save_cur = slot_file_name(slot_count - slots_to_clear);
        init_savefile(here);
        --slots_to_clear;
    }

    /// True once the view has arrived.
    bool slide_view(double goal) {
        double& view_x = game().view().x;
        // Each step covers a fifth of what is left: 500 away becomes 400, then 320. Such steps
        // only creep up on the goal, so within 5 of it the view jumps there.
        view_x += (goal - view_x) * slide_easing;
        if (std::abs(goal - view_x) > 5) return false;
        view_x = goal;
        return true;
    }
};

// Does nothing when no older title exists. Only the way on arms the leave timer; the way back ends
// when the view has returned. Whether a new game begins is still what the file select decided.
void older_title_takes_name(Game& game, const std::string& name, bool back_to_title) {
    auto* title = game.first<obj_title_menu>();
    if (!title) return;
    title->name = name;
    title->state = back_to_title ? MenuState::returning : MenuState::leaving;
    if (!back_to_title) title->set_timer(leave_timer, leave_frames);
}

void add_title_menu(Catalogue& catalogue) {
    catalogue.object<obj_title_menu, GameObject>("obj_title_menu");
}
