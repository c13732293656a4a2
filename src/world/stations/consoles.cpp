// The floor plate, the log terminals and the hub's main console.

#include "world/stations/consoles.h"

#include <algorithm>
#include <array>
#include <utility>

#include "player/services.h"
#include "quests/services.h"
#include "sounds/frontend.h"
#include "sounds/world/save_station.h"
#include "sprites/world/consoles.h"
#include "world/breakable/rock.h"
#include "world/services.h"

namespace {

using Button = obj_info_console_button;

constexpr int sound_priority = 10;

constexpr double button_depth = 4;
constexpr std::array<Vec2, 2> button_solids{{{2, 7}, {14, 7}}};

constexpr double terminal_depth = 8;
constexpr double terminal_speed = 0.1;
constexpr double switching_speed = 0.2;

constexpr double main_console_depth = 2;
constexpr int blink_ticks = 15;
constexpr Vec2 eye_offset{-16, -32};
constexpr double light_spacing = 16;
// The first frames of the pairs in spr_main_console_icons.
constexpr int fault_icon = 2;
constexpr int done_icon = 4;

void enter(Button& button, Button::State state) {
    button.state = state;
    // The first three states are its frames; a released plate stays down for its one tick.
    if (state != Button::State::released) button.iindex = static_cast<int>(state);
}

const Script& log_of(int map_num, bool faces_left) {
    // The direction matters only in the hollow. A map without a case of its own gets qu_log_0.
    switch (map_num) {
        case maps::hollow: return faces_left ? qu_log_6 : qu_log_4;
        case maps::sorting_hall: return qu_log_7;
        case maps::kilns: return qu_log_1;
        case maps::flues: return qu_log_3;
        case maps::nursery: return qu_log_5;
        default: return qu_log_0;
    }
}

/// Lights up while the plate is down, and plays its map's log the first time on each visit.
struct obj_info_console : ACTOR {
    enum class State { idle, switching_on, on, switching_off };

    State state = State::idle;
    bool log_pending = true;

    void create() override {
        depth = terminal_depth;
        frame_speed = terminal_speed;
    }

    void tick() override {
        const auto* button = game().first<Button>();
        // Without a plate the terminal stands still, its animation included.
        if (!button) return;

        switch (state) {
            case State::idle:
                animate_actor();
                // This reads the lasting state and not the one-tick pressed flag, so a plate that
                // went down while the screen was fading still lights it once it is idle again.
                if (button->state == Button::State::down) switch_on();
                break;
            case State::switching_on:
                if (animate_actor()) show_text();
                break;
            case State::on:
                animate_actor();
                // Only a plate that is fully up turns the screen off. A hop on the spot takes the
                // plate through released and touched, and the text stays lit.
                if (button->state == Button::State::up) switch_off();
                break;
            case State::switching_off: fade_out(); break;
        }
    }

    void switch_on() {
        state = State::switching_on;
        show(spr_terminal_turning_on, switching_speed);
        game().play_sound(snd_monitor_on, sound_priority);
        // The player is taken over only when a log is about to start; later presses just light the
        // screen.
        if (log_pending) player_auto(game());
    }

    void show_text() {
        state = State::on;
        show(spr_terminal_text, terminal_speed);
        // exchange() clears the flag and returns its old value, so the log starts once and later
        // presses on the same visit show the text alone.
        if (!std::exchange(log_pending, false)) return;
        qu_set(game(), log_of(current_map(game()), x_scale < 0));
    }

    void switch_off() {
        state = State::switching_off;
        sprite = spr_terminal_turning_on;
        // From here the turning-on sprite runs backwards: fade_out() lowers iindex by frame_speed
        // each tick until it is no longer positive, and does not call animate_actor().
        iindex = last_frame() - frame_speed;
    }

    void fade_out() {
        iindex -= frame_speed;
        if (sign(iindex) > 0) return;
        state = State::idle;
        show(spr_terminal_idle, terminal_speed);
    }
};

/// Shows which of the vault's systems are mended, and talks once a visit until the laboratory is
/// open. Both are settled when its room is built.
struct obj_main_console : ACTOR {
    std::array<bool, 3> mended{};  ///< Water, lava, vents.
    int blink = 0;
    int anim_timer = blink_ticks;
    const Script* dialog_event = nullptr;
    bool dialog_event_triggered = false;

    void create() override {
        const Progress& progress = game().progress;
        depth = main_console_depth;
        mended = {progress.water_drained(), progress.lava_cooled, progress.vents_open()};
        // One system out of order is enough for the notclear scenes: {true, false, true} gives the
        // long one until bigpc_discovered is set, and the short one after that. With all three
        // mended, decoder_complete decides.
        if (std::find(mended.begin(), mended.end(), false) == mended.end()) {
            dialog_event = progress.decoder_complete ? &qu_bigpc_allclear : &qu_bigpc_decoder_quest;
        } else {
            dialog_event =
                progress.bigpc_discovered ? &qu_bigpc_notclear_short : &qu_bigpc_notclear;
        }
    }

    void tick() override {
        if (--anim_timer == 0) {
            anim_timer = blink_ticks;
            blink = 1 - blink;
        }
        if (game().progress.lab_unlocked || dialog_event_triggered || !button_pressed(game()))
            return;
        dialog_event_triggered = true;
        qu_set(game(), *dialog_event);
    }

    void draw() override {
        draw_self_actor();
        graphics().sprite(spr_main_console_icons, blink, position() + eye_offset);
        Vec2 light{x - light_spacing, y};
        for (const bool done : mended) {
            // blink adds 0 or 1 to the first frame of a pair, so a mended system alternates
            // between frames 4 and 5 and a faulty one between 2 and 3. The eye above uses 0 and 1.
            graphics().sprite(spr_main_console_icons, blink + (done ? done_icon : fault_icon),
                              light);
            light.x += light_spacing;
        }
    }
};

}  // namespace

void obj_info_console_button::create() {
    depth = button_depth;
    // The animation is held still so that enter() alone picks the frame.
    frame_speed = 0;
    for (const Vec2 offset : button_solids) create_hidden_wall(game(), position() + offset);
}

/// A plate under rock stays hidden until the rock is broken.
void obj_info_console_button::room_start() {
    for (auto& rock : game().all<obj_wall2>()) {
        if (overlaps(rock)) rock.depth = depth - 1;
    }
}

void obj_info_console_button::tick() {
    // The flag is cleared at the start of the next tick and not at the end of this one, so another
    // object sees the press once, whether it ticks before or after the plate.
    pressed = false;
    const auto* player = game().first<obj_player>();
    const bool touched = player && overlaps(*player);

    switch (state) {
        case State::up:
            if (touched) enter(*this, State::touched);
            break;
        case State::touched:
            // touched is false when there is no player, so the branch after this one can follow
            // the pointer.
            if (!touched) {
                enter(*this, State::up);
            } else if (player->grounded) {
                enter(*this, State::down);
                pressed = true;
                game().play_sound(snd_savepoint_stepon, sound_priority);
            }
            break;
        case State::down:
            // The plate is released when the player leaves the ground; the overlap plays no part
            // here. Without a player it stays down.
            if (player && !player->grounded) {
                enter(*this, State::released);
                game().play_sound(snd_savepoint_stepoff, sound_priority);
            }
            break;
        // Going back to touched lets the next tick tell a hop from a departure: without an overlap
        // the plate rises, and a player who has landed on it presses it again.
        case State::released: enter(*this, State::touched); break;
    }
}

bool button_pressed(const Game& game) {
    const auto* button = game.first<Button>();
    return button && button->pressed;
}

bool main_console_bars_the_way(const Game& game) {
    // In an area without the main console the answer is false, whatever the progress.
    return game.exists<obj_main_console>() && !game.progress.lab_unlocked;
}

void add_consoles(Catalogue& catalogue) {
    catalogue.object<obj_info_console, ACTOR>("obj_info_console");
    catalogue.object<Button, ACTOR>("obj_info_console_button");
    catalogue.object<obj_main_console, ACTOR>("obj_main_console");
}
