/*
 * Runs the lifts that carry the player from one screen to another. Placing a lift decides its
 * first state: a player found in the shaft is caught and brought to the station, and otherwise the
 * lift waits. A waiting lift that is running takes a rider who stands still on its deck, then
 * moves until the rider meets the switch strip, which changes the screen. The lift there catches
 * the rider in turn, lands, saves, and waits for the deck to clear. The floor plate toggles
 * running throughout, and enterOnly chooses the direction at each step.
 */
#include "world/stations/elevator.h"

#include <utility>

#include <cmath>

#include "core/camera.h"
#include "core/saves.h"
#include "core/screen_effects.h"
#include "core/sustained_sounds.h"
#include "player/services.h"
#include "sounds/world/elevator.h"
#include "sprites/world/elevator.h"
#include "world/map/map_manager.h"
#include "world/services.h"
#include "world/stations/consoles.h"

namespace {

using Lift = obj_demo_end_elevator;
using State = Lift::State;

/// Where on the deck a rider has to stand.
struct Deck {
    double middle;
    double reach;
};

constexpr Deck plain_deck{32, 24};
constexpr Deck big_deck{112, 100};
constexpr double lift_depth = 6;
constexpr double big_lift_depth = 15;
constexpr double gear_speed = 0.4;
constexpr double standing_still = 1;
constexpr int reset_timer_max = 30;
constexpr double strips_out_of_reach = 1000;
constexpr int switch_shake = 5;
constexpr int landing_shake = 20;
constexpr int sound_priority = 5;

bool is_big(const Lift& lift) {
    return lift.is<obj_demo_end_elevator_big>();
}

Side exit_side(const Lift& lift) {
    return lift.enterOnly ? Side::up : Side::down;
}

bool carries(const Lift& lift, const obj_player& player) {
    // The car is tested one pixel higher, because a rider who stands on the deck touches it
    // without overlapping it.
    return lift.overlaps(player, 0, -1);
}

// ---- The motor and the camera ----

void start_hum(Game& game) {
    loop_unless_playing(game, Elevator, sound_priority);
}

void obey_button(Lift& lift) {
    Game& game = lift.game();
    // The main console holds back only a plain lift; the big one obeys the plate regardless.
    if (!button_pressed(game) || (!is_big(lift) && main_console_bars_the_way(game))) return;

    lift.running = !lift.running;
    shake_screen(game, switch_shake);
    if (lift.running) {
        start_hum(game);
    } else {
        game.audio.stop(Elevator);
    }
}

/// Coming down to land, a rider caught half over a ledge beside the shaft comes to rest on the
/// ledge instead of being pressed into it, and the car lands alone. A car that departs downward
/// always takes the rider it boarded on its deck: left behind, the rider would wait for a ride that
/// never ends.
bool barred(const Lift& lift, const obj_player& rider, Side side) {
    return lift.enterOnly && side == Side::down && rider.blocked(0, 1);
}

/// One pixel of a ride. Null for a rider who is left to itself.
void travel(Lift& lift, obj_player* rider, Side side) {
    // The car moves before the rider. It is a wall itself, so on the way down the deck has to be
    // out of the way before barred() asks what blocks the rider below.
    lift.move_by(toward(side));
    if (rider && !barred(lift, *rider, side)) rider->move_by(toward(side));
    if (is_big(lift)) {
        // The big lift's rider may be walking about or off the deck, so the camera is centred on
        // the lift.
        process_try_center_camera_targeted(lift.game(), lift);
    } else {
        process_try_center_camera(lift.game());
    }
}

// ---- Arriving ----

/// The end of a screen change, or of a scene, hands control back in the middle of a ride.
void keep_holding(obj_player& rider) {
    if (!player_is_held(rider)) player_seat_rider(rider);
}

void keep_under_ceiling(obj_player& player) {
    const auto* camera = player.game().first<obj_camera>();
    if (camera && player.y < camera->ymin) player.y = camera->ymin;
}

/// A top station lifts its rider to where it stands now, which needs room for the rider above it.
bool has_headroom(const Lift& lift, const obj_player& player) {
    // The offset is the one that would put the rider's feet just above the deck. With the deck top
    // at 100 and the rider's bottom at 130 it is -31, which brings the bottom to 99.
    return lift.enterOnly || !player.blocked(0, lift.bounds().top - 1 - player.bounds().bottom);
}

bool comes_through_shaft(const Lift& lift, const obj_player& player) {
    const bool beyond = lift.enterOnly ? player.y < lift.y : player.y > lift.bounds().top;
    // The car is tested at the player's own height, so only a player in line with the shaft
    // counts.
    return beyond && lift.overlaps(player, 0, player.y - lift.y) && has_headroom(lift, player);
}

void catch_rider(Lift& lift, obj_player& rider) {
    // Were the ceiling to push the rider down only after this, it would be into the deck.
    if (lift.enterOnly) keep_under_ceiling(rider);
    // The car jumps to the rider, wherever that is. A rider whose bottom is at 49 and a deck top
    // at 100 give -50, so the deck ends at 50, directly under the feet.
    lift.y += rider.bounds().bottom + 1 - lift.bounds().top;
    rider.vspd = 0;
    player_seat_rider(rider);

    lift.running = true;
    lift.state = lift.enterOnly ? State::catching : State::arriving;
    if (lift.enterOnly) let_camera_follow(lift.game(), false);
    start_hum(lift.game());
}

void take_position(Lift& lift) {
    auto* player = lift.game().first<obj_player>();
    lift.ceiling_exit = !lift.enterOnly;
    if (player && comes_through_shaft(lift, *player)) {
        catch_rider(lift, *player);
    } else if (lift.enterOnly) {
        rise_out_of_wall(lift);
        // Starting as landed and not as resting means that the deck has to be clear for a while
        // before a ride can begin.
        lift.state = State::landed;
        lift.game().audio.stop(Elevator);
    } else {
        lift.state = State::resting;
    }
}

void land(Lift& lift) {
    Game& game = lift.game();
    lift.state = State::landed;
    // The next ride needs another press of the plate.
    lift.running = false;
    lift.iindex = 0;
    player_auto_end(game);
    let_camera_follow(game, true);
    game.audio.stop(Elevator);
    game.play_sound(snd_stop_elevator, sound_priority);
    shake_screen(game, landing_shake);
    save_savefile(game);
}

bool at_bottom(const Lift& lift) {
    const auto* camera = lift.game().first<obj_camera>();
    return lift.on_ground() ||
           (camera && lift.bounds().bottom + 1 >= camera->ymax + view_margin + screen_height);
}

void arrive(Lift& lift, obj_player& rider) {
    // A top station left its start position to catch the rider from below, so its ride ends once
    // it is back at that height. A bottom station goes down until it meets the ground or the limit
    // below the camera's area.
    if (lift.enterOnly ? at_bottom(lift) : lift.y <= lift.start_position().y) return land(lift);

    if (lift.enterOnly && is_big(lift)) {
        // The rider is not held on this descent, and comes along only while standing on the deck.
        travel(lift, carries(lift, rider) ? &rider : nullptr, Side::down);
    } else {
        keep_holding(rider);
        travel(lift, &rider, lift.enterOnly ? Side::down : Side::up);
    }
}

void await_stepping_off(Lift& lift, const obj_player& player) {
    if (carries(lift, player)) {
        // Each tick on the deck restarts the count, so the lift rests only after 30 ticks in a row
        // without the player on it.
        lift.reset_timer = reset_timer_max;
    } else if (--lift.reset_timer <= 0) {
        lift.state = State::resting;
    }
}

// ---- Departing ----

bool may_ride(const Lift& lift, const obj_player& player) {
    const Game& game = lift.game();
    const Deck& deck = is_big(lift) ? big_deck : plain_deck;
    const bool cats_ride =
        game.run.elevator_maptarget == maps::flues || current_map(game) == maps::flues;
    // With the lift at x 100, a plain deck takes a player between 108 and 156 and a big one
    // between 112 and 312, the ends excluded.
    return lift.running && carries(lift, player) &&
           (player.vehicle == vehicle_kind::suit || cats_ride) &&
           std::abs(player.x - (lift.x + deck.middle)) < deck.reach &&
           std::abs(player.hspd) < standing_still;
}

obj_switch_room* strip_on(const Game& game, Side side) {
    for (auto& strip : game.all<obj_switch_room>()) {
        if (strip.dir == side) return &strip;
    }
    return nullptr;
}

void await_rider(Lift& lift, const obj_player& player) {
    if (!may_ride(lift, player)) return;
    // With no strip to leave by, or no room beyond it, the ride would never end.
    obj_switch_room* strip = strip_on(lift.game(), exit_side(lift));
    if (!strip || !room_exists_in(lift.game(), lift.targetMap, lift.targetRoom)) return;

    // This undoes the shift that room_start() gave a bottom station's ceiling strip, so that the
    // ride can reach it.
    strip->move_to(strip->start_position());
    strip->target_map = lift.targetMap;
    strip->target_room_override = lift.targetRoom;
    // Otherwise tick() would keep pushing the rider back under the ceiling on the way up.
    lift.ceiling_exit = true;
    lift.state = State::starting;
    player_auto(lift.game());
}

void depart(Lift& lift, obj_player& rider) {
    travel(lift, &rider, exit_side(lift));
    if (auto* strip = rider.touching<obj_switch_room>()) {
        // The rider is still under the player_auto() of await_rider(), so the strip has to be told
        // to accept that before it is touched.
        strip->allow_player_auto = true;
        strip->touch();
    }
}

void make_elevator_enter_only(Lift& lift) {
    // This has to be set before room_start(), which chooses the lift's place and first state by
    // it.
    lift.enterOnly = true;
}

}  // namespace

void obj_demo_end_elevator::create() {
    obj_wall::create();
    depth = lift_depth;
    frame_speed = gear_speed;
    extends_past_edge = false;
    shake_max = 2;
    reset_timer = reset_timer_max;
    // The targets are copied, so a later change to those of the run does not redirect this lift.
    targetMap = game().run.elevator_maptarget;
    targetRoom = game().run.elevator_roomtarget;
}

void obj_demo_end_elevator::room_start() {
    auto* ceiling = strip_on(game(), Side::up);
    // Measuring from the start position keeps a repeated call from moving the strip further.
    if (enterOnly && ceiling) ceiling->y = ceiling->start_position().y - strips_out_of_reach;
    take_position(*this);
}

void obj_demo_end_elevator::tick() {
    obey_button(*this);
    if (running) animate_actor();

    auto* player = game().first<obj_player>();
    if (!player) return;
    if (!ceiling_exit) keep_under_ceiling(*player);

    switch (state) {
        // This places a lift that ticks without having been through room_start().
        case State::unplaced: take_position(*this); break;
        case State::resting: await_rider(*this, *player); break;
        case State::starting:
        case State::catching:
            state = state == State::starting ? State::departing : State::arriving;
            start_hum(game());
            break;
        case State::departing: depart(*this, *player); break;
        case State::arriving: arrive(*this, *player); break;
        case State::landed: await_stepping_off(*this, *player); break;
    }
}

void obj_demo_end_elevator::on_remove() {
    game().audio.stop(Elevator);
}

void obj_demo_end_elevator_big::create() {
    obj_demo_end_elevator::create();
    depth = big_lift_depth;
}

void obj_demo_end_elevator_big::room_start() {
    // This comes before the base version, which looks for the same strip. With no ceiling strip to
    // leave by, await_rider() never starts a ride from a bottom station.
    if (auto* ceiling = strip_on(game(), Side::up)) ceiling->remove();
    obj_demo_end_elevator::room_start();
}

void obj_demo_end_elevator_big::on_remove() {
    obj_demo_end_elevator::on_remove();
    // catch_rider() can stop the camera from following and land() lets it go again; a lift removed
    // between the two would leave it fixed.
    let_camera_follow(game(), true);
}

bool elevator_keeps_in_suit(const GameObject& player) {
    return player.touching<Lift>(0, 1) || player.game().exists<obj_demo_end_elevator_big>();
}

void add_elevator(Catalogue& catalogue) {
    catalogue.object<Lift, obj_wall>("obj_demo_end_elevator");
    catalogue.object<obj_demo_end_elevator_big, Lift>("obj_demo_end_elevator_big");
    catalogue.method("make_elevator_enter_only", make_elevator_enter_only);
}
