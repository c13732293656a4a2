// The tools' start screen: play a scenario from a preset save, or open an editor.

#include <array>

#include "core/actor.h"
#include "core/data_files.h"
#include "core/music.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "core/text.h"
#include "hud/frames.h"
#include "hud/text_drawing.h"
#include "music.h"
#include "sounds/common.h"
#include "sprites/frontend/title.h"

namespace {

constexpr int leave_timer = 0;
constexpr int leave_frames = 30;
constexpr double fade_ms = 1000;
constexpr int sound_priority = 10;
constexpr double label_above_bottom = 18;
constexpr double keys_above_bottom = 40;
constexpr Size picker_window{852, 480};
/// The suit's health while the picker is up; a scenario's save or a new game sets its own.
constexpr int picker_max_hp = 5;
constexpr Vec2 parlo_at{112, 64};
constexpr Vec2 mechtrel_at{288, 64};
/// The tools' own slot, so that nothing of a player's is touched.
constexpr std::string_view scratch_slot = "save9.ini";
/// The first lines of the scenario labels in the text table, in the order of the table below.
constexpr int first_label_line = 661;
constexpr int keys_line = 668;

struct Scenario {
    std::string_view preset;  ///< A saved game to start from; when there is none, a new game.
    bool through_intro;       ///< A new game sees the intro first.
};

constexpr std::array<Scenario, 7> scenarios{{
    {"save_preset_crab.ini", false},
    {"save_preset_lab.ini", false},
    {"save_preset_vents.ini", false},
    {"save_preset_lava.ini", false},
    {"save_preset_hub.ini", false},
    {"save_preset_water.ini", false},
    {"nosavefileneeded", true},
}};

void process_scenario_0(Game& game) {
    game.run.elevator_maptarget = 0;
    game.run.elevator_roomtarget = default_start_room;
    game.progress.abilities = 0;
    game.progress.hassuit = false;
}

/// Found by name with the first, and never run.
void process_scenario_1(Game& game) {
    process_scenario_0(game);
}

}  // namespace

struct obj_title_demo : GameObject, Menu {
    int macro_cur = 0;
    bool active = true;
    bool preset_chosen = false;

    void create() override {
        Game& here = game();
        here.run.dump_tool = false;
        here.run.editor = false;
        here.audio.stop_all();
        ensure_music_manager(here);
        music_play(here, mu_title);
        here.run.shake = 0;
        here.progress.max_hp = picker_max_hp;
        here.display.window_size = picker_window;
        here.display.draws_canvas = true;
        here.progress.current_room = here.progress.start_room = default_start_room;
        process_scenario_0(here);
        (void)process_scenario_1;
    }

    void key_released(Key key) override {
        if (!active) return;
        if (key == keys::left) step_scenario(-1);
        if (key == keys::right) step_scenario(1);
        if (key == keys::enter || key == 'Z') choose();
    }

    void step() override {
        using platform::PadButton;
        const auto& pad = game().input.pad.buttons;
        if (!active) return;
        if (pad.released(PadButton::left)) step_scenario(-1);
        if (pad.released(PadButton::right)) step_scenario(1);
        if (pad.released(PadButton::start) || pad.released(PadButton::a)) choose();
        // After the confirm, which the key events of this frame have already seen: a scenario
        // chosen in the same frame wins over an editor.
        const auto& keyboard = game().input.keyboard;
        if (!active) return;
        if (keyboard.pressed(keys::function(12))) {
            leave_for(r_editor);
        } else if (keyboard.pressed(keys::function(8))) {
            leave_for(r_anim_editor);
        }
    }

    void timer(int /*slot*/) override {
        Game& here = game();
        if (here.saving.busy()) {
            set_timer(leave_timer, 1);
            return;
        }
        if (preset_chosen) {
            here.saving.save_cur = scenarios[static_cast<std::size_t>(macro_cur)].preset;
            load_savefile(here);
            // Later saves go to the scratch slot, and the preset stays as it is.
            here.saving.save_cur = scratch_slot;
            return;
        }
        here.saving.save_cur = scratch_slot;
        here.go_to(r_cutscene);
        init_savefile(here);
    }

    void draw() override {
        Game& here = game();
        process_define_font_settings(here);
        const Size scene = here.scene().size;
        const std::string label = loc_read_line(here, first_label_line + macro_cur);
        const std::string hint = loc_read_line(here, keys_line);
        const auto centred = [&](const std::string& text, double above_bottom) {
            const double width = here.graphics.text_width(text);
            scr_draw_text_pos(here, text,
                              {std::floor((scene.width - width) / 2), scene.height - above_bottom});
        };
        // The title's own words, so that the tools are known for the game's.
        here.graphics.sprite(spr_title_parlo, 0, parlo_at);
        here.graphics.sprite(spr_title_mechtrel, 0, mechtrel_at);
        draw_frame2(here.graphics, {8, scene.height - 56.0},
                    {scene.width - 8.0, scene.height - 4.0});
        centred(hint, keys_above_bottom);
        centred(label, label_above_bottom);
    }

private:
    void step_scenario(int by) {
        const int count = static_cast<int>(scenarios.size());
        macro_cur = (macro_cur + by + count) % count;
    }

    void leave_for(std::string_view scene) {
        active = false;
        game().go_to(scene);
    }

    void choose() {
        active = false;
        Game& here = game();
        here.play_sound(UIconfirm, sound_priority);
        music_duck(here, 0, fade_ms);
        const Scenario& scenario = scenarios[static_cast<std::size_t>(macro_cur)];
        // Tested where the slot's read will look for it, among the saves' requests.
        preset_chosen = !scenario.through_intro &&
                        here.files.exists(std::string(platform::Files::request_folder) +
                                          std::string(scenario.preset));
        set_timer(leave_timer, leave_frames);
    }
};

void add_scenario_picker(Catalogue& catalogue) {
    catalogue.object<obj_title_demo, GameObject>("obj_title_demo");
}
