/*
 * Runs a boss fight as a chain of state functions on an unseen owner, obj_boss3, which calls the
 * current one each tick while it is active. The owner moves and picks animations; its parts are
 * posed from them, and the body part, obj_custom0, holds the health. In the pool it goes round
 * through shooting, crossing and flame dash until its rounds or enough health are gone, then
 * sprays lava, drains the pool and repeats walk, poise and dash on the floor. The body's death
 * event ends it all, and crab_phase reports the present move to other code.
 */
#include "bosses/crab/crab.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/crab/hazards.h"
#include "bosses/fight.h"
#include "core/effects.h"
#include "core/music.h"
#include "core/quest.h"
#include "core/screen_effects.h"
#include "enemies/flamebot.h"
#include "enemies/grenadier.h"
#include "hud/dialog_box.h"
#include "music.h"
#include "player/services.h"
#include "sounds/bosses/crab.h"
#include "sounds/enemies/flamebot.h"
#include "sounds/world/breakable.h"
#include "sprites/bosses/crab.h"
#include "sprites/effects.h"
#include "sprites/world/liquids.h"
#include "world/breakable/rock.h"
#include "world/doors/lock_door.h"
#include "world/liquids/lava.h"
#include "world/services.h"
#include "world/wall.h"

namespace {

constexpr double body_hp = 170;
constexpr int body_stun = 8;
constexpr double body_depth = 10;
constexpr double limb_depth = 11;
constexpr double gear_depth = 9;

constexpr double fight_frame_speed = 0.2;
constexpr double attack_frame_speed = 0.25;
constexpr double walk_frame_speed = 0.5;

// How deep the box must be in lava, moved up this far, to count as submerged.
constexpr double probe_idle = 24;
constexpr double probe_equip = 20;
constexpr double probe_dequip = 16;
constexpr double probe_changepool = 32;
constexpr double waiting_slowdown = 1.5;

constexpr double claw_offset = 28;    ///< From the pool's centre, where it shoots.
constexpr double wall_ahead = 32;     ///< How near a wall makes it spray.
constexpr double wall_near = 16;      ///< How near a wall ends a crossing or a walk.
constexpr double wall_margin = 32;    ///< How far short of the wall behind it stops.
constexpr double changepool_top = 2;  ///< Its speed across the pool.
constexpr double changepool_acc = 0.05;
constexpr double arrive_within = 2;
constexpr int splash_every = 5;
constexpr int splash_spread = 20;
constexpr int steam_spread = 8;
constexpr double steam_below = 16;
constexpr double steam_drift = 0.3;
constexpr double claw_muzzle = 10;  ///< Over the claw, where flames and grenades leave.
constexpr int flamethrower_lifetime = 90000;
constexpr double flamethrower_sway_cut = 3;
constexpr int dash_shake = 10;

// An eighth of a pixel a tick, so the pool takes 8 ticks to sink by one pixel.
constexpr double drain_step = 0.125;
constexpr double drained_at = 196;  ///< A cell whose bottom sinks this far is gone.
constexpr double sink_under_start = 3;
constexpr int drain_shake = 10;
constexpr int drained_shake = 30;
constexpr int drain_priority = 100;
constexpr int after_drain = 10;

constexpr double walk_step = 0.5;
constexpr int poised_ticks = 180;
// Serves twice: as the count that the dash starts from, and as the pause after it before the walk
// begins.
constexpr int dash_ticks = 60;
constexpr double dash_flame_speed = 0.125;
constexpr int dash_flame_every = 10;
constexpr double dash_flame_depth = 12;
constexpr int flame_priority = 100;
constexpr int death_shake = 30;
constexpr double theme_hush_ms = 3000;
constexpr double duck_ms = 500;

const char* const anim_submerged_idle = "anim_crab_submerged_idle";
const char* const anim_equip_claws = "anim_crab_submerged_equip_claws";
const char* const anim_handsup_idle = "anim_crab_handsup_idle";
const char* const anim_shoot_left = "anim_crab_shoot_left";
const char* const anim_retract_arms = "anim_crab_submerged_retract_arms";
const char* const anim_charging = "anim_crab_charging_lavaspray";
const char* const anim_lavaspray = "anim_crab_lavaspray";
const char* const anim_ground_handsup = "anim_crab_ground_handsup_idle";
const char* const anim_ground_walk = "anim_crab_ground_walk";
const char* const anim_prepare_poised = "anim_crab_ground_prepare_poised";
const char* const anim_poised_idle = "anim_crab_ground_poised_idle";
const char* const anim_dash_prepare = "anim_crab_ground_dash_prepare";
const char* const anim_dash = "anim_crab_ground_dash";
const char* const anim_prepare_handsup = "anim_crab_ground_prepare_handsup";
// crab_wait reads these ahead by index. A name that the fight loads but this list lacks would be
// read from its file in the middle of the fight.
const std::array fight_animations{anim_submerged_idle, anim_equip_claws,    anim_handsup_idle,
                                  anim_shoot_left,     anim_retract_arms,   anim_charging,
                                  anim_lavaspray,      anim_ground_handsup, anim_ground_walk,
                                  anim_prepare_poised, anim_poised_idle,    anim_dash_prepare,
                                  anim_dash,           anim_prepare_handsup};
/// The rock that the drained pool bursts, the grenades' blasts and the lava beams: the fight's
/// busiest frames are where most of these first show or are first heard.
constexpr std::array fight_pictures{spr_rockpart,        spr_dustcloud,
                                    spr_smoke,           spr_grenade_explosion_big,
                                    spr_crab_clawcharge, spr_lavabeam_v};
constexpr std::array fight_sounds{snd_crab_hit,        snd_drain_lavapool, snd_flameblock_warning,
                                  snd_lavabeam_charge, snd_crab_unfold,    snd_crab_step,
                                  snd_crab_lob,        rock_crumble};

// Tests the box as if it stood `depth` pixels higher. A larger depth therefore stops the rise
// sooner and lets the crab float lower: with 32 its box settles about 16 pixels deeper than with
// 16.
bool submerged(const obj_boss3& crab, double depth) {
    return crab.touching<obj_hotlava>(0, -depth) != nullptr;
}

bool wall_at(const obj_boss3& crab, double dx) {
    return crab.touching<obj_wall>(dx, 0) != nullptr;
}

/// Rises in lava, sinks out of it; `slowdown` 1 is its fighting pace. True if it was under the
/// lava, rising.
bool float_step(obj_boss3& crab, double depth, double slowdown = 1) {
    if (submerged(crab, depth)) {
        // The slowdown counts twice, in the top speed and again in the move: at the 1.5 of
        // crab_wait the rise settles at floatspeed / 2.25 a tick.
        crab.vspd = approach(crab.vspd, -crab.floatspeed / slowdown, crab.floatacc);
        crab.y += crab.vspd / slowdown;
        return true;
    }
    crab.vspd = approach(crab.vspd, crab.fallspeed / slowdown, crab.grav);
    crab.y += crab.vspd / slowdown;
    // The fall just made may have brought the box back into the lava. The next tick at the same
    // depth then takes the branch above, so one return makes one splash.
    if (submerged(crab, depth)) crab.spawn<obj_lavasplash>();
    return false;
}

// Goes by type through the whole game, not through the owner's c_anim_inst, so it counts on a
// single figure using these parts at a time.
template <class T>
void show_all(Game& game, bool shown) {
    for (auto& part : game.all<T>()) part.visible = shown;
}

void show_limbs(obj_boss3& crab, bool shown) {
    show_all<obj_custom<1>>(crab.game(), shown);
    show_all<obj_custom<2>>(crab.game(), shown);
}

// obj_custom<3> is neither among the limbs nor here, so it stays in view while these come and go.
void show_gear(obj_boss3& crab, bool shown) {
    show_all<obj_custom<4>>(crab.game(), shown);
    show_all<obj_custom<5>>(crab.game(), shown);
    show_all<obj_custom<6>>(crab.game(), shown);
}

// A lower depth is drawn in front: the gear at 9 covers the body at 10, which covers the claws and
// arms at 11. The parts must exist already, so this follows c_anim_initialize.
void set_part_depths(Game& game) {
    for (auto& claw : game.all<obj_custom<1>>()) claw.depth = limb_depth;
    for (auto& arm : game.all<obj_custom<2>>()) arm.depth = limb_depth;
    for (auto& part : game.all<obj_custom<3>>()) part.depth = gear_depth;
    for (auto& part : game.all<obj_custom<4>>()) part.depth = gear_depth;
    for (auto& part : game.all<obj_custom<5>>()) part.depth = gear_depth;
    for (auto& part : game.all<obj_custom<6>>()) part.depth = gear_depth;
}

/// Which claw and arm is on which side of the body, as the first pose has them.
template <class T>
void pair_sides(obj_boss3& crab, double body_x, Ref<ACTOR>& left, Ref<ACTOR>& right) {
    // A part exactly level with the body counts as right, and of two on the same side the later
    // one wins. A side without a part keeps its empty reference, which is why the states test a
    // claw before they use it.
    for (auto& part : crab.game().all<T>()) {
        if (part.x < body_x) {
            left = part;
        } else {
            right = part;
        }
    }
}

void move_toward_facing(obj_boss3& crab, double step) {
    crab.x += step * crab.facing();
}

void load(obj_boss3& crab, const char* name) {
    c_anim_load_anim(crab, name);
}

void load(obj_boss3& crab, const char* name, const char* next) {
    c_anim_load_anim(crab, name, std::string(next));
}

void splash_on_the_way(obj_boss3& crab) {
    auto& random = crab.random();
    auto& splash = crab.game().create<obj_lavasplash>(
        {crab.x + random.whole(-splash_spread, splash_spread), crab.y});
    auto& steam = crab.game().create<obj_steam_cloud>(
        {splash.x + random.whole(-steam_spread, steam_spread), splash.y + steam_below});
    steam.vspd = 0;
    steam.hspd *= random.whole(0, 1) == 0 ? steam_drift : -steam_drift;
}

bool beams_exist(const Game& game) {
    return game.exists<obj_hotlava_flow_beam_v>();
}

// The pool consists of the lava cells with these two sprites. Other obj_hotlava is not sunk by
// sink_pool, nor does pool_left wait for it.
bool draining_cell(const obj_hotlava& cell) {
    return cell.sprite == spr_hotlava_fill || cell.sprite == spr_hotlava_top;
}

/// The pool sinks a little; the walls it sinks past are drawn in front of it.
void sink_pool(obj_boss3& crab) {
    Game& game = crab.game();
    for (auto& cell : game.all<obj_hotlava>()) {
        if (!draining_cell(cell)) continue;
        cell.y += drain_step;
        cell.all_touching(kind<obj_wall>, crab.walls_touched);
        for (platform::Instance* wall : crab.walls_touched) {
            if (wall->depth > cell.depth) wall->depth = cell.depth - 1;
        }
        if (cell.y + cell_size / 2.0 >= drained_at) cell.remove();
    }
    // This runs on every tick of the draining, so without the obj_shake test it would ask for a
    // new shake each time.
    if (game.exists<obj_hotlava>() && !game.exists<obj_shake>()) shake_screen(game, drain_shake);
}

bool pool_left(const Game& game) {
    for (const auto& cell : game.all<obj_hotlava>()) {
        if (draining_cell(cell)) return true;
    }
    return false;
}

void stop_drain_sound(Game& game) {
    game.audio.stop(snd_drain_lavapool);
}

}  // namespace

// ---- The body ----

void obj_custom0::create() {
    // The base goes first, so that the values set below are the ones that stand.
    obj_enemy::create();
    hp = hp_max = body_hp;
    stun_state = enemy_state_stun;
    stun_sprite = spr_crab_body_stun;
    hitsound = snd_crab_hit;
    stuntimer = body_stun;
    death_event = crab_event_death;
    start_in(scr_none);
    frame_speed = 0;
    depth = body_depth;
    hide = false;
    show_boss_bar(*this);
}

// The drain sound loops until it is stopped. The drain state stops it at its own end, but a body
// that dies while the pool sinks never gets there.
void obj_custom0::on_remove() {
    obj_enemy::on_remove();
    stop_drain_sound(game());
}

// ---- The owner ----

void obj_boss3::create() {
    visible = false;
    // A room in any other state has no fight, such as the cleared state that crab_event_death
    // sets: the owner goes and the lockroom doors are dealt with at once.
    if (get_room_state(game()) != RoomState::event_pending) {
        remove();
        scr_clear_lockroom_doors(game());
        return;
    }
    state = crab_wait;
    target_x = x;
    frame_speed = fight_frame_speed;
    read_ahead(game(), fight_pictures, fight_sounds);
}

void obj_boss3::room_start() {
    // create may already have removed the owner. Going on would make parts and hush the music for
    // a fight that does not take place.
    if (removed()) return;
    Game& game = this->game();
    // Makes the parts, so the depths, the hiding and the pairing of sides all have to come after
    // it.
    c_anim_initialize(*this, anim_submerged_idle);
    set_part_depths(game);
    show_limbs(*this, false);
    show_gear(*this, false);
    if (const obj_custom0* core = body()) {
        pair_sides<obj_custom<1>>(*this, core->x, left_claw, right_claw);
        pair_sides<obj_custom<2>>(*this, core->x, left_arm, right_arm);
    }
    music_xfade(game, ensure_music_manager(game).current_main_theme, theme_hush_ms);
    music_duck(game, 0, duck_ms);
    process_disable_lockmusic(game);
}

void obj_boss3::tick() {
    if (active) state(*this);
}

// Null when no layer holds an obj_custom0, as when the first animation could not be read, so
// callers test the result.
obj_custom0* obj_boss3::body() const {
    for (const Ref<ACTOR>& part : c_anim_inst) {
        if (auto* core = dynamic_cast<obj_custom0*>(part.get())) return core;
    }
    return nullptr;
}

// ---- The pool ----

void crab_wait(obj_boss3& crab) {
    Game& game = crab.game();
    // Reading an animation costs as much as a crowded frame: each is read here, one a frame.
    if (crab.animations_read < fight_animations.size()) {
        // The list has 14 names, so reading them all takes 14 ticks of waiting. If the fight
        // starts sooner, the rest are read when they are first loaded.
        c_anim_read_ahead(game, fight_animations[crab.animations_read++]);
    }
    animate_custom(crab);
    float_step(crab, probe_idle, waiting_slowdown);
    if (crab.state_timer > 0) {
        --crab.state_timer;
    } else {
        crab.state_timer = crab.state_timer_o / 2;
        crab.turn_around();
    }
    const auto* hud = game.first<obj_hud>();
    const bool talking = hud && hud->dialog_mode;
    if (talking || game.exists<obj_door_auto_U>()) return;
    // The turns made while waiting may leave it facing either way. Starting from a negative scale,
    // the first shooting round turns it to face 1 and sends it to the start x + 28.
    crab.x_scale = -std::abs(crab.x_scale);
    start_boss_music(game, mu_crab);
    crab.state = crab_state_submerged_idle;
}

void crab_state_submerged_idle(obj_boss3& crab) {
    Game& game = crab.game();
    animate_custom(crab);
    float_step(crab, probe_idle);
    if (crab.state_timer > 0) {
        --crab.state_timer;
        return;
    }
    // The pause is over, and the next move is chosen. While state_count lasts and the health is
    // above hp_max / crab_shooting_threshold, one more round of shots begins; otherwise the lava
    // spray is prepared.
    crab.state_timer = crab.state_timer_o / 2;
    crab.shoot_count = 3;
    crab.frame_speed = attack_frame_speed;
    const obj_custom0* core = crab.body();
    if (crab.state_count > 0 && core && core->hp > core->hp_max / crab_shooting_threshold) {
        --crab.state_count;
        process_activate_flameblocks(game);
        crab.turn_around();
        crab.target_x = crab.start_position().x + claw_offset * crab.facing();
        show_limbs(crab, true);
        crab.state = crab_state_submerged_equip;
        return;
    }
    // Undoes the pause set above, so that the code below runs on every tick: it swims on a pixel
    // at a time until a wall is 32 ahead, then charges, then sprays.
    crab.state_timer = 0;
    if (!wall_at(crab, wall_ahead * crab.facing())) {
        move_toward_facing(crab, 1);
        return;
    }
    // blast_created lets the charge start once. Later ticks pass over it and wait at the next test
    // until no obj_boss3_clawcharge is left.
    if (!crab.blast_created) {
        game.create<obj_fx<7>>(crab.position());
        crab.blast_created = true;
        load(crab, anim_charging);
    }
    if (game.exists<obj_boss3_clawcharge>()) return;
    process_activate_flameblocks(game);
    load(crab, anim_lavaspray);
    for (const Ref<ACTOR>* claw : {&crab.left_claw, &crab.right_claw}) {
        if (*claw) create_lava_beam(**claw);
    }
    crab.vspd = 0;
    crab.turn_around();
    show_limbs(crab, true);
    show_gear(crab, true);
    crab.state = crab_state_submerged_drainpool;
}

void crab_state_submerged_equip(obj_boss3& crab) {
    animate_custom(crab);
    float_step(crab, probe_equip);
    // A queued animation means that the present one is still playing out. The steps below
    // therefore run when an animation has taken its turn, and the timer and the swim wait as well.
    if (crab.c_anim_queue) return;
    if (crab.state_timer > 0) {
        --crab.state_timer;
    } else if (crab.x != crab.target_x) {
        crab.x = approach(crab.x, crab.target_x, 1);
        // The distance left decides, not the time: on the 56 pixels from one shooting place to the
        // other, splashes rise at 55, 50, 45 and so on left to go.
        if (is_multiple_of(crab.target_x - crab.x, splash_every)) splash_on_the_way(crab);
    } else if (crab.plays(anim_submerged_idle)) {
        load(crab, anim_equip_claws, anim_handsup_idle);
        show_gear(crab, true);
        // Raising the claws fires nothing: every attack has its three shots.
    } else if (crab.plays(anim_handsup_idle)) {
        // Setting the queue lets the raised claws finish their loop before the shot; load would
        // cut them off at once.
        crab.c_anim_queue = anim_shoot_left;
    } else if (crab.plays(anim_shoot_left)) {
        // With shoot_count at 3, the shooting animation starts four times. The first three starts
        // take the count to 2, 1 and 0 and send the crab to the other side for the next; the
        // fourth finds 0 and is replaced at once by the retracting arms.
        if (crab.shoot_count > 0) {
            --crab.shoot_count;
            crab.c_anim_queue = anim_handsup_idle;
            crab.state_timer = crab.state_timer_o / 3;
            crab.turn_around();
            crab.target_x = crab.start_position().x + claw_offset * crab.facing();
        } else {
            load(crab, anim_retract_arms, anim_submerged_idle);
            crab.state = crab_state_submerged_dequip;
        }
    }
}

void crab_state_submerged_dequip(obj_boss3& crab) {
    animate_custom(crab);
    float_step(crab, probe_dequip);
    // The retracting animation has this one queued behind it, so the limbs and gear stay in view
    // until the arms are in.
    if (!crab.plays(anim_submerged_idle)) return;
    show_limbs(crab, false);
    show_gear(crab, false);
    crab.turn_around();
    const double start_y = crab.start_position().y;
    const int away = -crab.facing();
    crab.target_x = crab.x;
    // Feels for the wall behind it pixel by pixel, at the start height because floating has
    // changed y. Facing 1 with the wall met at 100, the target becomes 100 + 32 = 132. Without a
    // wall, the search ends after crab_wall_search pixels.
    for (int step = 0; step < crab_wall_search; ++step) {
        if (crab.touching_at<obj_wall>({crab.target_x, start_y})) break;
        crab.target_x += away;
    }
    crab.target_x += wall_margin * crab.facing();
    crab.hspd = 0;
    // Allows the charge in the idle state to start again after this crossing.
    crab.blast_created = false;
    crab.state = crab_state_submerged_changepool;
}

void crab_state_submerged_changepool(obj_boss3& crab) {
    animate_custom(crab);
    // It gathers speed only while it swims deep.
    if (float_step(crab, probe_changepool)) {
        // hspd comes in as 0, so the crab stays in place until it has been this deep for a tick.
        // From there 40 deep ticks bring it to the full 2, and the ticks between keep the speed
        // reached.
        crab.hspd = approach(crab.hspd, changepool_top, changepool_acc);
    }
    if (std::abs(crab.x - crab.target_x) > arrive_within) {
        crab.x = approach(crab.x, crab.target_x, crab.hspd);
        return;
    }
    crab.hspd = 0;
    crab.state_timer = crab.state_timer_o;
    process_activate_flameblocks(crab.game());
    load(crab, anim_equip_claws, anim_handsup_idle);
    crab.flameobj = {};
    show_limbs(crab, true);
    crab.state = crab_state_submerged_flamethrower_dash;
}

void crab_state_submerged_flamethrower_dash(obj_boss3& crab) {
    animate_custom(crab);
    float_step(crab, probe_equip);
    if (crab.plays(anim_handsup_idle) && !crab.flameobj.was_set() && crab.left_claw) {
        // From here the timer is the pause at the far wall. Until the flame is lit it ran down
        // from state_timer_o as the limit of the wait for the raised claws; had it reached 0, the
        // state would have ended without a crossing.
        crab.state_timer = crab.state_timer_o / 10;
        auto& flame = create_flamethrower(*crab.left_claw, crab.facing());
        // The crossing lasts as long as the wall is far, so the flame gets far more time than it
        // needs and is removed by hand at the end.
        flame.timer += flamethrower_lifetime;
        flame.mag /= flamethrower_sway_cut;
        crab.flameobj = flame;
    }
    if (crab.flameobj.was_set() && !wall_at(crab, wall_near * crab.facing())) {
        move_toward_facing(crab, 1);
    } else if (crab.state_timer > 0) {
        --crab.state_timer;
    } else {
        if (crab.flameobj) crab.flameobj->remove();
        crab.flameobj = {};
        shake_screen(crab.game(), dash_shake);
        crab.state_timer = crab.state_timer_o / 10;
        crab.state = crab_state_submerged_idle;
    }
}

void crab_state_submerged_drainpool(obj_boss3& crab) {
    Game& game = crab.game();
    animate_custom(crab);
    if (!game.audio.playing(snd_drain_lavapool))
        game.loop_sound(snd_drain_lavapool, drain_priority);
    float_step(crab, probe_idle);
    // y grows downward, so this holds the crab at most 3 pixels below its start. Without it, it
    // would sink along with the lava.
    crab.y = std::min<double>(crab.y, crab.start_position().y + sink_under_start);
    // It moves backwards: the wall is sought behind it and the step goes the same way. A wall
    // within 32 turns it round, so it passes from side to side while the pool drains.
    if (!wall_at(crab, -wall_ahead * crab.facing())) {
        move_toward_facing(crab, -1);
    } else {
        crab.turn_around();
    }
    sink_pool(crab);
    // Both must hold: the pool's last cell is gone, and the beams have appeared. A pool that is
    // empty first waits for them.
    if (pool_left(game) || !beams_exist(game)) return;
    game.remove_all<obj_hotlava_flow_beam_v>();
    game.remove_all<obj_wall2>();
    shake_screen(game, drained_shake);
    crab.frame_speed = attack_frame_speed;
    load(crab, anim_ground_handsup);
    crab.state_timer = after_drain;
    stop_drain_sound(game);
    crab.state = crab_state_ground_walk;
}

// ---- The pool's floor ----

void crab_state_ground_walk(obj_boss3& crab) {
    Game& game = crab.game();
    animate_custom(crab);
    if (!crab.c_anim_queue && crab.plays(anim_ground_handsup) && beams_exist(game)) {
        game.remove_all<obj_hotlava_flow_beam_v>();
    }
    if (crab.state_timer > 0) {
        --crab.state_timer;
        return;
    }
    if (crab.plays(anim_ground_handsup)) {
        crab.turn_around();
        crab.frame_speed = walk_frame_speed;
        load(crab, anim_ground_walk);
    } else if (const auto* player = game.first<obj_player>();
               player && sign(crab.x - player->x) == crab.facing() &&
               !game.exists<obj_grenade_grenadier>() && crab.c_anim_cur == 0 && crab.left_claw) {
        // Throws over its back. The sign equals the facing only if the player is behind: a crab at
        // 140 that faces 1 throws at a player at 100, with hspd times -1. The walk's frame 0 can
        // last more than one tick, and the test for a grenade in the room prevents a second.
        const ACTOR& claw = *crab.left_claw;
        auto& grenade = game.create<obj_grenade_grenadier>({claw.x, claw.y - claw_muzzle});
        grenade.hspd *= -crab.facing();
    }
    if (!wall_at(crab, wall_near * crab.facing())) {
        move_toward_facing(crab, walk_step);
        return;
    }
    crab.frame_speed = attack_frame_speed;
    load(crab, anim_prepare_poised, anim_poised_idle);
    crab.state_timer = poised_ticks;
    crab.state = crab_state_ground_poised;
}

void crab_state_ground_poised(obj_boss3& crab) {
    Game& game = crab.game();
    animate_custom(crab);
    if (!crab.c_anim_queue && crab.plays(anim_poised_idle) && !beams_exist(game)) {
        if (crab.right_claw) create_lava_beam(*crab.right_claw);
        if (crab.left_claw) {
            // The left claw gets a collider with the claw's shape for the poise and the dash; the
            // end of the dash removes it, and so does the crab's death.
            auto& hitbox = game.create<obj_enemy_collider>(crab.left_claw->position());
            hitbox.par = *crab.left_claw;
            hitbox.mask = spr_crab_claw;
            hitbox.hide = false;
        }
    }
    // Goes on in the same tick that brings the count to 0: set to 180, it returns 179 times and
    // starts the dash on the 180th call.
    if (crab.state_timer > 0 && --crab.state_timer > 0) return;
    crab.frame_speed = attack_frame_speed;
    load(crab, anim_dash_prepare, anim_dash);
    crab.state_timer = dash_ticks;
    crab.state = crab_state_ground_dash;
}

void crab_state_ground_dash(obj_boss3& crab) {
    Game& game = crab.game();
    animate_custom(crab);
    if (crab.c_anim_queue) return;
    if (!wall_at(crab, -wall_near * crab.facing())) {
        move_toward_facing(crab, -1);
        // Here the timer counts up. It starts at 60, so the tenth step makes it 70 and lights a
        // flame, the twentieth 80, and so on to the wall.
        if (is_multiple_of(++crab.state_timer, dash_flame_every)) {
            auto& flame =
                game.create<obj_flamebot_flame>({crab.x + wall_near * crab.facing(), crab.y});
            // Gives 0 for facing 1 and 180 for facing -1: the flame goes the way the crab faces,
            // while the crab itself backs away from it.
            flame.movedir = 90.0 - 90.0 * crab.facing();
            flame.spd = dash_flame_speed;
            flame.depth = dash_flame_depth;
            game.play_sound(snd_flamebot_flameloop, flame_priority);
        }
        return;
    }
    // The walk state turns it once more when the claws are up. The two turns cancel out, and it
    // walks off away from the wall it has just backed into.
    crab.turn_around();
    crab.frame_speed = attack_frame_speed;
    load(crab, anim_prepare_handsup, anim_ground_handsup);
    crab.state_timer = dash_ticks;
    game.remove_all<obj_hotlava_flow_beam_v>();
    game.remove_all<obj_enemy_collider>();
    crab.state = crab_state_ground_walk;
}

// ---- The end ----

void crab_event_death(obj_enemy& body) {
    Game& game = body.game();
    set_room_state(game, RoomState::cleared);
    process_deactivate_flameblocks(game);
    game.remove_all<obj_enemy_collider>();
    if (auto* crab = game.first<obj_boss3>()) {
        // Stops tick from running a state on an owner that is being removed.
        crab->active = false;
        music_duck(game, 0, 0);
        crab->remove();
        shake_screen(game, death_shake);
    }
    game.remove_all<obj_custom<1>>();
    game.remove_all<obj_custom<2>>();
    game.remove_all<obj_custom<3>>();
    game.remove_all<obj_custom<4>>();
    game.remove_all<obj_custom<5>>();
    game.remove_all<obj_custom<6>>();
    // Last of the figure, since this event runs on the body. Its on_remove also ends the drain
    // sound.
    body.remove();
    qu_set(game, "qu_boss3_ending");
}

CrabPhase crab_phase(const Game& game) {
    using enum CrabPhase::Move;
    CrabPhase phase;
    const auto* crab = game.first<obj_boss3>();
    const obj_custom0* core = crab ? crab->body() : nullptr;
    // Without an owner, a body or any health left, only the move is filled in, and the other
    // fields keep their defaults.
    if (!crab || !core || core->hp <= 0) {
        phase.move = beaten;
        return phase;
    }
    phase.x = core->x;
    phase.y = core->y;
    const Box box = core->bounds();
    phase.top = box.top;
    phase.bottom = box.bottom;
    phase.facing = crab->facing();
    for (const obj_grenade& grenade : game.all<obj_grenade>()) phase.grenades.push_back(grenade.x);
    phase.pool_drained = !pool_left(game);
    const Routine state = crab->state;
    if (state == Routine{crab_wait}) {
        phase.move = waiting;
    } else if (state == Routine{crab_state_submerged_equip} ||
               state == Routine{crab_state_submerged_dequip}) {
        phase.move = shooting;
    } else if (state == Routine{crab_state_submerged_changepool} ||
               state == Routine{crab_state_submerged_flamethrower_dash}) {
        phase.move = crossing;
    } else if (state == Routine{crab_state_submerged_drainpool} ||
               state == Routine{crab_state_submerged_idle}) {
        // Covers the whole idle state, so the pause before a further round of shots is reported as
        // spraying too.
        phase.move = spraying;
    } else if (state == Routine{crab_state_ground_poised}) {
        phase.move = poised;
    } else if (state == Routine{crab_state_ground_dash}) {
        phase.move = dashing;
    } else {
        // Of the states in this fight, crab_state_ground_walk is the one left.
        phase.move = walking;
    }
    return phase;
}

// The body is registered here because add_animation adds only the plain parts, 1 to 6.
void add_crab(Catalogue& catalogue) {
    catalogue.object<obj_boss3, AnimationOwner>("obj_boss3");
    catalogue.object<obj_custom0, obj_enemy>("obj_custom0");
}
