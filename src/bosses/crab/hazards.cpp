/*
 * Runs the hazards of the crab's pool and claws with no central controller: each object keeps its
 * own timer and a Ref to what it depends on. Activation starts a block's countdown; when it runs
 * out the block makes a generator, which makes one flame after another until the generators are
 * removed. What rides a claw is created first and given its claw straight afterwards, so its
 * create() cannot count on par. The obj_fx effects do their work within create() and find the crab
 * through the game. Sound loops are shared between objects, so it matters which one starts or
 * stops them.
 */
#include "bosses/crab/hazards.h"

#include <cmath>

#include "bosses/crab/crab.h"
#include "core/effects.h"
#include "enemies/bomb.h"
#include "enemies/flamebot.h"
#include "enemies/grenadier.h"
#include "sounds/bosses/crab.h"
#include "sounds/enemies/flamebot.h"
#include "sounds/world/lava.h"
#include "sprites/bosses/crab.h"
#include "world/breakable/rock.h"

namespace {

// Just under 2, so that the floor taken in draw() gives picture 1. Fading by 0.4 a tick, a blink
// goes 1.98, 1.58, 1.18, 0.78: the lit picture for three ticks, then picture 0 again.
constexpr double warning_frame = 1.98;
constexpr double warning_fade = 0.4;
constexpr int warning_priority = 5;
constexpr int loop_priority = 100;
constexpr double flame_above_block = 8;
constexpr double generator_first_low = 10;
constexpr double generator_first_high = 20;
constexpr int generator_flame_atk = 2;

constexpr double beam_top = 16;
constexpr double beam_depth = -10;
constexpr double beam_frame_speed = 0.2;
constexpr double high_loop_gain = 2;
constexpr double rock_steam_rise = 0.5;

constexpr double charge_frame_speed = 0.35;

constexpr int flame_every = 5;
// A full swing takes 360 / 8 = 45 ticks. With a flame every 5 ticks the angle moves on by 40
// degrees between flames, so nine of them trace one swing.
constexpr double sway_degrees_a_tick = 8;
constexpr double flame_frame_speed = 0.2;
constexpr double flame_frame_sway = 0.05;
constexpr double steam_left = 6;
constexpr int steam_spread = 12;
constexpr double steam_above = 4;
constexpr double steam_slowdown = 3;
constexpr double steam_rise = 0.6;

constexpr double muzzle_above = 10;
constexpr double grenade_throw = 1.15;
constexpr double grenade_fuse_stretch = 2.5;
constexpr double effect_charge_speed = 0.5;

double sin_degrees(double angle) {
    return std::sin(radians(angle));
}

double cos_degrees(double angle) {
    return std::cos(radians(angle));
}

// Clearing flameobj is what lets a block be lit again: while was_set() holds, tick() neither
// blinks nor makes a generator.
void reset(obj_timed_flameblock& block) {
    block.tick_timer = block.tick_timer_max;
    block.flameobj = {};
    block.iindex = 0;
}

obj_boss3_clawcharge& charge_on(ACTOR& claw) {
    auto& charge = claw.game().create<obj_boss3_clawcharge>(claw.position());
    charge.par = claw;
    charge.rotation = 180;
    // Set after create() has run, so it replaces the slower charge_frame_speed given there.
    charge.frame_speed = effect_charge_speed;
    return charge;
}

}  // namespace

// ---- Flame blocks ----

void obj_timed_flameblock::create() {
    obj_wall::create();
    tick_timer_mod_value = tick_timer / 10 + 1;
    makesound = game().first<obj_timed_flameblock>() == this;
    frame_speed = 0;
}

void obj_timed_flameblock::tick() {
    if (!active) return;
    if (tick_timer == 0 && !flameobj.was_set()) {
        auto& generator = game().create<obj_boss3_flamegenerator>(position());
        flameobj = generator;
        flaming = true;
        tick_timer = tick_timer_max;
    } else {
        // Once the block is lit the countdown stands still at its full value, and only the last
        // blink goes on fading.
        if (!flaming) --tick_timer;
        if (iindex > 0) iindex = approach(iindex, 0, warning_fade);
    }
    if (!flameobj.was_set() && is_multiple_of(tick_timer, tick_timer_mod_value)) {
        iindex = warning_frame;
        if (makesound) game().play_sound(snd_flameblock_warning, warning_priority);
        // The gap shrinks with the time left. From 180 with a divisor of 19 the first blink comes
        // at 171, which makes the divisor 18, then at 162 and 153; further down, 27, 24 and 21 are
        // only 3 apart. The 1 added keeps the divisor above zero in the last ten ticks.
        tick_timer_mod_value = tick_timer / 10 + 1;
    }
}

void obj_timed_flameblock::draw() {
    graphics().sprite(sprite, std::floor(iindex) + (flaming ? 2 : 0), position(), look());
}

void process_activate_flameblocks(Game& game) {
    for (auto& block : game.all<obj_timed_flameblock>()) {
        // A block already running keeps its countdown, so a second call does not put off its fire.
        if (block.active) continue;
        block.active = true;
        reset(block);
    }
}

void process_deactivate_flameblocks(Game& game) {
    for (auto& block : game.all<obj_timed_flameblock>()) {
        block.active = false;
        block.flaming = false;
        reset(block);
    }
    // This ends the supply of new flames; those already burning are not removed here.
    game.remove_all<obj_boss3_flamegenerator>();
}

void obj_boss3_flamegenerator::create() {
    visible = false;
    // The first wait comes from the block's place across the room, so that a row does not flare up
    // as one. Later waits are timer_max for every generator.
    timer = static_cast<int>(wrap(x, generator_first_low, generator_first_high));
}

void obj_boss3_flamegenerator::tick() {
    if (!flamm.was_set()) {
        if (timer > 0) {
            --timer;
            return;
        }
        auto& flame = game().create<obj_bombflame_top>({x, y - flame_above_block});
        flame.atk = generator_flame_atk;
        flamm = flame;
    } else if (!flamm) {
        // A Ref that was set but is now empty means that the flame is gone. Clearing it sends the
        // next tick back to the countdown, so 20 ticks pass before a new flame.
        flamm = {};
        timer = timer_max;
    }
}

// ---- Lava beams ----

void obj_hotlava_flow_beam_v::create() {
    obj_enemy::create();
    depth = beam_depth;
    frame_speed = beam_frame_speed;
    iindex = 0;
    hide = false;
    donotdestroy = true;
    stun_state = enemy_state_stun_invul;
    makesound = false;
}

void obj_hotlava_flow_beam_v::room_start() {
    if (!par) {
        remove();
        return;
    }
    depth = par->depth + 1;
    x = par->x;
    y = beam_top;
    y_scale = (par->y - beam_top) / cell_size;
}

obj_hotlava_flow_beam_v& create_lava_beam(ACTOR& claw) {
    auto& beam = claw.game().create<obj_hotlava_flow_beam_v>(claw.position());
    beam.par = claw;
    // par was not yet known when create() ran, so the beam is placed and sized here; otherwise it
    // would have no proper length until its first tick.
    beam.room_start();
    return beam;
}

void obj_hotlava_flow_beam_v::tick() {
    if (!par) {
        remove();
        return;
    }
    auto& audio = game().audio;
    if (!audio.playing(snd_lavaflow_hi)) {
        audio.fade(game().loop_sound(snd_lavaflow_hi, loop_priority), high_loop_gain);
    }
    x = par->x;
    // y stays at the top of the beam, so only the length follows the claw as it rises or sinks.
    y_scale = (par->y - y) / cell_size;
    animate_actor();
    if (auto* wall = touching<obj_wall>()) {
        const bool turns = !wall->destruct && wall->sprite != spr_movingBack;
        if (turns) {
            // The rock and the steam take their place from the wall, so the wall has to go last.
            // One wall is handled a tick, and a beam that meets several needs several ticks.
            game().create<obj_wall2>(wall->position());
            auto& steam = game().create<obj_steam_cloud>(wall->position());
            steam.hspd = 0;
            steam.vspd = rock_steam_rise;
            wall->remove_quietly();
        }
    }
    if (!audio.playing(snd_lavaflow)) flowsound = game().loop_sound(snd_lavaflow, loop_priority);
}

void obj_hotlava_flow_beam_v::draw() {
    const int whole = whole_part(y_scale);
    for (int i = 0; i < whole; ++i) {
        graphics().sprite(sprite, iindex + i, {x, y + cell_size * i});
    }
    // The end that does not fill a cell is cut to size: with a y_scale of 5.25, five whole
    // pictures are drawn and then a strip a quarter of a cell high.
    const double rest = y_scale - whole;
    if (rest <= 0) return;
    const Rect cut{0, 0, cell_size, platform::to_pixel(rest * cell_size)};
    graphics().sprite_part(sprite, iindex, cut,
                           {x - cell_size / 2.0, y + cell_size * (whole + 1.0)});
}

void obj_hotlava_flow_beam_v::on_remove() {
    // The beam that started the low loop stops both; with two beams, the other's removal leaves
    // them playing.
    if (flowsound) {
        // Another beam still hanging finds both loops silent on its next tick and starts them
        // again, and from then on the low one is its own to stop.
        game().audio.stop(flowsound);
        game().audio.stop(snd_lavaflow_hi);
    }
    obj_enemy::on_remove();
}

// ---- On the claws ----

void obj_boss3_clawcharge::create() {
    frame_speed = charge_frame_speed;
    if (!game().audio.playing(snd_lavabeam_charge)) {
        game().loop_sound(snd_lavabeam_charge, loop_priority);
    }
}

void obj_boss3_clawcharge::tick() {
    // The glow goes before its pictures would start over, so it plays through once.
    if (iindex + frame_speed >= frame_count()) {
        remove();
        return;
    }
    animate_actor();
    if (!par) {
        remove();
        return;
    }
    move_to(par->position() + Vec2{xoff, yoff});
}

void obj_boss3_clawcharge::on_remove() {
    // Both claws' glows share one loop, started by the first of them, and whichever goes first
    // silences it.
    game().audio.stop(snd_lavabeam_charge);
}

void obj_boss3_flamethrow_up::create() {
    rotation = 90;
    frame_speed = flame_frame_speed;
}

obj_boss3_flamethrow_up& create_flamethrower(ACTOR& claw, double facing) {
    // This height over the claw holds only until the first tick, which places the flame anew from
    // xoff, yoff and the claw's rotation.
    auto& flame = claw.game().create<obj_boss3_flamethrow_up>({claw.x, claw.y - muzzle_above});
    flame.par = claw;
    flame.x_scale = facing;
    return flame;
}

void obj_boss3_flamethrow_up::tick() {
    animate_actor();
    if (!par) {
        remove();
        return;
    }
    const double angle = par->rotation;
    x = par->x + xoff * cos_degrees(angle);
    y = par->y - yoff * sin_degrees(angle);
    if (timer > 0) {
        --timer;
    } else {
        remove();
    }
    // Flames leave on every multiple of 5. Those of 10 also play the sound and the ones between
    // give steam, so 105 steams, 100 sounds and 95 steams again.
    if (!is_multiple_of(timer, flame_every)) return;
    if (is_multiple_of(timer, 2 * flame_every)) {
        game().play_sound(snd_flamebot_flameloop, loop_priority);
    } else {
        auto& steam = game().create<obj_steam_cloud>(
            {x - steam_left + random().whole(0, steam_spread), y - steam_above});
        steam.hspd *= x_scale / steam_slowdown;
        steam.vspd = steam_rise;
    }
    // At timer 100 the angle is 800 degrees, the same as 80, and the flame leaves at about 110; at
    // 85 it is 680, the same as 320, and the flame leaves at about 77. With the default mag the
    // spray stays between 70 and 110.
    const double sway = sin_degrees(timer * sway_degrees_a_tick);
    auto& flame = game().create<obj_flamebot_flame>(position());
    flame.movedir = 90 + sway * mag;
    flame.frame_speed = flame_frame_speed + flame_frame_sway * sway;
    flame.x_scale = x_scale;
}

// ---- Effects of the crab's animation files ----

/// An upward flamethrower on the left claw.
template <>
void obj_fx<5>::create() {
    remove();
    auto* crab = game().first<obj_boss3>();
    if (crab && crab->left_claw) create_flamethrower(*crab->left_claw, crab->facing());
}

/// A grenade lobbed from the right claw toward the pool's centre, on a long fuse.
template <>
void obj_fx<6>::create() {
    remove();
    auto* crab = game().first<obj_boss3>();
    if (!crab || !crab->right_claw) return;
    const ACTOR& claw = *crab->right_claw;
    auto& grenade = game().create<obj_grenade_grenadier>({claw.x, claw.y - muzzle_above});
    // The sign turns the throw back toward where the crab started: from the right of that point,
    // the grenade's own speed is multiplied by -1.15.
    grenade.hspd *= grenade_throw * sign(crab->start_position().x - crab->x);
    grenade.fuse = static_cast<int>(grenade.fuse * grenade_fuse_stretch);
}

/// Both claws glow as they charge.
template <>
void obj_fx<7>::create() {
    remove();
    auto* crab = game().first<obj_boss3>();
    if (!crab) return;
    if (crab->right_claw) charge_on(*crab->right_claw);
    if (crab->left_claw) charge_on(*crab->left_claw);
}

void add_crab_hazards(Catalogue& catalogue) {
    catalogue.object<obj_timed_flameblock, obj_wall>("obj_timed_flameblock");
    catalogue.object<obj_boss3_flamegenerator, ACTOR>("obj_boss3_flamegenerator");
    catalogue.object<obj_hotlava_flow_beam_v, obj_enemy>("obj_hotlava_flow_beam_v");
    catalogue.object<obj_boss3_clawcharge, ACTOR>("obj_boss3_clawcharge");
    catalogue.object<obj_boss3_flamethrow_up, ACTOR>("obj_boss3_flamethrow_up");
    catalogue.object<obj_fx<5>, GameObject>("obj_fx5");
    catalogue.object<obj_fx<6>, GameObject>("obj_fx6");
    catalogue.object<obj_fx<7>, GameObject>("obj_fx7");
}
