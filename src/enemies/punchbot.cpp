/*
 * Runs a heavy walker and the fist it throws, as two objects that watch each other. The bot goes
 * from idle to alert, walks up to the player, punches, waits for the fist, reloads and is idle
 * again. The fist moves itself out and back on a spring and removes itself at the end, and the bot
 * takes the emptied reference as the sign to reload. If the bot goes first, the fist finds its own
 * reference empty and falls to pieces.
 */
#include "sprites/enemies/punchbot.h"

#include "core/effects.h"
#include "enemies/behaviour.h"
#include "player/services.h"
#include "sounds/bosses/walker.h"
#include "sounds/common.h"
#include "sounds/enemies/machines.h"
#include "sounds/enemies/punchbot.h"
#include "sounds/voices.h"
#include "sprites/world/hazards.h"

namespace {

constexpr double full_hp = 35;
constexpr double pose_speed = 0.2;
constexpr double rear_speed = 0.3;
constexpr double reload_speed = 0.4;

constexpr double alert_range = 128;
constexpr double sight_height = 9;
constexpr double spd = 0.5;
constexpr double walk_acceleration = 0.1;
constexpr double grav = 0.2;
constexpr int frames_per_step = 4;
constexpr double footstep_pitch = 0.45;

constexpr double punch_range = 72;
constexpr int bang_frame = 7;
constexpr int release_frame = 8;
constexpr Vec2 wrist{16, -4};
constexpr double lunge = 2;
constexpr double punch_drag = 0.2;
constexpr double skid_drag = 0.05;

constexpr double launch_speed = 8;
constexpr double spring_force = 0.5;
constexpr int link_length = 5;

/// A heavy that stalks the player and throws a gardening glove on a chain.
struct obj_punchbot : MovingEnemy {
    bool alerted = false;
    // Has to start equal to the hp that create sets, or the idle state would take the difference
    // for a hit and wake at once.
    double hp_on_idle_enter = full_hp;
    Ref<obj_enemy> fist;

    void create() override;
};

/// Springs out from where it was created, and back. Nothing but its owner's death breaks it.
struct obj_punchbot_fist : obj_enemy {
    Ref<obj_punchbot> dad;
    double current_length = 0;
    // A speed, which spring_force lowers by 0.5 a tick. Starting from 8, the chain is longest
    // after 16 ticks at 68 pixels, and the fist is gone on the 32nd. With the wrist 16 pixels out,
    // it reaches 84 from the bot's position, beyond punch_range.
    double acceleration = launch_speed;  ///< How fast the chain pays out.

    void tick() override;
    void draw() override;

    // Whole links only: 68 pixels give 13, and the last 3 pixels stay bare.
    int links() const { return static_cast<int>(current_length) / link_length; }
    // Measured from where the fist was created, so the chain doesn't shift as the bot skids on.
    Vec2 on_chain(double length) const { return start_position() + Vec2{length * x_scale, 0}; }
    void break_apart();
};

void punchbot_state_idle(obj_punchbot& bot);
void punchbot_state_walk(obj_punchbot& bot);

void play_armoured(obj_punchbot& bot, SpriteId pose, double speed) {
    bot.stun_state = enemy_state_stun_invul;
    bot.play(pose, speed);
}

// ---- The punch ----

void punchbot_state_reload(obj_punchbot& bot) {
    play_armoured(bot, spr_punchbot_reload, reload_speed);
    bot.hspd = approach(bot.hspd, 0, skid_drag);
    if (animation_ending(bot)) {
        bot.show(spr_punchbot_idle, pose_speed);
        // Damage taken up to now is written off. The idle state compares against this, so it takes
        // new damage or the sight of the player to wake the bot.
        bot.hp_on_idle_enter = bot.hp;
        bot.alerted = false;
        bot.state = punchbot_state_idle;
    }
    bot.move_and_stop();
}

void punchbot_state_fist_out(obj_punchbot& bot) {
    bot.stun_state = enemy_state_stun;
    bot.vspd = 0;
    bot.hspd = approach(bot.hspd, 0, skid_drag);
    // The fist has come back and removed itself. The bot is knocked back a little and gets its
    // ordinary stun sprite again.
    if (!bot.fist) {
        bot.hspd = -bot.facing();
        bot.stun_sprite = spr_punchbot_stun;
        bot.state = punchbot_state_reload;
    }
    bot.move_and_stop();
}

void throw_fist(obj_punchbot& bot) {
    auto& fist = bot.spawn<obj_punchbot_fist>({wrist.x * bot.facing(), wrist.y});
    fist.dad = bot;
    // on_chain reads the direction of the throw from x_scale.
    fist.x_scale = bot.facing();
    bot.fist = fist;
    bot.stun_sprite = spr_punchbot_stun_bare;
    bot.hspd = lunge * bot.facing();
}

void punchbot_state_punch(obj_punchbot& bot) {
    play_armoured(bot, spr_punchbot_punch, pose_speed);
    bot.hspd = approach(bot.hspd, 0, punch_drag);
    if (bot.on_frame(bang_frame)) bot.game().play_sound(GrenadeLaunch, 100);
    // The throw has to come before the animation ends. Otherwise punchbot_state_fist_out would
    // find no fist and go straight to the reload.
    if (bot.on_frame(release_frame)) throw_fist(bot);
    if (animation_ending(bot)) {
        bot.show(spr_punchbot_reload, 0);
        bot.state = punchbot_state_fist_out;
    }
    bot.move_and_stop();
}

void wind_up(obj_punchbot& bot) {
    bot.show(spr_punchbot_punch, pose_speed);
    bot.state = punchbot_state_punch;
}

// ---- The approach ----

/// Hit on the march, it hits back.
void enemy_state_stun_punchbot(obj_punchbot& bot) {
    if (!enemy_tick_stun_timer(bot)) return;
    enemy_end_stun(bot);
    // Tests the state that the stun has gone back to. A hit just after wind_up can still start
    // this stun with the punch already set, and that punch is not begun twice.
    if (bot.state == punchbot_state_walk) wind_up(bot);
}

void stalk(obj_punchbot& bot, Vec2 player) {
    const int side = sign(player.x - bot.x);
    if (side != 0) bot.hspd = approach(bot.hspd, spd * side, walk_acceleration);
    // Faces the way it moves, not the player. When the player changes sides it needs about 5 ticks
    // to brake from 0.5 before it turns.
    bot.face(bot.hspd);
    if (distance(bot.position(), player) < punch_range) wind_up(bot);
}

void punchbot_state_walk(obj_punchbot& bot) {
    bot.stun_state = enemy_state_stun_punchbot;
    bot.play(spr_punchbot_walk, pose_speed);
    if (just_left_frame(bot, 0) || just_left_frame(bot, frames_per_step)) {
        bot.game().play_sound(snd_driller_footstep, 100, footstep_pitch);
    }
    bot.fall(grav);
    if (const auto* player = bot.game().first<obj_player>()) stalk(bot, player->position());
    bot.move_and_stop();
}

void punchbot_state_alert(obj_punchbot& bot) {
    play_armoured(bot, spr_punchbot_alert, rear_speed);
    if (!animation_ending(bot)) return;
    bot.show(spr_punchbot_walk, pose_speed);
    bot.state = punchbot_state_walk;
}

bool sees_player(const obj_punchbot& bot) {
    // The view is a strip from the top of the body, 128 pixels forward and 9 down, so a player
    // behind the bot goes unseen.
    const Vec2 eye(bot.x, bot.bounds().top);
    return sees_player_in(bot, eye, eye + Vec2{alert_range * bot.facing(), sight_height});
}

void punchbot_state_idle(obj_punchbot& bot) {
    const bool grounded = bot.fall(grav);
    bot.stun_state = enemy_state_stun;
    bot.play(spr_punchbot_idle, pose_speed);
    bot.hspd = 0;

    // Stays set once true, so a bot that is hit or sees the player in mid-air still rears up when
    // it lands.
    if (sees_player(bot) || bot.hp != bot.hp_on_idle_enter) bot.alerted = true;
    if (grounded && bot.alerted) {
        bot.show(spr_punchbot_alert, rear_speed);
        bot.game().play_sound(snd_voice_bigpc_4, 100);
        bot.state = punchbot_state_alert;
    }
    bot.move_and_stop();
}

void obj_punchbot::create() {
    obj_enemy::create();
    start_in(punchbot_state_idle);
    hp = full_hp;
    stun_sprite = spr_punchbot_stun;
    hitsound = snd_punchbot_hit;
}

// ---- The fist ----

void obj_punchbot_fist::break_apart() {
    for (int link = 0; link < links(); ++link) {
        game().create<obj_bulimp_sm>(on_chain(link * link_length));
    }
    spawn<obj_bulimp>();
    remove();
}

void obj_punchbot_fist::tick() {
    if (!dad) return break_apart();
    // The chain stands still while its owner is stunned and then goes on from the same length.
    if (dad->state == enemy_state_stun) return;

    current_length += acceleration;
    acceleration -= spring_force;
    // Looks one step ahead, so the fist is removed before the chain length could reach zero or
    // turn negative.
    if (current_length + acceleration <= 0) return remove();
    play_unless_playing(game(), RailBossExtened, 100);
    move_to(on_chain(current_length));
}

void obj_punchbot_fist::draw() {
    for (int link = 0; link < links(); ++link) {
        graphics().sprite(spr_spikeball_chain, 0, on_chain(link * link_length), look());
    }
    draw_self_actor();
}

}  // namespace

void add_punchbot(Catalogue& catalogue) {
    catalogue.object<obj_punchbot, obj_enemy>("obj_punchbot");
    catalogue.object<obj_punchbot_fist, obj_enemy>("obj_punchbot_fist");
}
