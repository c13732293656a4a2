/*
 * Decides what a touch, a hazard or a blast does to the player. touch_enemies turns a spin into a
 * strike on the enemy and sends other contact to player_take_damage, where hazards arrive too.
 * There the vehicle decides: the cat dies at once, the suit and the submarine each lose a point of
 * their own count, and the turret throws its rider out. A count of 0 leads to
 * player_take_final_hit and on to scr_death, which removes the player.
 */
#include "player/damage.h"

#include <algorithm>

#include "core/effects.h"
#include "core/game_manager.h"
#include "core/quest.h"
#include "core/screen_effects.h"
#include "enemies/services.h"
#include "hud/services.h"
#include "player/services.h"
#include "player/turret.h"
#include "sounds/player/cat.h"
#include "sounds/player/suit.h"
#include "sprites/effects.h"
#include "sprites/player/submarine.h"

namespace {

constexpr int hit_stop_frames = 10;
constexpr int stun_ticks = 60;
constexpr int respawn_mercy_ticks = 45;  // No longer, or the suit would show its hurt pose.
constexpr int hit_shake = 10;
constexpr int turret_hit_shake = 30;
constexpr double hazard_push = 4;

constexpr int spin_damage = 1;
constexpr int hopper_damage = 3;
constexpr int strike_mood_ticks = 15;
constexpr Vec2 spin_rebound{0.75 * obj_player::mech_jumpspd, 1.25 * obj_player::mech_jumpspd};
constexpr double overhead = 8;  // A blast further above the player than this does not lift it.

constexpr int death_sparks = 10;
constexpr int death_puffs = 5;
constexpr double death_flash_speed = 0.5;
constexpr int death_flashes = 4;

Vec2 midpoint(const Instance& one, const Instance& other) {
    return (one.position() + other.position()) * 0.5;
}

void strike_with_spin(obj_player& player, obj_enemy& enemy) {
    Game& game = player.game();
    player.spinhit = true;
    game.create<obj_spinwhack>(midpoint(player, enemy));
    catmood_update(game, mood::gleeful, strike_mood_ticks);
    game.play_sound(snd_spin_jump_hit, 5, player.hopper ? Pitch{0.9, 1.3} : Pitch{1.5, 1.7});
    enemy.hurt_hspd = player.hspd;
    enemy.hurt_vspd = player.vspd;
    enemy_take_damage(enemy, player.hopper ? hopper_damage : spin_damage, 0, 1);
}

// An enemy with spinhurt turns the spin against the player. With any other, spinhit allows a
// single strike, and further touches only bounce.
void spin_into(obj_player& player, obj_enemy& enemy) {
    if (enemy.spinhurt) {
        player_take_damage(player, enemy.atk);
    } else if (!player.spinhit) {
        strike_with_spin(player, enemy);
    }
    bounce_spin_off(player, enemy.position());
}

void sound_dent(Game& game) {
    game.play_sound(CatHurt, 100, {1, 1.2});
    game.play_sound(snd_suitHurt, 100, {0.9, 1.1});
}

void lose_point(obj_player& player, int& hp, int most) {
    sound_dent(player.game());
    // With 8 points and a limit of 5, a hit leaves 5; with 3 points it leaves 2. The count does
    // not go below 0.
    hp = std::max(0, std::min(hp - 1, most));
    UI_takedamage(player.game());
    if (hp == 0) player_take_final_hit(player);
}

void throw_from_turret(obj_player& player) {
    sound_dent(player.game());
    shake_screen(player.game(), turret_hit_shake);
    // Replaces the 60 ticks that player_take_damage has just armed with 120, so that arming has to
    // come first.
    player.stun_timer.arm(2 * stun_ticks);
    player_exit_turret_damaged(player);
}

}  // namespace

void touch_enemies(obj_player& player) {
    if (!player.visible || player.sprite == spr_sub_enter) return;
    auto* enemy = player.touching<obj_enemy>();
    if (!enemy || !enemy->visible) return;

    if (player.spinning()) {
        spin_into(player, *enemy);
    } else if (player.vulnerable()) {
        player.game().create<obj_hitpow>(midpoint(player, *enemy));
        player_take_damage(player, enemy->atk);
    }
    // The strike may have removed the enemy already. One with destroyontouch dies even if the
    // player was neither spinning nor vulnerable.
    if (!enemy->removed() && enemy->destroyontouch) enemy_event_die(*enemy);
}

void bounce_spin_off(obj_player& player, Vec2 obstacle) {
    if (!player.spin_bounce.idle()) return;
    // From right above the obstacle the player goes up at 1.25 jump speeds; from beside it, away
    // at 0.75.
    const Vec2 away = along(direction(obstacle, player.position()));
    player.hspd = away.x * spin_rebound.x;
    player.vspd = away.y * spin_rebound.y;
    player.spin_bounce.arm(spin_bounce_ticks);
}

void ride_blast(obj_player& player) {
    auto* blast = player.touching<obj_rocketboom>();
    if (!blast || !blast->pushplayer) return;
    // Used up at the first touch, by a turret too, so one blast lifts at most once.
    blast->pushplayer = false;
    // Nothing would bring a turret down again.
    if (player.vehicle == vehicle_kind::turret) return;
    // For a player at y 100, a blast at 90 only stops the vertical motion, while one at 95 throws
    // the player up.
    player.vspd = blast->y < player.y - overhead ? 0 : -obj_player::mech_jumpspd;
}

// Every hit costs one point, however strong.
void player_take_damage(obj_player& player, int /*amount*/) {
    if (!player.vulnerable()) return;

    Game& game = player.game();
    if (auto* manager = game.first<GAME_MANAGER>()) manager->pause_frames = hit_stop_frames;
    player.stun = true;
    player.stun_timer.arm(stun_ticks);
    shake_screen(game, hit_shake);

    switch (player.vehicle) {
        case vehicle_kind::cat: player_take_final_hit(player); break;
        case vehicle_kind::suit: lose_point(player, game.run.cur_hp, game.progress.max_hp); break;
        case vehicle_kind::submarine:
            lose_point(player, game.run.sub_hp, game.run.sub_hp_max);
            break;
        case vehicle_kind::turret: throw_from_turret(player); break;
    }
}

void player_take_hazard_damage(obj_player& player, double push_direction) {
    player_take_damage(player, 1);
    // Applied even if the hit itself was ignored, so a hazard also throws back a player that
    // cannot be hurt just then.
    const Vec2 push = along(push_direction, hazard_push);
    player.hspd = push.x;
    player.vspd = push.y;
}

void player_spare_after_respawn(Game& game) {
    auto* player = game.first<obj_player>();
    if (!player) return;
    player->stun = true;
    player->stun_timer.arm(respawn_mercy_ticks);
}

void player_take_final_hit(obj_player& player) {
    Game& game = player.game();
    game.play_sound(snd_cat_deathcry, 100);
    scr_death(player);
    // scr_death has removed the player by now; what is left to do needs only `game`, taken
    // beforehand.
    game.frames_per_second = slow_motion;
    scr_flash(game, death_flash_speed, death_flashes);
}

void read_ahead_death(Game& game) {
    game.sprites.drawable(spr_death_spark);
    game.audio.read_ahead(snd_cat_deathcry);
}

void scr_death(GameObject& victim) {
    // This is a full blast, which also breaks rock and hurts enemies around the victim.
    victim.spawn<obj_rocketboom>();
    victim.spawn<obj_shakesmall2>();
    create_particles(victim.game(), victim.position(), kind<obj_particle1>, death_sparks);

    constexpr double spacing = 360.0 / death_puffs;
    for (int puff = 1; puff <= death_puffs; ++puff) {
        // The puffs are 72 degrees apart, each shifted by up to 18 either way: the first lies
        // between 54 and 90, and neighbours stay at least 36 apart.
        const double angle = spacing * (puff + victim.random().real(-0.25, 0.25));
        victim.spawn<obj_bulimp>(along(angle, victim.random().real(5, 15)));
    }
    qu_reset(victim.game());
    victim.remove();
}
