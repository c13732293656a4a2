/*
 * Runs a gun bin through a fixed cycle of states: closed, opening, shooting, closing, and closed
 * again. Each state function runs its animation and hands over when that ends, leaving
 * `state_timer` set for a state that has to wait. Armour is a matter of which `stun_state` is in
 * place, and it is swapped partway through the lid animations. Shots are separate objects that fly
 * level until they meet a solid wall or leave the camera's range.
 */
#include "enemies/trashcan.h"

#include <algorithm>

#include "core/camera.h"
#include "core/effects.h"
#include "core/screen_effects.h"
#include "enemies/behaviour.h"
#include "sounds/enemies/trashcan.h"
#include "sprites/enemies/trashcan.h"
#include "world/movement.h"
#include "world/stations/elevator.h"

namespace {

constexpr double pose_speed = 0.2;
constexpr int hidden_time = 90;
constexpr int hidden_time_on_ride = 27;  // The elevator passes too quickly for a full wait.
constexpr int open_time = 30;
constexpr int lid_frame = 3;  // Of opening and of closing: where the armour goes and comes.
constexpr double opening_earshot = 5;
constexpr Vec2 base{0, 13};

constexpr int firing_frame = 2;
constexpr int shots_per_burst = 3;
constexpr Vec2 muzzle{6, 6};
constexpr double bullet_speed = 3;
constexpr int impact_shake = 6;
constexpr Vec2 impact_offset{0, 8};

/// Flies level, through the player and through shots.
struct obj_trashcan_bullet : obj_enemy {
    // Signed: `fire` makes it 3 or -3 according to the way the bin faces.
    double hspd = 0;

    void tick() override;
};

void trashcan_state_closed(obj_trashcan& can);

void trashcan_state_begin_close(obj_trashcan& can) {
    // The lid first stays up for `open_time`. The sound plays on the tick the timer runs out, and
    // the closing animation begins on the next.
    if (can.state_timer > 0) {
        if (--can.state_timer == 0 && can.in_view(awake_margin)) {
            can.game().play_sound(snd_trashcan_close, 5);
        }
        return;
    }

    can.play(spr_trashcan_close, pose_speed);
    // Closing restores the armour on reaching the lid frame, while opening drops it only past that
    // frame.
    if (can.iindex >= lid_frame) can.stun_state = enemy_state_stun_invul;
    if (!animation_ending(can)) return;
    can.show(spr_trashcan_open, 0);
    can.state_timer = hidden_time;
    can.state = trashcan_state_closed;
}

void fire(obj_trashcan& can) {
    const int facing = sign(can.x_scale);
    // The muzzle offset is mirrored along with the speed: facing left, the shot starts 6 to the
    // left and flies at -3.
    can.spawn<obj_trashcan_bullet>({muzzle.x * facing, muzzle.y}).hspd = bullet_speed * facing;
    ++can.shots_fired;
}

void trashcan_state_shoot(obj_trashcan& can) {
    can.play(spr_trashcan_shoot, pose_speed);
    if (can.on_frame(firing_frame)) fire(can);
    // Both must hold, so the animation repeats, firing once each time round, until the third
    // shot's animation has played out.
    if (!animation_ending(can) || can.shots_fired < shots_per_burst) return;
    can.show(spr_trashcan_close, 0);
    can.state_timer = open_time;
    can.state = trashcan_state_begin_close;
}

void trashcan_state_opening(obj_trashcan& can) {
    can.play(spr_trashcan_open, pose_speed);
    if (can.iindex > lid_frame) can.stun_state = enemy_state_stun;
    if (!animation_ending(can)) return;
    can.show(spr_trashcan_shoot, pose_speed);
    // Without this the count from the last burst would still stand, and the next would end after a
    // single shot.
    can.shots_fired = 0;
    can.state = trashcan_state_shoot;
}

void trashcan_state_closed(obj_trashcan& can) {
    // The wait is frozen while the bin is out of view, so it does not open unseen.
    if (!can.in_view(awake_margin)) return;
    can.stun_state = enemy_state_stun_invul;
    can.show(spr_trashcan_open, 0);
    if (count_down(can.state_timer)) {
        can.state = trashcan_state_opening;
        if (can.in_view(opening_earshot)) can.game().play_sound(snd_trashcan_open, 5);
    }
    if (can.game().exists<obj_demo_end_elevator_big>()) {
        // Shortens a long wait and leaves a short one alone: 90 becomes 27, but 12 stays 12.
        can.state_timer = std::min(can.state_timer, hidden_time_on_ride);
    }
}

/// On the elevator ride the bins stand behind unseen walls, and must shoot across the platform.
bool stops_bullets(const obj_wall& wall) {
    return wall.visible && !wall.is<obj_demo_end_elevator_big>();
}

void obj_trashcan_bullet::tick() {
    animate_actor();
    // Looks one step ahead, then closes the gap, so that the explosion appears at the wall and not
    // up to a step short of it.
    if (const auto* wall = touching<obj_wall>(hspd, 0); wall && stops_bullets(*wall)) {
        close_in_x(*this, hspd);
        remove();
        shake_screen(game(), impact_shake);
        spawn<obj_grenade_explosion>(impact_offset);
        return;
    }

    x += hspd;
    const auto* camera = game().first<obj_camera>();
    // The range spans all the camera can show between its limits, so a shot may fly on beyond the
    // present view. Without a camera it goes at once.
    if (!camera || x < camera->xmin || x > camera->xmax + screen_width) remove();
}

}  // namespace

void obj_trashcan::create() {
    obj_enemy::create();
    start_in(trashcan_state_closed);
    hp = 6;
    state_timer = hidden_time;
    stun_state = enemy_state_stun_invul;
    stun_sprite = spr_trashcan_stun;
    hitsound = snd_trashcan_hit;
}

void obj_trashcan::room_start() {
    // Lifts a bin placed with its base inside the floor, one pixel at a time, until the point 13
    // below its position is free of walls.
    slide_until(*this, {0, -1}, [&] { return !game().at_point<obj_wall>(position() + base); });
}

void add_trashcan(Catalogue& catalogue) {
    catalogue.object<obj_trashcan, obj_enemy>("obj_trashcan");
    catalogue.object<obj_trashcan_bullet, obj_enemy>("obj_trashcan_bullet");
}
