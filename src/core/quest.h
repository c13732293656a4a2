#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/actor.h"

struct obj_controller;

/// A quest: a table of numbered steps. Each tick the driver runs the step whose number is its
/// `state_step`, if there is one. quests/steps.h has the steps that most scripts are made of.
class Script {
public:
    using Action = std::function<void(obj_controller&)>;

    struct Step {
        double number;
        Action action;
    };

    /// Runs before the step on every tick from step `first` to step `last`, waits included: a
    /// ride's shaft that must go on looping whatever line is said.
    struct Prelude {
        double first;
        double last;
        Action action;
    };

    Script(std::initializer_list<Step> steps, std::initializer_list<Prelude> preludes = {})
        : steps_(steps), preludes_(preludes) {}
    /// Numbers the steps from 0.
    explicit Script(std::vector<Action> actions);
    Script(const Script&) = delete;

    void run_step(obj_controller& quest) const;

private:
    std::vector<Step> steps_;
    std::vector<Prelude> preludes_;
};

/// The quest driver. It runs at most one script, and lives across rebuilds of the area.
struct obj_controller : ACTOR, Manager {
    const Script* state = nullptr;  ///< Null while no quest runs.
    double state_step = 0;          ///< A half step means that a wait is running.
    Countdown wait;
    bool restores_music = false;  ///< The music comes back to full however the quest is ended.

    // What the next line shows in place of its bracket group: a button, or else plain text.
    SpriteId dialog_controller_sprite;
    int dialog_controller_frame = 0;
    std::string dialog_variable;

    // What quests remember from one to the next.
    std::string palette_desc;
    int palette_previous = 0;
    int palette_count = 0;  ///< Collected when this visit to the trader began.

    void create() override;
    void tick() override;
    void room_end() override { state = nullptr; }

    /// Makes the next line's bracket group plain text.
    void show_in_brackets(std::string_view text) {
        dialog_controller_sprite = {};
        dialog_controller_frame = 0;
        dialog_variable = text;
    }
};

/// How long the music takes to come back after a scene.
inline constexpr double music_return_ms = 1000;

/// Takes control of the player and starts a quest, in place of any that runs.
void qu_set(Game& game, const Script& script);
/// The same by name. An unknown name is logged and starts nothing.
void qu_set(Game& game, std::string_view name);
/// Ends the running quest and closes the dialogue box.
void qu_reset(Game& game);
/// The running quest's name.
std::optional<std::string_view> running_quest(const Game& game);
/// For a boss that moves its scene on: if that script runs, it goes to that step at once, and any
/// wait is called off. True when it did.
bool qu_go_to(Game& game, const Script& script, double step);

/// The next step runs `ticks` + 1 ticks from now.
void qu_wait(obj_controller& quest, int ticks);
/// True on a confirm, unless the line was still typing: then that press only completes it.
bool qu_trigger(obj_controller& quest);

/// Turns every member of a family: 1 right, -1 left.
void qu_face(Game& game, Kind family, double x_scale);
/// Holds the dialogue box without showing it, which keeps the pause menu shut.
void qu_set_dialogmode(Game& game);
void qu_force_dialogmode(Game& game);
/// A quest's label in the level editor; empty for most.
std::string_view qu_descriptions(std::string_view name);

extern const Script qu_blank;
