#include "walkthrough/goals/pilot.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/quest.h"
#include "drive/game_commands.h"

namespace walkthrough {

namespace {

constexpr int longest_scene = 120 * full_speed;
constexpr int frames_between_confirms = 12;

}  // namespace

Pilot::Pilot(drive::Driver& driver, int seed)
    : driver_(driver), script_(fmt::format("seed {}\n", seed)) {
    driver.seed(seed);
}

const Game& Pilot::game() const {
    return drive::game_of(driver_);
}

const obj_player& Pilot::player() const {
    const auto* player = game().first<obj_player>();
    if (!player) throw Died();
    return *player;
}

Vec2 Pilot::measure(Vec2 point) const {
    const RoomId entered = game().progress.current_room;
    return point + Vec2((entered.column - room_.column) * screen_width,
                        (entered.row - room_.row) * screen_height);
}

// ---- Keys ----

void Pilot::set_key(std::string_view name, bool down) {
    if (down == (std::ranges::find(held_, name) != held_.end())) return;
    if (down) {
        held_.push_back(name);
    } else {
        std::erase(held_, name);
    }

    if (unwritten_frames_ > 0) {
        script_ += fmt::format("wait {}\n", std::exchange(unwritten_frames_, 0));
    }
    // The very line that is written down, so that a replay cannot differ.
    const std::string line = fmt::format("{} {}", down ? "hold" : "release", name);
    driver_.run_line(line);
    script_ += line + '\n';
}

void Pilot::command(std::string_view line) {
    if (unwritten_frames_ > 0) {
        script_ += fmt::format("wait {}\n", std::exchange(unwritten_frames_, 0));
    }
    driver_.run_line(line);
    script_ += fmt::format("{}\n", line);
}

void Pilot::frame(const Keys& keys) {
    set_key("left", keys.side < 0);
    set_key("right", keys.side > 0);
    set_key("up", keys.up);
    set_key("down", keys.down);
    set_key("z", keys.jump);
    set_key("x", keys.shoot);
    set_key("c", keys.rocket);
    set_key("shift", keys.eject);

    const bool was_saving = game().saving.isSaving;
    run_frame(driver_);
    ++unwritten_frames_;
    note_scene();
    if (was_saving && !game().saving.isSaving && on_save) on_save();
}

std::string Pilot::script() const {
    return fmt::format("{}wait {}\nstate\n", script_, unwritten_frames_);
}

// ---- Scenes ----

void Pilot::note_scene() {
    const auto quest = running_quest(game());
    if (quest && !has_seen(*quest)) scenes_.emplace_back(*quest);
}

bool Pilot::has_seen(std::string_view quest) const {
    return std::ranges::find(scenes_, quest) != scenes_.end();
}

bool Pilot::has_control() const {
    const auto* manager = game().first<GAME_MANAGER>();
    return player().under_manual_control() && player().collision_state && manager &&
           manager->t_visible && manager->state == gamestate_play && manager->pause_frames <= 0 &&
           !game().saving.busy();
}

void Pilot::sit_through(const Keys& held) {
    for (int waited = 1; !has_control(); ++waited) {
        if (waited > longest_scene) throw Stuck("control never came back");
        const bool confirm = running_quest(game()) && waited % frames_between_confirms == 0;
        // A jump stays held, or it would be cut short on the far side of a screen change.
        frame({.jump = held.jump, .shoot = confirm});
    }
}

void Pilot::act(const Keys& keys) {
    if (--patience_ < 0) throw Stuck("it took too long");
    frame(keys);
    sit_through(keys);
}

}  // namespace walkthrough
