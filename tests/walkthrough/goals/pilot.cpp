#include "walkthrough/goals/pilot.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/life_bar.h"
#include "core/quest.h"
#include "drive/game_commands.h"
#include "enemies/enemy.h"
#include "player/turret.h"
#include "world/services.h"

namespace walkthrough {

namespace {

constexpr int longest_scene = 120 * full_speed;
constexpr int frames_between_confirms = 12;

using KeyStates = std::array<bool, 9>;

KeyStates states_of(const Keys& keys) {
    return {keys.side < 0, keys.side > 0, keys.up,    keys.down, keys.jump,
            keys.shoot,    keys.rocket,   keys.eject, keys.dash};
}

Keys keys_of(const KeyStates& down) {
    return {.side = down[0] ? -1 : (down[1] ? 1 : 0),
            .up = down[2],
            .down = down[3],
            .jump = down[4],
            .shoot = down[5],
            .rocket = down[6],
            .eject = down[7],
            .dash = down[8]};
}

/// The vehicle's points, for one that has more than one.
std::optional<std::string> points_left(const Game& game, vehicle_kind vehicle) {
    switch (vehicle) {
        case vehicle_kind::suit: return fmt::format("{}/{}", game.run.cur_hp, game.progress.max_hp);
        case vehicle_kind::submarine:
            return fmt::format("{}/{}", game.run.sub_hp, game.run.sub_hp_max);
        case vehicle_kind::turret: {
            // A hit throws the cat out and breaks its turret: what is left is the turrets that
            // work, the one it sits in among them.
            int working = 1;
            for (const auto& turret : game.all<obj_vacant_turret>()) {
                if (!turret.turret_is_damaged) ++working;
            }
            return fmt::format("{} {}", working, working == 1 ? "turret" : "turrets");
        }
        default: return std::nullopt;
    }
}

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

void Pilot::frame(const Keys& decided) {
    const bool in_fight = fight_is_on();
    const Keys keys = in_fight ? through_reflexes(decided) : decided;
    if (!in_fight) {
        sightings_.clear();
        missed_ = {};
    }
    set_key("left", keys.side < 0);
    set_key("right", keys.side > 0);
    set_key("up", keys.up);
    set_key("down", keys.down);
    set_key("z", keys.jump);
    set_key("x", keys.shoot);
    set_key("c", keys.rocket);
    set_key("shift", keys.eject);
    set_key("space", keys.dash);

    const bool was_saving = game().saving.isSaving;
    run_frame(driver_);
    ++unwritten_frames_;
    note_scene();
    note_fight();
    if (was_saving && !game().saving.isSaving && on_save) on_save();
}

// ---- Reflexes ----

void Pilot::fight_like_a_person(Reflexes reflexes, int seed) {
    reflexes_ = reflexes;
    chance_.seed(static_cast<std::mt19937::result_type>(seed));
}

Keys Pilot::through_reflexes(const Keys& decided) {
    // The lag is in what the goal saw of the fight: the keys go down as they are decided.
    KeyStates down = states_of(decided);

    for (std::size_t key = 0; key < down.size(); ++key) {
        if (down[key] && !was_down_[key] && reflexes_.miss_one_in > 0) {
            missed_[key] = chance_() % static_cast<unsigned>(reflexes_.miss_one_in) == 0;
            missed_for_[key] = 0;
        }
        // Once the suit has plainly not answered for as long as it takes to see, the key comes up
        // for a frame, to be pressed again.
        const bool seen_to_fail = missed_[key] && ++missed_for_[key] > reflexes_.lag;
        was_down_[key] = down[key] && !seen_to_fail;
        if (!was_down_[key]) missed_[key] = false;
        down[key] = was_down_[key] && !missed_[key];
    }
    return keys_of(down);
}

// ---- Fights ----

bool Pilot::fight_is_on() const {
    return game().run.boss_hud_active || !barless_boss_.empty();
}

void Pilot::name_the_boss(FightRecord& fight) const {
    // A bar may follow something else for a while, such as the arena that fills it before the
    // fight: the fight is with the enemy whose hit points it shows.
    const auto* target = game().run.boss_hud_target.get();
    if (target && (target->is<obj_enemy>() || fight.boss == "?")) {
        fight.boss = target->type().name;
    } else if (!target && !barless_boss_.empty()) {
        fight.boss = barless_boss_;
    }
}

void Pilot::note_fight() {
    const Game& game = this->game();
    const bool on = fight_is_on();
    const bool was_on = std::exchange(fight_was_on_, on);
    const auto* player = game.first<obj_player>();
    if (on && !player) fallen_in_fight_ = true;
    // A boss may fight on once his points are gone, as the last one does with a beam that
    // cannot take the suit's last point: what counts is the health at his fall.
    const auto* target = game.run.boss_hud_target.get();
    if (on && player && target && target->hp <= 0 && !left_at_the_fall_) {
        left_at_the_fall_ = points_left(game, player->vehicle);
    }
    if (on && !fights_.empty() && !fights_.back().won) name_the_boss(fights_.back());
    if (on == was_on) return;

    const int map = current_map(game);
    const RoomId room = game.progress.current_room;
    if (on) {
        const bool again = !fights_.empty() && !fights_.back().won && fights_.back().map == map &&
                           fights_.back().room == room;
        if (again) {
            ++fights_.back().tries;
        } else {
            fights_.push_back({.map = map, .room = room, .boss = "?"});
            name_the_boss(fights_.back());
        }
        fallen_in_fight_ = false;
        left_at_the_fall_.reset();
        return;
    }
    if (fights_.empty() || std::exchange(fallen_in_fight_, false) || !player) return;
    fights_.back().won = true;
    fights_.back().left =
        left_at_the_fall_ ? std::move(left_at_the_fall_) : points_left(game, player->vehicle);
}

std::string Pilot::script() const {
    return fmt::format("{}wait {}\nstate\n", script_, unwritten_frames_);
}

void Pilot::reserve_script(std::size_t bytes) {
    const std::size_t length = script_.size();
    script_.resize(std::max(bytes, length));
    script_.resize(length);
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
