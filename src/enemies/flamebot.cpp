/*
 * Runs a ground enemy through a round of standing, stoking, spraying and walking. Each stage is a
 * function held in `state`, which picks its successor and, where that one is timed, loads the
 * shared `state_timer` for it. Standing or walking, each stage also calls `sink`, so the bot drops
 * when its floor goes. Spraying spawns flames, which then move, cool and remove themselves without
 * the bot. The turn-back routine is shared with other walkers and changes both parties.
 */
#include "enemies/flamebot.h"

#include "player/services.h"
#include "sounds/enemies/flamebot.h"
#include "sounds/enemies/machines.h"
#include "sprites/enemies/flamebot.h"
#include "sprites/player/turret.h"
#include "world/movement.h"
#include "world/wall.h"

namespace {

constexpr double pose_speed = 0.2;
constexpr double grav = 0.2;
constexpr double walk_speed = 0.5;
constexpr Vec2 next_foothold{8, 16};
constexpr int most_rise = 8;

constexpr int short_stand = 60;
constexpr int long_stand = 90;
constexpr int spray_time = 180;
constexpr int walk_time = 240;

constexpr int ignition_frame = 7;
constexpr Vec2 nozzle{12, -8};
constexpr int ticks_per_flame = 5;
constexpr int ticks_per_roar = 10;
constexpr double sweep = 8;       // Degrees to either side.
constexpr double sweep_rate = 4;  // Degrees of its cycle a tick.
constexpr double flicker = 0.05;
constexpr double flicker_rate = 8;
constexpr int last_hot_frame = 6;

void flamebot_state_idle(obj_flamebot& bot);

void sink(obj_flamebot& bot) {
    bot.fall(grav);
    move_or_stop_y(bot, bot.vspd);
}

void play_standing(obj_flamebot& bot, SpriteId pose) {
    bot.play(pose, pose_speed);
    bot.hspd = 0;
    sink(bot);
}

void stand_for(obj_flamebot& bot, int ticks) {
    bot.state = flamebot_state_idle;
    bot.state_timer = ticks;
}

// ---- Walking ----

void stop_and_turn(obj_flamebot& bot) {
    bot.turn();
    // The walk still adds hspd to x later in the same tick, so without this the bot would take one
    // more step the old way.
    bot.hspd = 0;
}

// Tests a single point, 8 pixels ahead and 16 below the position. Ahead is read from hspd and not
// from the facing, so hspd must be up to date before the call.
bool floor_ahead(const obj_flamebot& bot) {
    const Vec2 foothold{next_foothold.x * sign(bot.hspd), next_foothold.y};
    return bot.game().at_point<obj_wall>(bot.position() + foothold) != nullptr;
}

/// Each hit is noticed once.
bool notice_hit_from_behind(obj_flamebot& bot) {
    if (bot.hp == bot.hp_old) return false;
    // Done for hits from the front too. Otherwise such a hit would stay pending and turn the bot
    // later, once the player had walked round behind it.
    bot.hp_old = bot.hp;
    return bot.game().exists<obj_player>() && side_of_player(bot) != bot.facing();
}

void flamebot_state_walk(obj_flamebot& bot) {
    bot.play(spr_flamebot_walk, pose_speed);
    // Rebuilt from the facing on each walking tick, so a stop lasts one tick and a turn is enough
    // to send it back.
    bot.hspd = walk_speed * bot.facing();
    if (close_in_x(bot, bot.hspd)) stop_and_turn(bot);
    if (!floor_ahead(bot)) stop_and_turn(bot);
    turn_back_at_flamebot(bot);
    bot.x += bot.hspd;
    sink(bot);

    if (notice_hit_from_behind(bot)) {
        stop_and_turn(bot);
        stand_for(bot, short_stand);
    } else if (count_down(bot.state_timer)) {
        stand_for(bot, long_stand);
    } else if (bot.on_frame(1) || bot.on_frame(5)) {
        bot.game().play_sound(snd_flamebot_footstep, 100);
    }
}

// ---- Spraying ----

void breathe_flame(obj_flamebot& bot) {
    // The timer serves as the phase. In the 180 ticks of a spray the aim, at 4 degrees a tick,
    // swings through two full cycles, and the flicker, at 8, through four.
    const auto wave = [&](double rate) { return std::sin(radians(rate * bot.state_timer)); };
    auto& flame = bot.spawn<obj_flamebot_flame>({nozzle.x * bot.facing(), nozzle.y});
    flame.movedir = (bot.facing() > 0 ? 0 : 180) + sweep * wave(sweep_rate);
    // Added to the pose_speed set in create, giving 0.15 to 0.25 frames a tick. Slower flames last
    // longer and so reach further.
    flame.frame_speed += flicker * wave(flicker_rate);
    flame.x_scale = bot.facing();
}

void flamebot_state_shoot(obj_flamebot& bot) {
    play_standing(bot, spr_flamebot_throwing_flame);
    if (count_down(bot.state_timer)) {
        bot.state = flamebot_state_walk;
        bot.iindex = 0;
        bot.state_timer = walk_time;
    }
    // On the tick that ends the spray the timer already holds 240. Both 10 and 5 divide that, so
    // this tick roars and breathes once more.
    if (bot.state_timer % ticks_per_roar == 0) bot.game().play_sound(snd_flamebot_flameloop, 100);
    if (bot.state_timer % ticks_per_flame == 0) breathe_flame(bot);
}

void flamebot_state_prepare(obj_flamebot& bot) {
    play_standing(bot, spr_flamebot_prepare_flame);
    if (animation_ending(bot)) {
        bot.state = flamebot_state_shoot;
        bot.state_timer = spray_time;
    } else if (bot.iindex > ignition_frame) {
        // The condition holds for many ticks in a row, so a plain play_sound would start the sound
        // again on each of them.
        play_unless_playing(bot.game(), snd_flamebot_prepare, 100);
    }
}

void flamebot_state_idle(obj_flamebot& bot) {
    play_standing(bot, spr_flamebot_idle);
    if (!count_down(bot.state_timer)) return;
    bot.state = flamebot_state_prepare;
    bot.iindex = 0;
}

}  // namespace

void turn_back_at_flamebot(MovingEnemy& walker) {
    MovingEnemy* bot = walker.touching<obj_flamebot>(walker.hspd, 0);
    if (!bot) return;
    for (MovingEnemy* each : {&walker, bot}) {
        each->turn();
        // The caller may add hspd to x right after this, so the speed has to flip along with the
        // facing. A bot that is standing has no speed and just faces the other way.
        each->hspd = -each->hspd;
    }
}

void obj_flamebot::create() {
    obj_enemy::create();
    start_in(flamebot_state_idle);
    // Both must start equal, or the first walking tick would take the difference for a hit.
    hp = hp_old = 11;
    state_timer = short_stand;
    stun_sprite = spr_flamebot_stun;
    hitsound = snd_flamebot_hit;
}

void obj_flamebot::room_start() {
    rise_out_of_wall(*this, most_rise);
}

void obj_flamebot::tick() {
    // Out of view the whole routine halts, timers and falling included, and resumes where it left
    // off.
    if (in_view(awake_margin)) obj_enemy::tick();
}

void obj_flamebot_flame::create() {
    obj_enemy::create();
    atk = 2;
    frame_speed = pose_speed;
    spinhurt = true;
    makesound = false;
}

void obj_flamebot_flame::tick() {
    move_by(along(movedir, spd));
    animate_actor();
    // The last frames are still drawn, but without a mask they touch nothing.
    if (iindex > last_hot_frame) mask = spr_mask_none;
    if (animation_ending(*this)) remove();
}

void add_flamebot(Catalogue& catalogue) {
    catalogue.object<obj_flamebot, obj_enemy>("obj_flamebot");
    catalogue.object<obj_flamebot_flame, obj_enemy>("obj_flamebot_flame");
}
