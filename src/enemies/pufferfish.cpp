// Swims in slow circles, and now and then swells up hard and fires a ring of spikes.

#include "sounds/enemies/pufferfish.h"

#include "enemies/services.h"
#include "enemies/water_enemy.h"
#include "sprites/enemies/pufferfish.h"

namespace {

constexpr double spd = 0.5;
constexpr double steering = 0.02;
constexpr double wall_kick = 2;
constexpr double fin_speed = 0.2;

constexpr int first_puff = 120;
constexpr int between_puffs = 360;
constexpr int puff_after_air = 240;
constexpr double ring_radius = 24;

constexpr double gravity = 0.2;
constexpr int falling_frame = 2;
constexpr Flop flop{snd_pufferfish_flop, 0.1, 0.1};

// Swims until puff_timer runs out, swells, fires and swims again. Leaving the water breaks into
// this from the swim state, and splashing back in returns to it.
struct obj_pufferfish : obj_water_enemy {
    double dir = 1;
    int puff_timer = first_puff;

    void create() override;
    void room_start() override;
};

void pufferfish_state_swim(obj_pufferfish& fish);

/// It carries on through a stun, which ends early when it turns to something else.
void enemy_state_stun_pufferfish(obj_pufferfish& fish) {
    if (enemy_tick_stun_timer(fish)) return enemy_end_stun(fish);

    // Runs the interrupted routine from inside the stun, so a hit doesn't stop the fish from
    // circling or counting down to its next puff.
    fish.previous_state(fish);
    if (fish.state == enemy_state_stun_pufferfish) return;
    // The routine has chosen a new state, such as the puff. It is stored as the one to go back to
    // before the stun ends, or ending the stun would bring back the old state and lose the change.
    fish.previous_state = fish.state;
    enemy_end_stun(fish);
}

void pufferfish_state_outofwater(obj_pufferfish& fish) {
    fish.sprite = spr_pufferfish_outofwater;
    if (fish.fall(gravity)) {
        fish.hspd = 0;
        flop_about(fish, flop);
    } else {
        // In the air one frame is held still. The flop on the ground takes over the pose once it
        // lands.
        fish.iindex = falling_frame;
        fish.frame_speed = 0;
        fish.move_and_stop();
    }
    if (splash_back_in(fish)) {
        fish.state = pufferfish_state_swim;
        fish.puff_timer = puff_after_air;
    }
}

void pufferfish_state_puff(obj_pufferfish& fish) {
    if (!fish.play(spr_pufferfish_puff, fin_speed)) return;
    fish.state = pufferfish_state_swim;
    // Takes off the armour that puff_up put on, so the fish can be hurt again from the moment the
    // spikes leave.
    fish.stun_state = enemy_state_stun_pufferfish;
    // The circle starts again from rest and needs up to 25 ticks at 0.02 to regain its speed.
    fish.hspd = fish.vspd = 0;
    fish.game().play_sound(snd_pufferfish_shoot, 100);
    fire_spike_ring(fish, ring_radius);
}

void puff_up(obj_pufferfish& fish) {
    fish.state = pufferfish_state_puff;
    fish.stun_state = enemy_state_stun_invul;
    fish.puff_timer = between_puffs;
    fish.iindex = 0;
    fish.game().play_sound(snd_pufferfish_puffup, 100);
}

void circle(obj_pufferfish& fish) {
    // One degree a tick makes a lap of 360 ticks. At 0.5 pixels a tick that is a circle of about
    // 29 pixels radius, and the wanted velocity shifts by less than 0.01 a tick, which steering at
    // 0.02 can follow.
    fish.dir = wrap(fish.dir + 1, 0, 360);
    const Vec2 wanted = along(fish.dir, spd);
    fish.hspd = approach(fish.hspd, wanted.x, steering);
    fish.vspd = approach(fish.vspd, wanted.y, steering);
    if (move_or_bounce_x(fish, fish.hspd, wall_kick)) process_play_swim_sound(fish.game());
    if (move_or_bounce_y(fish, fish.vspd, wall_kick)) process_play_swim_sound(fish.game());
    fish.face(fish.hspd);
}

void pufferfish_state_swim(obj_pufferfish& fish) {
    // Out of view the fish is frozen, its puff timer included.
    if (!fish.in_view(awake_margin)) return;
    fish.play(spr_pufferfish_swim, fin_speed);
    circle(fish);
    if (count_down(fish.puff_timer)) puff_up(fish);

    if (!fish.touches_water()) {
        splash_at_surface(fish, 1);
        fish.state = pufferfish_state_outofwater;
        // A puff that began in this same tick would leave it armoured for good.
        fish.stun_state = enemy_state_stun_pufferfish;
        fish.puff_timer = puff_after_air;
    }
}

void obj_pufferfish::create() {
    obj_enemy::create();
    start_in(pufferfish_state_swim);
    stun_state = enemy_state_stun_pufferfish;
    hp = 8;
    stun_sprite = spr_pufferfish_stun;
    gibs_sprite = spr_pufferfish_gibs;
    hitsound = snd_pufferfish_hit;
    frame_speed = fin_speed;
}

void obj_pufferfish::room_start() {
    if (touches_water()) return;
    // Left in the swim state, a fish placed on dry land would hang in the air until it came into
    // view, and then make a splash with no water there.
    init_state = pufferfish_state_outofwater;
    puff_timer = puff_after_air;
}

}  // namespace

void add_pufferfish(Catalogue& catalogue) {
    catalogue.object<obj_pufferfish, obj_water_enemy>("obj_pufferfish");
}
