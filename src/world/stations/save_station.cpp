/*
 * Runs the pad that saves the game, as a chain of states in which tick makes at most one change a
 * tick. A grounded rider starts it, enough still ticks begin the charge, and the end of the charge
 * saves; two more ticks celebrate and return control, and the pad then waits to be left. Leaving
 * early goes through step_off, which readies the pad for another try. The result of the write
 * comes in outside this chain, through file_completed, and decides whether the marker shows.
 * Control is taken when the charge starts, so both finish and an aborted charge must give it back.
 */
#include "world/stations/save_station.h"

#include <cmath>

#include "core/quest.h"
#include "core/saves.h"
#include "core/screen_effects.h"
#include "hud/services.h"
#include "player/services.h"
#include "quests/services.h"
#include "sounds/world/save_station.h"
#include "sprites/world/save_station.h"
#include "world/movement.h"

namespace {

using State = obj_save_point::State;

constexpr double station_depth = -10;  // Its rings pass in front of the player.
constexpr double pad_middle = 24;
constexpr int lift_ticks = 3;
constexpr int hold_ticks = 15;
constexpr double pull_speed = 0.5;
constexpr int sound_priority = 10;

constexpr int idle_frame = 0;
constexpr int lit_frame = 1;
constexpr double charge_speed = 0.4;
constexpr double saving_speed = 0.24;

constexpr double flash_speed = 0.4;
constexpr int flash_repeats = 4;
constexpr int pleased_ticks = 60;

constexpr double marker_height = 64;
constexpr double mini_marker_height = 40;
constexpr double marker_bob = 4;
constexpr double marker_frame_time = 100;  // Milliseconds.
constexpr double marker_degree_time = 10;  // Milliseconds for each degree of the bob.

/// The hood that hangs over a big station.
struct obj_save_top : obj_wall {
    void create() override {
        obj_wall::create();
        // The hood has no animation of its own: end_step copies the station's frame, and a running
        // frame_speed would compete with that.
        frame_speed = 0;
    }

    void end_step() override {
        if (const auto* station = game().first<obj_save_point>()) iindex = station->frame;
    }
};

// ---- The player on the pad ----

obj_player* rider(const obj_save_point& station) {
    // Looks one pixel up, since a player standing on the solid pad rests against it without
    // overlapping it.
    return station.touching<obj_player>(0, -1);
}

/// A game saved here may start with the player a little inside the pad.
void lift_player_out(const obj_save_point& station) {
    if (auto* player = station.touching<obj_player>()) {
        slide_until(*player, {0, -1}, [&] { return !station.overlaps(*player); });
    }
}

void pull(const obj_save_point& station, obj_player& player) {
    player.x = approach(player.x, station.pull_point(), pull_speed);
}

void put_cat_in_suit(obj_player& player) {
    dismiss_parked_suit(player.game());
    // The sign of x_scale keeps the player facing the way the cat faced.
    player_put_in_suit(player, sign(player.x_scale));
    // The suit is taller, so its feet start in the pad.
    slide_until(player, {0, -1}, [&] {
        return !player.game().at_point<obj_wall>(Vec2(player.x, player.bounds().bottom));
    });
}

void hand_back_control(const obj_save_point& station, obj_player& player) {
    Game& game = station.game();
    // The scene in which the cat finds the suit goes on after the station has seated it.
    const auto* quest = game.first<obj_controller>();
    const bool in_suit_quest = quest && quest->state == &qu_001;
    if (!station.mini) player.vehicle = vehicle_kind::suit;

    // A big station has just set the vehicle, so this holds there whatever the player came as. At
    // a mini one it depends on the vehicle, except in qu_001, which counts as the suit.
    const bool as_suit = player.vehicle == vehicle_kind::suit || in_suit_quest;
    if (as_suit) UI_entermech(game);
    player_hand_back_control(player, as_suit);
    // Comes last, because the call above has just returned control and the scene still needs it
    // held.
    if (in_suit_quest) player_auto(game);
}

// ---- Changes of state ----

void step_off(obj_save_point& station) {
    station.state = State::init;
    // Waiting on the pad uses this timer up, so without the refill the next visit would charge too
    // soon.
    station.holdtimer = hold_ticks;
    station.iindex = idle_frame;
    station.frame_speed = 0;
    station.game().play_sound(snd_savepoint_stepoff, sound_priority);
}

void save(obj_save_point& station, obj_player& player) {
    Game& game = station.game();
    station.state = State::save;
    // Cleared before the new request, so that an earlier failure does not keep the marker up after
    // a save that works.
    station.save_failed = false;
    station.frame_speed = saving_speed;

    // The player is centred and seated before save_savefile runs, so the game is written with both
    // done.
    player.x = station.pull_point();
    if (!station.mini && player.vehicle == vehicle_kind::cat) put_cat_in_suit(player);
    save_savefile(game);
    // file_completed answers to this id alone. A later save replaces it, and a late result of the
    // earlier one is then passed over.
    station.request = game.saving.saveid;
    game.run.cur_hp = game.progress.max_hp;
}

// ---- One tick of each state ----

void await_player(obj_save_point& station) {
    const obj_player* player = rider(station);
    // Being within a pixel is not enough: a player who jumps across must land first.
    if (!player || !player->grounded) return;
    station.state = State::contact;
    station.iindex = lit_frame;
    station.game().play_sound(snd_savepoint_stepon, sound_priority);
}

void await_stillness(obj_save_point& station) {
    obj_player* player = rider(station);
    if (!player) return step_off(station);
    // A side key pauses the count without refilling it, so still ticks before and after a shuffle
    // add up.
    if (player->key_left || player->key_right) return;

    pull(station, *player);
    if (!count_down(station.holdtimer)) return;
    station.state = State::animate;
    station.game().play_sound(SavepointActivate, sound_priority);
    player_auto(station.game());
}

void charge(obj_save_point& station) {
    obj_player* player = rider(station);
    if (!player) {
        // Undoes what await_stillness did when it started the charge: the sound and the hold on
        // the player.
        station.game().audio.stop(SavepointActivate);
        player_play(station.game());
        return step_off(station);
    }

    pull(station, *player);
    station.iindex = approach(station.iindex, station.last_frame(), charge_speed);
    // Saves within one step of the last frame; the tolerance takes up the rounding of repeated 0.4
    // steps. Were the last frame 10, the count from 1 would stand at 9.4 after 21 ticks, still 0.6
    // short, and at 9.8 after 22, which saves.
    if (station.last_frame() - station.iindex <= charge_speed + platform::tolerance) {
        save(station, *player);
    }
}

void celebrate(obj_save_point& station) {
    station.state = State::savenotification;
    // The write may already have failed by this tick, so the marker is not hidden unconditionally.
    station.saved = !station.save_failed;
    station.iindex = lit_frame;
    station.frame_speed = 0;
    catmood_update(station.game(), mood::happy, pleased_ticks);
    scr_flash(station.game(), flash_speed, flash_repeats);
}

void finish(obj_save_point& station) {
    // Moves on even if there is no player; await_leaving then finds no rider and resets the pad.
    station.state = State::saved;
    if (auto* player = station.game().first<obj_player>()) hand_back_control(station, *player);
    station.game().progress.hassuit = true;
}

void await_leaving(obj_save_point& station) {
    station.saved = !station.save_failed;
    if (!rider(station)) step_off(station);
}

void draw_marker(const obj_save_point& station) {
    const double now = station.game().milliseconds();
    const double height = station.mini ? mini_marker_height : marker_height;
    // The clock drives the marker, not the ticks, and a full bob takes 3600 ms. At 900 ms the
    // angle is 90 degrees and the bob 4, so the marker of a big station hangs at y - 60.
    const double bob = marker_bob * std::sin(radians(now / marker_degree_time));
    station.graphics().sprite(spr_savespin, now / marker_frame_time,
                              {station.pull_point(), station.y - height + bob});
}

}  // namespace

void obj_save_point::create() {
    // The wall sets a depth of its own, so it must go before the lines that replace it.
    obj_wall::create();
    depth = station_depth;
    frame_speed = 0;
    shake_max = 2;
    holdtimer = hold_ticks;
    player_check_timer = lift_ticks;
}

void obj_save_point_mini::create() {
    obj_save_point::create();
    mini = true;
}

/// When its save could not be written the marker comes back, inviting another try.
void obj_save_point::file_completed(const platform::FileCompletion& completion) {
    // Until the first save request is empty and matches no id.
    if (completion.id != request || completion.result) return;
    save_failed = true;
    saved = false;
}

void obj_save_point::tick() {
    // Runs beside the states, and only in the first ticks after create.
    if (!count_down(player_check_timer)) lift_player_out(*this);

    switch (state) {
        case State::init: await_player(*this); break;
        case State::contact: await_stillness(*this); break;
        case State::animate: charge(*this); break;
        case State::save: celebrate(*this); break;
        case State::savenotification: finish(*this); break;
        case State::saved: await_leaving(*this); break;
    }
    animate_actor();
}

void obj_save_point::draw() {
    // Drawn first, so the station covers the marker where they meet.
    if (!saved) draw_marker(*this);
    draw_self_actor();
}

double obj_save_point::pull_point() const {
    // A mirrored pad reaches to the left of x: at x 100 the middle is 124 with x_scale 1 and 76
    // with -1.
    return x + pad_middle * x_scale;
}

void obj_save_point::mark_saved() {
    state = State::saved;
    saved = true;
    iindex = lit_frame;
}

void add_save_station(Catalogue& catalogue) {
    catalogue.object<obj_save_point, obj_wall>("obj_save_point");
    catalogue.object<obj_save_point_mini, obj_save_point>("obj_save_point_mini");
    catalogue.object<obj_save_top, obj_wall>("obj_save_top");
}
