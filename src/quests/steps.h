#pragma once

// The steps that most scripts are made of. A table row is a step's number and one of these, or a
// small named function that takes the driver:
//
//     {4, opening(511, cat(0)).wait(5)},
//     {5, say(16, gary(1)).nervous().shake(20)},
//     {6, finish().with_music().with_save()},

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "core/quest.h"
#include "hud/dialog_box.h"
#include "player/player.h"

/// A quest runs only while there is a player.
obj_player& player_of(const obj_controller& quest);

// ---- Who speaks, and with which expression ----

struct Speaker {
    enum class Role { plain, guide, noise };

    Portrait portrait;
    Role role = Role::plain;

    Portrait resolve(Game& game) const;
};

Speaker cat(int frame);
Speaker gary(int frame);
Speaker mouse(int frame);
Speaker bigpc(int frame);
Speaker rebba(int frame);
Speaker hotboy(int frame);
Speaker hotboy2(int frame);
/// The kennel's log, which the hound recorded.
Speaker log1(int frame);
/// The console's broken screens: noise in place of a face.
Speaker glitch();
Speaker glitch2();
/// Whoever is on the radio: the pilot, or the console once his signal is lost.
Speaker guide(int frame);
/// One of the portrait's first four frames, at random.
Speaker noise(SpriteId portrait);

// ---- Talk ----

/// A line of the text table, or a fixed text.
using Line = std::variant<int, std::string_view>;

/// A step that shows a line, then waits a tick.
class Talk {
public:
    Talk(Line line, Speaker speaker, bool needs_confirm)
        : line_(line), speaker_(speaker), needs_confirm_(needs_confirm) {}

    Talk& wavy();
    Talk& nervous();
    /// Waits this long instead.
    Talk& wait(int ticks);
    /// Goes to a step instead of waiting.
    Talk& go_to(double step);

    /// Runs on every tick of the step, before the confirm is read.
    Talk& meanwhile(Script::Action action);
    /// Reads the confirm only once this holds, so that a press made too early is not taken.
    Talk& once(std::function<bool(const obj_controller&)> condition);
    /// Runs just before the line is shown.
    Talk& first(Script::Action action);
    /// Runs just after.
    Talk& then(Script::Action action);

    /// The line's bracket group shows this button, and so do later lines' until it is forgotten.
    Talk& prompt(controller_button button);
    Talk& shake(int frames);
    Talk& flash(double speed, int repeats);
    /// A low chord, for a shock.
    Talk& stab();
    /// The same chord at the pitch it was recorded at.
    Talk& plain_stab();

    void operator()(obj_controller& quest) const;

private:
    Line line_;
    Speaker speaker_;
    bool needs_confirm_;
    DialogStyle style_ = DialogStyle::normal;
    int wait_ = 1;
    std::optional<double> next_step_;
    std::vector<Script::Action> meanwhile_, first_, then_;
    std::function<bool(const obj_controller&)> condition_;
};

/// Shows its line on a confirm.
Talk say(Line line, Speaker speaker);
/// Shows its line at once.
Talk opening(Line line, Speaker speaker);

// ---- Combining ----

/// Runs them all, in the same tick.
Script::Action in_turn(std::vector<Script::Action> actions);
/// Chooses anew on every tick. A story flag serves as the test: `&Progress::lava_cooled`.
Script::Action either(std::function<bool(const Progress&)> test, Script::Action if_so,
                      Script::Action otherwise);

// ---- Waiting ----

/// Only waits.
Script::Action wait_step(int ticks);
/// Does nothing until the player confirms.
Script::Action on_confirm(Script::Action action);

/// On a confirm, closes the box and gives control back, then waits. The quest goes on.
Script::Action let_player_roam(int ticks);
/// Does nothing until the player stands on the ground.
Script::Action once_grounded(Script::Action action);
/// Lets the player walk in from the left until it passes an x, then takes control and waits a tick.
Script::Action take_control_past(double x);

// ---- The end ----

/// A step that gives control back and ends the quest, on a confirm.
class Finish {
public:
    /// Without waiting for a confirm.
    Finish& at_once();
    /// Brings the music back to full.
    Finish& with_music();
    Finish& with_room_state(RoomState state);
    Finish& with_save();
    /// Counts a story beat.
    Finish& with_story_beat();
    /// Music at full, and the area's theme back over that time.
    Finish& with_area_theme(double milliseconds);
    /// These all run in the order in which they are written.
    Finish& then(Script::Action action);

    void operator()(obj_controller& quest) const;

private:
    bool needs_confirm_ = true;
    std::vector<Script::Action> then_;
};

inline Finish finish() {
    return {};
}

/// For a room's scene that ducked the music and is not to play again.
inline Finish finish_room_event() {
    return finish().with_music().with_room_state(RoomState::visited);
}

// ---- After a boss ----

/// What every outro does once the fight's lines are said: records the win and saves, with the
/// respawn point at x 152 of the screen (the arena keeps that column free), then closes the box
/// and waits. On a confirm, unless told otherwise.
class FightWon {
public:
    FightWon& at_once();
    /// The suit back to full hit points first.
    FightWon& healed();
    FightWon& with_room_state(RoomState state);
    /// Counts a story beat before the save, so that the saved game holds it.
    FightWon& with_story_beat();
    /// Runs before the save, in the order written.
    FightWon& first(Script::Action action);
    /// Runs after the save, in the order written: what is left of the boss goes here.
    FightWon& then(Script::Action action);
    FightWon& wait(int ticks);
    void operator()(obj_controller& quest) const;

private:
    bool needs_confirm_ = true;
    bool heals_ = false;
    std::optional<RoomState> room_state_;
    int wait_ = 1;
    std::vector<Script::Action> first_, then_;
};

inline FightWon fight_won() {
    return {};
}

/// Waits until the lock doors have opened, then acts.
Script::Action once_doors_open(Script::Action action);

/// The last step of an outro whose opening doors give control back: the quest ends, and the story
/// moves on a beat.
void leave_to_the_doors(obj_controller& quest);

// ---- Small actions ----

/// The music's usual level under a talk.
inline constexpr double talk_duck = 0.7;

/// Also lets go of every key that the script was holding for the player.
void take_control(obj_controller& quest);
/// Lets later lines' bracket groups show the moves that they name, after a line with a chosen
/// button.
void forget_prompt(obj_controller& quest);
/// Takes control and holds the box, unseen, so that the pause menu stays shut.
void hold_scene(obj_controller& quest);
void count_story_beat(obj_controller& quest);
Script::Action set_flag(bool Progress::* flag);
/// Noise in place of the speaker's portrait, for a step that calls it every tick.
Script::Action flicker(SpriteId portrait);
/// Lets go of the press only: left set, it would count as a new press on every tick.
void release_jump(obj_controller& quest);
void face_left(obj_controller& quest);
void play_stab(obj_controller& quest);
/// A steady tremor, for a step that calls it every tick.
void keep_shaking(obj_controller& quest, int frames);
