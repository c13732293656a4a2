// Changing between the cat and its vehicles, and what each can do.

#include "player/movement.h"
#include "player/services.h"
#include "player/slots.h"
#include "sounds/player/cat.h"
#include "sounds/player/suit.h"
#include "sprites/player/cat.h"
#include "sprites/player/suit.h"

namespace {

constexpr int upgrade_mood_ticks = 40;

}  // namespace

// Sets what the cat's body needs whatever it was before, including the ordinary collisions, which
// a submarine does not use. Movement and control are left to the caller, as in player_cat_only.
void become_cat(obj_player& player) {
    player.vehicle = vehicle_kind::cat;
    player.cat = true;
    player.visible = true;
    player.sprite = spr_cat_idle;
    player.mask = spr_cat_idle;
    player.shoot_state = scr_none;
    player.collision_state = collisions;
}

void player_cat_only(obj_player& player) {
    become_cat(player);
    player.stopped = false;
    // Works with or without floor below: scr_cat_jump moves on to scr_cat_ground as soon as it
    // finds some.
    player.move_state = scr_cat_jump;
    player.control_state = scr_plr_manual;
    player.face(-1);
    show_gun(player.game(), false);
}

// Leaves control_state and collision_state alone; player_play sets both.
void player_put_in_suit(obj_player& player, int facing) {
    // The cat may board while it slides down a wall. scr_cat_wall then no longer runs to end the
    // loop, which would play on.
    player.game().audio.stop(CatSlide);
    player.vehicle = vehicle_kind::suit;
    player.cat = false;
    player.stopped = false;
    player.visible = true;
    player.pose(spr_player_C, 0);
    player.iindex_set();
    player.mask = spr_player_C;
    player.move_state = scr_plr_ground;
    player.shoot_state = scr_plr_canshoot;
    player.face(facing);
    player_updategundir(player);
    show_gun(player.game(), true);
}

void start_boarding(obj_player& player) {
    player.game().audio.stop(CatSlide);
    player.game().play_sound(EnterSuit, 100, {0.9, 1.1});
}

bool animation_done(const obj_player& player) {
    return player.frame >= player.last_frame();
}

// Copies progress into the player, so it has to run again after an ability or a gun mod is gained;
// until then the player keeps the old values.
void ability_update(Game& game) {
    if (auto* player = game.first<obj_player>()) {
        const Progress& progress = game.progress;
        const bool larger = progress.has_mod(gun_mod::larger_gun);
        player->a_double_jump = progress.can(ability::spin_jump);
        player->a_dash = progress.can(ability::dash);
        player->hopper = progress.can(ability::hopper);
        player->repeater = progress.has_mod(gun_mod::repeater);
        player->bullet_object = larger ? kind<obj_bullet_lg> : kind<obj_bullet_sm>;
        player->muzzle_obj = larger ? kind<obj_muzzle_lg> : kind<obj_muzzle>;
        catmood_update(game, mood::happy, upgrade_mood_ticks);
    }
    if (auto* gun = game.first<obj_gun>()) gun->refit();
}

void catmood_update(Game& game, int mood, int ticks) {
    // The mood is kept in the run even when there is no player to time it.
    game.run.catmood = mood;
    if (auto* player = game.first<obj_player>()) player->mood_timer.arm(ticks);
}
