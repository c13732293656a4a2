// A wind-up fish that patrols, and dashes at a player who crosses its line.

#include "sounds/enemies/robofish.h"

#include "core/effects.h"
#include "enemies/water_enemy.h"
#include "sounds/common.h"
#include "sounds/enemies/machines.h"
#include "sprites/enemies/robofish.h"
#include "world/movement.h"

namespace {

constexpr double swim_speed = 0.5;
constexpr double bob_speed = 0.5;
constexpr int bob_step = 2;       // Degrees a tick.
constexpr int breath_every = 24;  // Degrees of the bob.
constexpr Vec2 gills{2, -4};
constexpr double tail_length = 8;
constexpr double sight = 160;
constexpr double charge_acc = 0.1;
constexpr double charge_max = 5;
constexpr Flop flop{snd_robofish_flop};

// Patrols in the swim state, pauses in alert on seeing the player, then dashes until a wall stops
// it. A wall ahead sends it through a turnaround back to swimming. Out of the water it flops or
// tumbles until it splashes back in.
struct obj_robofish : obj_water_enemy {
    int phase = 0;  ///< Of its bob and its bubbles.
    double charge_spd = 0;
    Voice chargesound;

    void create() override;
    void room_start() override;
    void on_remove() override;
};

void robofish_state_swim(obj_robofish& fish);

void robofish_state_outofwater(obj_robofish& fish) {
    if (fish.on_ground()) {
        flop_about(fish, flop);
    } else {
        tumble(fish);
    }
    if (splash_back_in(fish)) fish.state = robofish_state_swim;
}

void robofish_state_turnaround(obj_robofish& fish) {
    if (animation_ending(fish)) {
        fish.state = robofish_state_swim;
    } else {
        fish.animate_actor();
    }
}

// Both ways out of a dash come through here, so the dash sound is stopped whichever way it ends.
void end_charge(obj_robofish& fish, Routine next) {
    fish.state = next;
    process_play_swim_sound(fish.game());
    fish.game().audio.stop(fish.chargesound);
}

/// Heeds neither the player nor the water: only a wall ends it.
void robofish_state_charge(obj_robofish& fish) {
    fish.play(spr_robofish_dash, 0.4);
    // Gains 0.1 a tick from the zero set in the alert state, so full speed takes 50 ticks.
    fish.charge_spd = approach(fish.charge_spd, charge_max, charge_acc);
    fish.hspd = fish.charge_spd * fish.facing();
    fish.vspd = 0;
    // Leaves a bubble on every second tick. The steps of one are what can make the phase odd.
    if (++fish.phase % 2 == 0) {
        fish.spawn<obj_water_bubble_catbreath>({-tail_length * fish.facing(), 0});
    }

    if (close_in_x(fish, fish.hspd)) {
        fish.show(spr_robofish_turnaround, 0.4);
        fish.turn();
        // Comes after the turn, so it points away from the wall.
        fish.hspd = fish.facing();
        end_charge(fish, robofish_state_turnaround);
        return;
    }
    fish.x += fish.hspd;
    // The step above sets x directly, so the place reached is tested afterwards. If it is blocked,
    // the swim state takes over with its own wall handling.
    if (fish.blocked()) end_charge(fish, robofish_state_swim);
}

void robofish_state_alert(obj_robofish& fish) {
    fish.play(spr_robofish_alert, 0.2);
    if (!animation_ending(fish)) return;
    fish.state = robofish_state_charge;
    fish.charge_spd = 0;
    fish.game().play_sound(snd_robofish_dash, 100);
    // Kept so that end_charge or on_remove can stop it.
    fish.chargesound = fish.game().play_sound(snd_robofish_dashing, 100);
}

void take_notice(obj_robofish& fish) {
    fish.state = robofish_state_alert;
    fish.hspd = fish.vspd = fish.iindex = 0;
    process_play_swim_sound(fish.game());
    fish.game().play_sound(DrillerAlerted, 5);
}

void leave_water(obj_robofish& fish) {
    fish.state = robofish_state_outofwater;
    fish.show(spr_robofish_out_of_water, gasping_speed);
    // The absolute value makes this a downward speed even when the bob was carrying the fish up:
    // -0.5 becomes 1.
    fish.vspd = 2 * std::abs(fish.vspd);
    fish.game().play_sound(Splash, 5);
}

void robofish_state_swim(obj_robofish& fish) {
    fish.play(spr_robofish_swim, 0.2);
    fish.phase += bob_step;
    // A dash can leave the phase odd.
    if (fish.phase % breath_every < bob_step) {
        // With an odd phase the steps run 23, 25, and 25 % 24 is 1, which a test for zero would
        // miss. Odd or even, a bubble comes every 12 ticks.
        fish.spawn<obj_water_bubble_catbreath>({gills.x * fish.facing(), gills.y});
    }
    fish.hspd = swim_speed * fish.facing();
    // A full bob lasts 180 ticks. From phase 0 the fish sinks for 90 of them, by about 29 pixels,
    // and then rises as far.
    fish.vspd = bob_speed * std::sin(platform::radians(fish.phase));
    // Noticing the player zeroes both speeds, so the move below goes nowhere in that tick.
    if (sees_player_ahead(fish, sight)) take_notice(fish);

    if (fish.move_and_stop()) {
        process_play_swim_sound(fish.game());
        fish.turn();
    }
    // Tested last, so leaving the water overrides an alert begun in the same tick.
    if (!fish.touches_water()) leave_water(fish);
}

void obj_robofish::create() {
    obj_enemy::create();
    start_in(robofish_state_swim);
    stun_sprite = spr_robofish_stun;
    hitsound = snd_robofish_hit;
    hspd = 1;
}

void obj_robofish::room_start() {
    if (touches_water()) return;
    // Without this, a fish placed on dry land would spend its first tick swimming and leave the
    // water with a splash.
    init_state = robofish_state_outofwater;
    show(spr_robofish_out_of_water, gasping_speed);
}

void obj_robofish::on_remove() {
    obj_enemy::on_remove();
    // A fish removed in mid-dash doesn't pass through end_charge, so its sound is stopped here.
    game().audio.stop(chargesound);
}

}  // namespace

void add_robofish(Catalogue& catalogue) {
    catalogue.object<obj_robofish, obj_water_enemy>("obj_robofish");
}
