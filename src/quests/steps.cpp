/*
 * Builds the steps of the quest tables as callable objects. Talk, Finish and FightWon collect
 * settings and actions while a table is written, and their call operators later carry them out
 * against the quest driver. A step that needs a confirm returns early until qu_trigger reports
 * one, so it can be called again and again. A step moves on through qu_wait or a write to
 * state_step, or ends the quest through qu_reset; helpers that do none of these leave that to the
 * action they wrap.
 */
#include "quests/steps.h"

#include <utility>

#include "core/music.h"
#include "core/saves.h"
#include "core/screen_effects.h"
#include "hud/services.h"
#include "player/services.h"
#include "sounds/common.h"
#include "sprites/portraits.h"
#include "world/doors/lock_door.h"
#include "world/services.h"

namespace {

constexpr int noise_frames = 4;

void run_all(const std::vector<Script::Action>& actions, obj_controller& quest) {
    for (const auto& action : actions) action(quest);
}

}  // namespace

obj_player& player_of(const obj_controller& quest) {
    return *quest.game().first<obj_player>();
}

Portrait Speaker::resolve(Game& game) const {
    // The frame, 0 to 3, is drawn at each resolve. A Talk resolves once and keeps its frame for
    // the line, while flicker resolves on every call and so keeps changing.
    if (role == Role::noise) return {portrait.sprite, game.random.whole(0, noise_frames - 1)};
    // Tested when the line is shown, not when the table is built, so one row serves before and
    // after the flag is set. The frame number carries over, so it must suit both portraits.
    if (role == Role::guide && game.progress.decoder_discovered) {
        return {portrait_bigpc, portrait.frame};
    }
    return portrait;
}

Speaker cat(int frame) {
    return {{portrait_cat, frame}};
}

Speaker gary(int frame) {
    return {{portrait_gary, frame}};
}

Speaker mouse(int frame) {
    return {{portrait_mouse, frame}};
}

Speaker bigpc(int frame) {
    return {{portrait_bigpc, frame}};
}

Speaker rebba(int frame) {
    return {{portrait_rebba, frame}};
}

Speaker hotboy(int frame) {
    return {{portrait_hotboy, frame}};
}

Speaker hotboy2(int frame) {
    return {{portrait_hotboy2, frame}};
}

Speaker log1(int frame) {
    return {{portrait_log1, frame}};
}

Speaker glitch() {
    return noise(portrait_glitch);
}

Speaker glitch2() {
    return noise(portrait_glitch2);
}

Speaker guide(int frame) {
    return {{portrait_gary, frame}, Speaker::Role::guide};
}

Speaker noise(SpriteId portrait) {
    return {{portrait}, Speaker::Role::noise};
}

Talk& Talk::wavy() {
    style_ = DialogStyle::wavy;
    return *this;
}

Talk& Talk::nervous() {
    style_ = DialogStyle::nervous;
    return *this;
}

Talk& Talk::wait(int ticks) {
    wait_ = ticks;
    return *this;
}

Talk& Talk::go_to(double step) {
    next_step_ = step;
    return *this;
}

// Each call appends to its list, so a step can carry several actions and they run in the order of
// the chain.
Talk& Talk::meanwhile(Script::Action action) {
    meanwhile_.push_back(std::move(action));
    return *this;
}

Talk& Talk::first(Script::Action action) {
    first_.push_back(std::move(action));
    return *this;
}

Talk& Talk::then(Script::Action action) {
    then_.push_back(std::move(action));
    return *this;
}

Talk& Talk::prompt(controller_button button) {
    // Goes into the first list because the button has to be chosen before the line is handed to
    // the box.
    return first([=](obj_controller& quest) { choose_dialog_button(quest.game(), button); });
}

Talk& Talk::shake(int frames) {
    return then([=](obj_controller& quest) { shake_screen(quest.game(), frames); });
}

Talk& Talk::flash(double speed, int repeats) {
    return then([=](obj_controller& quest) { scr_flash(quest.game(), speed, repeats); });
}

Talk& Talk::stab() {
    return then(play_stab);
}

Talk& Talk::plain_stab() {
    return then([](obj_controller& quest) { quest.game().play_sound(bgm_boss_stab, 100); });
}

Talk& Talk::once(std::function<bool(const obj_controller&)> condition) {
    condition_ = std::move(condition);
    return *this;
}

void Talk::operator()(obj_controller& quest) const {
    // These run even when the condition or the confirm stops the step below; a looping shaft
    // relies on that while the player reads.
    run_all(meanwhile_, quest);
    // A step without a condition goes straight on to the confirm.
    if (condition_ && !condition_(quest)) return;
    if (needs_confirm_ && !qu_trigger(quest)) return;

    Game& game = quest.game();
    run_all(first_, quest);
    std::visit([&](auto line) { hud_text_set_ext(game, line, speaker_.resolve(game), style_); },
               line_);
    // The optional tells a missing target apart from step 0, which is a valid one.
    if (next_step_) {
        quest.state_step = *next_step_;
    } else {
        qu_wait(quest, wait_);
    }
    // Runs after the next step or wait is set, so an action here that writes state_step itself has
    // the last word.
    run_all(then_, quest);
}

Talk say(Line line, Speaker speaker) {
    return {line, speaker, true};
}

Talk opening(Line line, Speaker speaker) {
    return {line, speaker, false};
}

Script::Action in_turn(std::vector<Script::Action> actions) {
    // A wait set by one action does not hold back those after it; they still run in this call, and
    // a later wait or step change comes on top.
    return [actions = std::move(actions)](obj_controller& quest) { run_all(actions, quest); };
}

Script::Action either(std::function<bool(const Progress&)> test, Script::Action if_so,
                      Script::Action otherwise) {
    return [test = std::move(test), if_so = std::move(if_so), otherwise = std::move(otherwise)](
               obj_controller& quest) { (test(quest.game().progress) ? if_so : otherwise)(quest); };
}

Script::Action wait_step(int ticks) {
    return [=](obj_controller& quest) { qu_wait(quest, ticks); };
}

Script::Action on_confirm(Script::Action action) {
    return [action = std::move(action)](obj_controller& quest) {
        // Nothing here moves the quest on, so the action must do so itself or the step will take
        // further confirms.
        if (qu_trigger(quest)) action(quest);
    };
}

Script::Action let_player_roam(int ticks) {
    return on_confirm([=](obj_controller& quest) {
        player_play(quest.game());
        hud_text_reset(quest.game());
        qu_wait(quest, ticks);
    });
}

Script::Action once_grounded(Script::Action action) {
    return [action = std::move(action)](obj_controller& quest) {
        if (player_of(quest).grounded) action(quest);
    };
}

Script::Action take_control_past(double x) {
    return [=](obj_controller& quest) {
        // Checked first, so a player who leaves before reaching x ends the quest instead of being
        // seized during the change.
        if (screen_is_changing(quest.game())) {
            qu_reset(quest.game());
        } else if (player_of(quest).x > x) {
            take_control(quest);
            qu_wait(quest, 1);
        }
    };
}

Finish& Finish::at_once() {
    needs_confirm_ = false;
    return *this;
}

Finish& Finish::with_music() {
    return then([](obj_controller& quest) { music_duck(quest.game(), 1, music_return_ms); });
}

Finish& Finish::with_room_state(RoomState state) {
    return then([=](obj_controller& quest) { set_room_state(quest.game(), state); });
}

Finish& Finish::with_save() {
    return then([](obj_controller& quest) { save_savefile(quest.game()); });
}

Finish& Finish::with_story_beat() {
    return then(count_story_beat);
}

Finish& Finish::with_area_theme(double milliseconds) {
    return then([=](obj_controller& quest) {
        // The level returns in no time; the given duration applies to the theme alone.
        music_duck(quest.game(), 1, 0);
        music_return_to_theme(quest.game(), milliseconds);
    });
}

Finish& Finish::then(Script::Action action) {
    then_.push_back(std::move(action));
    return *this;
}

// The quest is already reset when the added actions run, and they run as written. A save therefore
// holds just what comes before it: with_room_state().with_save() stores the new state, while the
// reverse order saves first and changes the state afterwards.
void Finish::operator()(obj_controller& quest) const {
    if (needs_confirm_ && !qu_trigger(quest)) return;
    player_play(quest.game());
    qu_reset(quest.game());
    run_all(then_, quest);
}

FightWon& FightWon::at_once() {
    needs_confirm_ = false;
    return *this;
}

FightWon& FightWon::healed() {
    heals_ = true;
    return *this;
}

FightWon& FightWon::with_room_state(RoomState state) {
    room_state_ = state;
    return *this;
}

FightWon& FightWon::with_story_beat() {
    // Joins the list that runs before the save, so its place in the chain does not matter for the
    // saved game. In Finish the same call must be written ahead of with_save.
    return first(count_story_beat);
}

FightWon& FightWon::first(Script::Action action) {
    first_.push_back(std::move(action));
    return *this;
}

FightWon& FightWon::then(Script::Action action) {
    then_.push_back(std::move(action));
    return *this;
}

FightWon& FightWon::wait(int ticks) {
    wait_ = ticks;
    return *this;
}

// Healing, the room state and the first actions come before the save, and the then actions after
// it, so a change to progress belongs in the first group. The box closes and the wait is set last,
// which means that a wait set by one of the actions is followed by this one.
void FightWon::operator()(obj_controller& quest) const {
    if (needs_confirm_ && !qu_trigger(quest)) return;
    Game& game = quest.game();
    if (heals_) game.run.cur_hp = game.progress.max_hp;
    if (room_state_) set_room_state(game, *room_state_);
    run_all(first_, quest);
    game.saving.center_player_position = true;
    save_savefile(game);
    run_all(then_, quest);
    hud_text_reset(game);
    qu_wait(quest, wait_);
}

Script::Action once_doors_open(Script::Action action) {
    return [action = std::move(action)](obj_controller& quest) {
        // A room without such a door counts as open, so the action runs at once there.
        if (!quest.game().exists<obj_door1_U>()) action(quest);
    };
}

void leave_to_the_doors(obj_controller& quest) {
    qu_reset(quest.game());
    count_story_beat(quest);
}

void take_control(obj_controller& quest) {
    player_auto(quest.game());
}

void forget_prompt(obj_controller& quest) {
    quest.show_in_brackets({});
}

void count_story_beat(obj_controller& quest) {
    ++quest.game().progress.events_completed;
}

void hold_scene(obj_controller& quest) {
    qu_set_dialogmode(quest.game());
    take_control(quest);
}

// Taking a pointer to member lets one helper set whichever flag a table row names. The step stays
// where it is, so pair this with something that moves on.
Script::Action set_flag(bool Progress::* flag) {
    return [=](obj_controller& quest) { quest.game().progress.*flag = true; };
}

Script::Action flicker(SpriteId portrait) {
    return [=](obj_controller& quest) {
        hud_portrait_set(quest.game(), noise(portrait).resolve(quest.game()));
    };
}

void release_jump(obj_controller& quest) {
    player_of(quest).key_jump = false;
}

void face_left(obj_controller& quest) {
    player_of(quest).x_scale = -1;
}

void play_stab(obj_controller& quest) {
    quest.game().play_sound(bgm_boss_stab, 100, {0.5, 0.6});
}

void keep_shaking(obj_controller& quest, int frames) {
    // A new shake starts once the last one has gone, so calls on every tick do not pile up. While
    // one is running, the frames argument has no effect.
    if (!quest.game().exists<obj_shake>()) shake_screen(quest.game(), frames);
}
