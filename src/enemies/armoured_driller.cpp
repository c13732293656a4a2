/*
 * Runs an armoured enemy as a chain of state routines: it waits until it is near the view,
 * patrols, takes alarm when the player is level and ahead, charges until a wall or the area's side
 * stops it, then lies dazed before it patrols again. `stun_state` is its armour: patrol, alert and
 * charge keep setting the invulnerable stun, and only the open part of the daze sets the ordinary
 * one. The states also share `iindex`, so the alert and the daze are entered with it at 0.
 */
#include "sprites/enemies/armoured_driller.h"
#include "core/camera.h"
#include "core/effects.h"
#include "core/screen_effects.h"
#include "enemies/behaviour.h"
#include "enemies/drilling.h"
#include "enemies/flamebot.h"
#include "sounds/enemies/driller.h"
#include "sounds/enemies/machines.h"
#include "sounds/world/breakable.h"
#include "world/breakable/rock.h"
#include "world/liquids/lava.h"
#include "world/movement.h"

namespace {

constexpr double pose_speed = 0.2;
constexpr double grav = 0.2;
constexpr double walk_speed = 0.25;
constexpr double charge_speed = 3;
constexpr double wake_margin = 8;
constexpr double edge_margin = 12;
constexpr double edge_step = 4;
constexpr int frames_per_step = 4;
constexpr int alarm_frame = 2;
constexpr double pawing_frame = 7.8;
constexpr int timer_max = 60;
constexpr Vec2 vent{-2, -10};
constexpr int steam_puffs = 3;
constexpr int ticks_per_puff = 4;
constexpr double steam_sway = 1.5;
constexpr double pocket_reach = 10;
constexpr int most_rise = 3;

/// An iron boar. Shots only hurt it while it lies open after a crash.
struct obj_driller_new : MovingEnemy {
    int exposed_timer = timer_max;
    EngineSound drillsound;

    void create() override;
    void room_start() override;
};

void driller_state_patrol(obj_driller_new& driller);

void play_armoured(obj_driller_new& driller, SpriteId pose) {
    // Set on each call because `lie_open()` does not put the armour back when the daze ends; the
    // first patrol tick does.
    driller.stun_state = enemy_state_stun_invul;
    driller.play(pose, pose_speed);
}

void sink(obj_driller_new& driller) {
    driller.fall(grav);
    move_or_stop_y(driller, driller.vspd);
}

/// The area's sides stop it as walls do. True when one has.
bool step_back_from_edge(obj_driller_new& driller) {
    const auto* camera = driller.game().first<obj_camera>();
    if (!camera) return false;
    const double left = camera->xmin + edge_margin;
    // `xmax` is where the view's left side stops, so a screen's width is added to reach the area's
    // right side.
    const double right = camera->xmax + screen_width - edge_margin;
    if (driller.x >= left && driller.x <= right) return false;
    driller.x += driller.x < left ? edge_step : -edge_step;
    return true;
}

// ---- The daze ----

void let_off_steam(obj_driller_new& driller) {
    // The vent is given for facing right. Facing left, its x of -2 becomes 2.
    auto& cloud = driller.spawn<obj_steam_cloud>({vent.x * driller.facing(), vent.y});
    cloud.hspd = cloud.vspd = 0;
    cloud.sway_size = steam_sway;
}

void lie_open(obj_driller_new& driller) {
    driller.stun_state = enemy_state_stun;
    driller.hitsound = snd_driller_exposed_hit;
    // The timer runs down from 60, so elapsed counts up from 0. Puffs come at 0, 4 and 8; 12 fails
    // the second test.
    const int elapsed = timer_max - driller.exposed_timer;
    if (elapsed % ticks_per_puff == 0 && elapsed < steam_puffs * ticks_per_puff)
        let_off_steam(driller);
    if (!count_down(driller.exposed_timer)) return;

    driller.hitsound = snd_rock_hit;
    driller.exposed_timer = timer_max;
    driller.state = driller_state_patrol;
}

void driller_state_stun(obj_driller_new& driller) {
    driller.sprite = spr_armoured_driller_stunned;
    driller.fall(grav);
    driller.move_and_stop();
    // The opening plays once. On its last frame the animation is no longer advanced, so this test
    // stays true and `lie_open()` runs on each later tick of the daze. Until then the armour still
    // holds.
    if (animation_ending(driller)) {
        lie_open(driller);
    } else {
        driller.animate_actor();
    }
}

// ---- The attack ----

void crash(obj_driller_new& driller) {
    driller.game().play_sound(snd_driller_hitwall0, 5);
    driller.spawn<obj_shakesmall>();
    driller.hspd = 0;
    // The daze tests for the end of its animation, so a frame kept from the charge would cut the
    // opening short.
    driller.iindex = 0;
    driller.drillsound.stop();
    driller.exposed_timer = timer_max;
    driller.state = driller_state_stun;
}

void driller_state_charge(obj_driller_new& driller) {
    play_armoured(driller, spr_armoured_driller_chase);
    if (just_left_frame(driller, 0)) driller.game().play_sound(snd_driller_runstep, 100);
    if (just_left_frame(driller, 2)) driller.game().play_sound(snd_flamebot_footstep, 100);

    driller.hspd = charge_speed * driller.facing();
    const bool met_wall = !drill_onward(driller);
    sink(driller);
    // The edge test comes first because it also moves the driller: with `met_wall` in front, `||`
    // would skip the push after a wall.
    if (step_back_from_edge(driller) || met_wall) crash(driller);
}

void driller_state_alert(obj_driller_new& driller) {
    Game& game = driller.game();
    play_armoured(driller, spr_armoured_driller_alert);
    if (animation_ending(driller)) {
        driller.show(spr_armoured_driller_chase, pose_speed);
        // `crash()` ends this loop, or the field's destructor does when the driller goes.
        driller.drillsound.start(game, DrillerDrilling, 100);
        driller.state = driller_state_charge;
    } else if (driller.on_frame(alarm_frame)) {
        game.play_sound(DrillerAlerted, 100);
    } else if (driller.iindex > pawing_frame) {
        // The condition can hold for several ticks in a row, so a plain play would stack the sound
        // on itself.
        play_unless_playing(game, snd_driller_runstep, 100, 0.7);
    }
}

// ---- The patrol ----

bool one_is_attacking(const Game& game) {
    // A driller lying dazed does not count, so another may take alarm while the first is open.
    for (const auto& driller : game.all<obj_driller_new>()) {
        if (driller.state == driller_state_alert || driller.state == driller_state_charge) {
            return true;
        }
    }
    return false;
}

void walk(obj_driller_new& driller) {
    driller.hspd = walk_speed * driller.facing();
    if (close_in_x(driller, driller.hspd)) {
        driller.turn();
        driller.hspd = 0;
    }
    // Looks one pixel down at the place it is about to enter; no floor there means a ledge. After
    // a wall `hspd` is 0, so this tests the floor underfoot and does not turn it a second time
    // while it stands on one.
    if (!driller.blocked(driller.hspd, 1)) {
        driller.turn();
        driller.hspd = 0;
    }
    turn_back_at_flamebot(driller);
    driller.x += driller.hspd;
    sink(driller);
    if (step_back_from_edge(driller)) driller.turn();
}

void driller_state_patrol(obj_driller_new& driller) {
    play_armoured(driller, spr_armoured_driller_patrol);
    // Two footfalls to a cycle: on reaching frame 1 and on reaching frame 5. Out of view it walks
    // on without a sound.
    const bool footfall = just_left_frame(driller, 0) || just_left_frame(driller, frames_per_step);
    if (footfall && driller.in_view(awake_margin)) {
        driller.game().play_sound(snd_driller_footstep, 100, {0.65, 0.78});
    }
    walk(driller);

    // With the player exactly above, below or gone the side is 0, which never equals a facing of 1
    // or -1. Walls between the two are not considered.
    const bool ahead = level_with_player(driller) && side_of_player(driller) == driller.facing();
    if (!ahead || one_is_attacking(driller.game())) return;
    driller.hspd = driller.vspd = 0;
    driller.iindex = 0;
    driller.state = driller_state_alert;
}

void driller_state_patrol_begin(obj_driller_new& driller) {
    if (driller.in_view(wake_margin)) driller.state = driller_state_patrol;
}

/// Lava that has cooled round it would wall it in.
void clear_pocket(obj_driller_new& driller) {
    // Six points are tested: 10 pixels left, centre and 10 right, at its own height and 10 above.
    // None lies below its position.
    for (const double dy : {-pocket_reach, 0.0}) {
        for (const double dx : {-pocket_reach, 0.0, pocket_reach}) {
            const Vec2 point = driller.position() + Vec2{dx, dy};
            GameObject* filling = driller.game().at_point<obj_hotlava>(point);
            if (!filling) filling = driller.game().at_point<obj_wall2>(point);
            if (filling) filling->remove_quietly();
        }
    }
}

void obj_driller_new::create() {
    obj_enemy::create();
    start_in(driller_state_patrol_begin);
    hp = 12;
    stuntimer = 4;
    stun_state = enemy_state_stun_invul;
    stun_sprite = spr_armoured_driller_hit;
    hitsound = snd_rock_hit;
    frame_speed = pose_speed;
    // Puts drillers in one area out of step. With 8 frames, counts of 1, 2 and 3 start at frames
    // 2, 4 and 6.
    iindex = 2 * game().count<obj_driller_new>() % frame_count();
}

void obj_driller_new::room_start() {
    if (game().progress.lava_cooled) {
        clear_pocket(*this);
    } else if (touching<obj_hotlava>()) {
        // Lava that is still hot takes it out of the room, and the return keeps a removed driller
        // from being raised below.
        remove();
        return;
    }
    rise_out_of_wall(*this, most_rise);
}

}  // namespace

void add_armoured_driller(Catalogue& catalogue) {
    catalogue.object<obj_driller_new, obj_enemy>("obj_driller_new");
}
