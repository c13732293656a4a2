/*
 * Sets up the player and drives its tick. What the player does is held in four routine fields, and
 * other code changes its behaviour by swapping them. Between the shoot and collision routines come
 * enemies, water, the rocket blast and blinking; the animation and the timers close the tick.
 * Whether it starts on foot or in the suit depends on the progress, the map and the nearest save
 * point's kind.
 */
#include "player/player.h"

#include "hud/services.h"
#include "player/damage.h"
#include "player/services.h"
#include "player/slots.h"
#include "player/turret.h"
#include "player/water.h"
#include "sounds/player/cat.h"
#include "sounds/player/suit.h"
#include "sprites/player/suit.h"
#include "world/services.h"

namespace {

constexpr double player_depth = -6;
constexpr int hurt_pose_until = 45;  // Ticks of stun left.
constexpr int blink_period = 8;

/// In these maps the cat goes on foot, unless it was saved in the suit.
constexpr bool is_cat_map(int map_num) {
    return map_num == maps::sorting_hall || map_num == maps::flues;
}

bool in_suit_room(const Game& game) {
    // A save point, if there is one, decides alone; the saved vehicle counts only without it.
    if (const auto* station = game.first<obj_save_point>()) return !station->mini;
    const vehicle_kind saved = game.progress.vehicle;
    return saved == vehicle_kind::suit || saved == vehicle_kind::submarine;
}

bool starts_as_cat(const Game& game) {
    // Comes before the map rules, so that without a suit no save point can put the player in one.
    if (game.progress.gary_defeated || !game.progress.hassuit) return true;
    if (game.run.editor && game.editor_prefs.editor_start_cat) return true;
    return (is_cat_map(current_map(game)) || is_item_room(game)) && !in_suit_room(game);
}

void blink_while_stunned(obj_player& player) {
    // At 16 ticks left the phase is 0 and the tint turns black, at 12 it is 4 and turns white
    // again: four ticks of each. The player's draw shows nothing unless the tint is white, so
    // black means hidden.
    const int phase = player.stun_timer.left() % blink_period;
    if (!player.stun || phase == blink_period / 2) {
        player.tint = colors::white;
    } else if (phase == 0) {
        player.tint = colors::black;
    }
}

void unlock_weapon(obj_player& player) {
    switch (player.vehicle) {
        case vehicle_kind::cat: player.shoot_state = scr_none; break;
        case vehicle_kind::suit: player.shoot_state = scr_plr_canshoot; break;
        case vehicle_kind::submarine: player.shoot_state = scr_plr_canshoot_sub; break;
        case vehicle_kind::turret: break;
    }
}

void end_spin_bounce(obj_player& player) {
    player.spinhit = false;
    // The spin may have ended before its timer did, and the move routine that has replaced it must
    // then be left alone.
    if (!player.spinning()) return;
    player.move_state = scr_plr_jump;
    player.game().play_sound(snd_spin_jump_ready, 5);
}

void run_timers(obj_player& player) {
    if (player.shoot_lock.tick()) unlock_weapon(player);
    if (player.stun_timer.tick()) player.stun = false;
    // The timers run after the move and shoot routines, so this pose replaces the sprite that
    // those have picked.
    if (player.vehicle == vehicle_kind::suit && player.stun_timer.left() > hurt_pose_until) {
        player.sprite = spr_mech_hurt;
    }
    if (player.mood_timer.tick()) player.game().run.catmood = mood::neutral;
    if (player.breath_timer.tick()) breathe_out(player);
    if (player.spin_bounce.tick()) end_spin_bounce(player);
}

}  // namespace

void obj_player::create() {
    game().log("Cat Create: Happened!");
    persistent = true;
    depth = player_depth;
    ability_update(game());
    game().run.catmood = mood::neutral;
    game().run.cur_hp = game().progress.max_hp;

    auto* gun = game().first<obj_gun>();
    // The gun is persistent, so one may already be there, and a second is not wanted.
    if (!gun) gun = &spawn<obj_gun>();
    gun->depth = depth - 1;

    if (starts_as_cat(game())) {
        player_cat_only(*this);
    } else {
        player_put_in_suit(*this, 1);
        control_state = scr_plr_manual;
        collision_state = collisions;
        UI_entermech(game());
    }
}

void obj_player::room_start() {
    read_ahead_death(game());
}

void obj_player::tick() {
    // A frozen tick skips the timers too, so a stun or a shot's recovery waits until the player
    // runs again.
    if (!collision_state || screen_is_changing(game())) return;

    // The order matters: control sets the keys that the move routine reads, the shoot routine aims
    // by the facing and speed that result, and the collision routine applies the speed last.
    control_state(*this);
    move_state(*this);
    shoot_state(*this);
    touch_enemies(*this);
    // A touch can kill, and a removed player must not go on to move or run its timers.
    if (removed()) return;

    check_water(*this);
    ride_blast(*this);
    blink_while_stunned(*this);
    collision_state(*this);
    iindex_set();
    run_timers(*this);
}

void obj_player::draw() {
    if (vehicle == vehicle_kind::turret) draw_aim_lines(*this);
    if (tint == colors::white) draw_self_actor();
}

void obj_player::on_remove() {
    // The slide sound and the persistent gun would otherwise outlast the player.
    game().audio.stop(CatSlide);
    game().remove_all<obj_gun>();
}

bool obj_player::under_manual_control() const {
    return control_state == scr_plr_manual;
}

bool obj_player::spinning() const {
    return move_state == scr_plr_djump;
}

void obj_player::face(int side) {
    if (side == 0) return;
    facing = side;
    x_scale = side;
}

void obj_player::pose(SpriteId picture, double speed, double first_frame) {
    sprite = picture;
    frame_speed = speed;
    frame = first_frame;
}

void obj_player::leave_platform() {
    plat_id = nullptr;
    p_type = {};
    p_x = -1;
}

void add_player_object(Catalogue& catalogue) {
    catalogue.object<obj_player, ACTOR>("obj_player");
}
