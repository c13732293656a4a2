/*
 * Drives a patrolling machine that turns at walls and ledges, plays a warning when the player is
 * level with it, and then charges, breaking destructible walls on its way. A solid wall ends the
 * charge in a crash and a daze. Two countdowns run in tick() rather than in the states: recovery
 * ends the daze and sends it back to patrol, and cooldown then holds off the next alert. The field
 * dir is the way it wants to go, and may differ from its facing while it turns.
 */
#include "sounds/enemies/driller.h"
#include "core/effects.h"
#include "core/screen_effects.h"
#include "enemies/behaviour.h"
#include "enemies/drilling.h"
#include "sounds/enemies/machines.h"
#include "sprites/enemies/driller.h"
#include "world/movement.h"

namespace {

constexpr double patrolspd = 0.5;
constexpr double creepspd = 0.2;
constexpr double turned_at = 0.1;  // Slower than this, it still faces the old way.
constexpr double patrol_easing = 0.1;
constexpr double ledge_probe = 9;
constexpr double chasespd = 4;
constexpr double chase_easing = 0.015;
constexpr double idling_pitch = 0.6;
constexpr double grav = 0.2;
constexpr double pixels_per_frame = 5;
constexpr int airborne_frame = 1;
constexpr double pose_speed = 0.1;
constexpr int daze_ticks = 120;
constexpr int cooldown_ticks = 30;
constexpr int crash_puffs = 4;

/// A wheelbarrow with an auger. It charges a player on its own level, whichever side and however
/// far. It animates by `frame`, so its warning runs on while the world is frozen.
struct obj_driller : MovingEnemy {
    int dir = 1;
    bool alert_ready = true;
    Countdown recovery;
    Countdown cooldown;
    EngineSound drill;

    void create() override;
    void tick() override;
};

void roll_wheels(obj_driller& driller) {
    // One frame for every 5 pixels rolled: at a speed of 4 that is 0.8 frames a tick.
    driller.frame_speed = std::abs(driller.hspd) / pixels_per_frame;
}

void strike_pose(obj_driller& driller, SpriteId pose) {
    driller.show(pose, pose_speed);
    driller.frame = 0;
}

/// True on a floor.
bool drop(obj_driller& driller) {
    const bool grounded = driller.fall(grav);
    move_or_stop_y(driller, driller.vspd);
    return grounded;
}

// It only falls while dazed. The way out is the recovery countdown in tick(), which calls
// come_round.
void scr_driller_stunned(obj_driller& driller) {
    drop(driller);
}

void puff_smoke(obj_driller& driller, int i) {
    platform::Random& random = driller.random();
    const auto scatter = [&] {
        const int side = random.sign();
        // Between 8 and 8 + 2i pixels to either side, so never zero, and a later puff may start
        // further out.
        return side * 2 * (4 + random.real(0, i));
    };
    const Vec2 offset{scatter(), scatter()};
    auto& puff = driller.spawn<obj_bubble>(offset);
    // For i from 0 to 3 the puffs start at frames 0.6, 1.8, 3 and 4.2 and drift outward at 6, 2, 2
    // and 6, so that they differ in age and pace.
    puff.frame = 1.2 * i + 0.6;
    puff.hspd = std::abs(6 - 4 * i) * sign(offset.x);
}

void crash(obj_driller& driller) {
    driller.drill.stop();
    driller.game().play_sound(driller.random().pick({snd_driller_crash0, snd_driller_crash1}), 100);
    driller.spawn<obj_shakesmall2>();
    for (int i = 0; i < crash_puffs; ++i) puff_smoke(driller, i);
    strike_pose(driller, spr_driller_stunned);
    driller.recovery.arm(daze_ticks);
    driller.state = scr_driller_stunned;
}

void scr_driller_chase(obj_driller& driller) {
    // Closes 1.5% of the gap to full speed each tick: the charge starts at 1, goes to 1.045, and
    // nears 4 ever more slowly.
    driller.hspd += chase_easing * (chasespd * driller.dir - driller.hspd);
    driller.drill.set_pitch(std::abs(driller.hspd) / chasespd + idling_pitch);
    roll_wheels(driller);
    // The result is kept until the fall is done. Crashing at once would let the airborne frame
    // below overwrite the stunned pose.
    const bool met_wall = !drill_onward(driller);
    if (!drop(driller)) {
        driller.frame = airborne_frame;
        driller.frame_speed = 0;
    }
    if (met_wall) crash(driller);
    remove_if_outside_area(driller);
}

void scr_driller_alert(obj_driller& driller) {
    driller.visible = true;
    driller.tint = colors::white;
    // The tolerance matters because steps of 0.1 add up inexactly and may stop a hair short of the
    // last frame.
    if (driller.frame < driller.last_frame() - platform::tolerance) return;

    driller.sprite = spr_driller_chase;
    driller.hspd = driller.dir;
    driller.drill.start(driller.game(), DrillerDrilling, 100);
    driller.state = scr_driller_chase;
}

void notice_player(obj_driller& driller) {
    driller.game().play_sound(DrillerAlerted, 100);
    strike_pose(driller, spr_driller_alert);
    // Straight above or below gives side 0, and then the old direction stands.
    if (const int side = side_of_player(driller)) driller.dir = side;
    driller.face(driller.dir);
    driller.state = scr_driller_alert;
}

// Eases into the new direction and turns the body only once it is really moving that way. From
// rest the speed heads for 0.2 and passes 0.1 on the seventh tick, at 0.104; from then on it heads
// for 0.5.
void gather_pace(obj_driller& driller) {
    const bool turning = std::abs(driller.hspd) < turned_at;
    driller.hspd += patrol_easing * ((turning ? creepspd : patrolspd) * driller.dir - driller.hspd);
    if (turning && std::abs(driller.hspd) >= turned_at) driller.face(driller.dir);
}

void scr_driller_patrol(obj_driller& driller) {
    gather_pace(driller);
    roll_wheels(driller);
    if (move_or_stop_x(driller, driller.hspd)) driller.dir = -driller.dir;
    // Looks for floor 9 pixels ahead and one below. The speed is cleared so that gather_pace
    // starts a fresh turn instead of letting it roll on over the edge.
    if (!driller.blocked(ledge_probe * driller.dir, 1)) {
        driller.dir = -driller.dir;
        driller.hspd = 0;
    }
    if (driller.alert_ready && level_with_player(driller)) notice_player(driller);
}

void scr_driller_init(obj_driller& driller) {
    step_out_in_a_puff(driller);
    driller.state = scr_driller_patrol;
}

void come_round(obj_driller& driller) {
    driller.sprite = spr_driller_patrol;
    driller.dir = -driller.dir;
    driller.face(driller.dir);
    // For 30 ticks it cannot notice the player, so it first gets under way from the wall it hit.
    driller.alert_ready = false;
    driller.cooldown.arm(cooldown_ticks);
    driller.state = scr_driller_patrol;
}

void obj_driller::create() {
    obj_enemy::create();
    start_in(scr_driller_init);
    hp = 4;
    stuntimer = 10;
    stun_sprite = spr_driller_hit;
    hitsound = snd_driller_hit;
    hspd = patrolspd;
}

void obj_driller::tick() {
    obj_enemy::tick();
    enemy_tick_stun_timer(*this);  // A second count: it shrugs a hit off in half the time.
    if (recovery.tick()) come_round(*this);
    if (cooldown.tick()) alert_ready = true;
    iindex_set();
}

}  // namespace

void add_driller(Catalogue& catalogue) {
    catalogue.object<obj_driller, obj_enemy>("obj_driller");
}
