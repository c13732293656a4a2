/*
 * Aims, fires and draws the suit's arm gun. The shoot routine alternates between one that may fire
 * and one that only aims, and the player's `shoot_lock` decides when the first comes back. Both
 * set the aim anew on each run, so the pose and the gun's depth stay current during recovery. The
 * gun is an instance of its own that looks up the player when it is drawn.
 */
#include "player/gun.h"

#include "player/movement.h"
#include "player/rocket.h"
#include "player/services.h"
#include "sprites/player/suit.h"

namespace {

constexpr int shot_recovery = 7;
constexpr int shot_mood_ticks = 30;
constexpr double recoil_frame_speed = 0.5;
constexpr double wall_clearance = 4;

/// Where the gun is drawn, from the suit's origin.
Vec2 gun_offset(const obj_player& player) {
    const bool right = player.facing > 0;
    switch (player.shootdir) {
        case aim::up: return right ? Vec2{4, -7} : Vec2{-6, -7};
        case aim::down: return right ? Vec2{5, 8} : Vec2{-3, 8};
        case aim::left: return {-12, 1};
        default: return {12, 1};
    }
}

/// Where its shots start.
Vec2 mouth_offset(const obj_player& player) {
    const Vec2 heading = along(player.shootdir);
    // Facing right at an x_scale of 1, a level shot starts at (17, 1) and one aimed up at (5,
    // -15), as up is negative y.
    return {12 * heading.x + 5 * player.x_scale, 1 + 16 * heading.y};
}

int held_aim(const obj_player& player) {
    // Up wins when both keys are held; with neither, the aim is level towards the side faced.
    if (player.key_up) return aim::up;
    if (player.key_down) return aim::down;
    return player.facing > 0 ? aim::right : aim::left;
}

void strike_aiming_pose(obj_player& player) {
    const bool has_own_pose = player.spinning() || player.move_state == player_state_dash ||
                              player.sprite == spr_plr_jump;
    if (has_own_pose) return;

    const bool idle = player.sprite == spr_player_idle;
    if (aim::is_level(player.shootdir)) {
        if (!idle) player.sprite = spr_player_C;
        return;
    }
    // Idling stops at its first frame for the pose. A suit on the move keeps its frame and speed,
    // so its stride goes on through the change of sprite.
    if (idle) player.frame = player.frame_speed = 0;
    player.sprite = player.shootdir == aim::up ? spr_player_U : spr_player_D;
}

void fire_gun(obj_player& player) {
    Game& game = player.game();
    start_recovery(player, shot_recovery);
    catmood_update(game, mood::fierce, shot_mood_ticks);

    const Vec2 mouth = player.position() + mouth_offset(player);
    // The cast is unchecked, so whatever kind `bullet_object` holds has to derive from
    // player_shot.
    auto& shot = static_cast<player_shot&>(game.create(player.bullet_object, mouth));
    shot.rotation = player.shootdir;
    if (aim::is_level(player.shootdir)) {
        // The suit's speed is added so that it does not gain on its own shot. Only the size
        // counts: moving at -3 adds 3.
        shot.target_spd += std::abs(player.hspd);
    } else if (!slip_out_of_wall(shot, {-wall_clearance, 0})) {
        // Fired along a wall that the suit stands against, it must not end on that wall.
        slip_out_of_wall(shot, {wall_clearance, 0});
    }
    game.create(player.muzzle_obj, mouth + Vec2{0, 1}).rotation = player.shootdir;
}

}  // namespace

void obj_gun::create() {
    persistent = true;
    frame_speed = 0;
    refit();
    sprite = mySprite;
}

void obj_gun::tick() {
    sprite = mySprite;
    animate_actor();
    // Back at frame 0 with no speed, the gun rests until the next kick.
    if (iindex + frame_speed >= frame_count()) iindex = frame_speed = 0;
}

void obj_gun::draw() {
    const auto* player = game().first<obj_player>();
    if (!player || !player->visible) return;
    // The player's own draw skips the body at any tint but white, so the gun must vanish with it.
    if (player->sprite == spr_mech_hurt || player->tint != colors::white) return;

    Look turned;
    // Mirrored, because a turn by 180 degrees would show the gun upside down.
    if (player->shootdir == aim::left) {
        turned.x_scale = -1;
    } else {
        turned.rotation = player->shootdir;
    }
    graphics().sprite(sprite, iindex, player->position() + gun_offset(*player), turned);
}

void obj_gun::refit() {
    mySprite = game().progress.has_mod(gun_mod::larger_gun) ? spr_gun_big : spr_gun;
}

void obj_gun::kick() {
    show(mySprite, recoil_frame_speed);
}

void show_gun(Game& game, bool visible) {
    if (auto* gun = game.first<obj_gun>()) gun->visible = visible;
}

void player_updategundir(obj_player& player) {
    player.facing = player.x_scale < 0 ? -1 : 1;
    player.shootdir = player.facing < 0 ? aim::left : aim::right;
}

void shoot_direction(obj_player& player) {
    player.shootdir = held_aim(player);
    strike_aiming_pose(player);
    if (auto* gun = player.game().first<obj_gun>()) {
        gun->depth = player.depth + (player.shootdir == aim::down ? -1 : 1);
    }
}

void start_recovery(obj_player& player, int ticks) {
    // The two belong together: when the lock runs out, unlock_weapon puts the firing routine back.
    // Without the lock the gun would go on aiming and not fire.
    player.shoot_state = scr_plr_shooting;
    player.shoot_lock.arm(ticks);
    if (auto* gun = player.game().first<obj_gun>()) gun->kick();
}

void scr_plr_canshoot(obj_player& player) {
    shoot_direction(player);
    // A fresh press fires, while holding the key needs the repeater. A rocket is tried only on a
    // tick in which the gun does not fire.
    if (player.key_shoot2 || (player.key_shoot2held && player.repeater)) {
        fire_gun(player);
    } else if (player.key_shoot3) {
        try_rocket(player);
    }
}

void scr_plr_shooting(obj_player& player) {
    shoot_direction(player);
}

void add_gun(Catalogue& catalogue) {
    catalogue.object<obj_gun, ACTOR>("obj_gun");
}
