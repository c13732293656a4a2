// The end of the duel: beaten, the copy rises to the middle of the room and sweeps it with a twin
// beam that throws the suit about, then walks back to where he stood. Also the prop that stands in
// for him before the fight, whose doors wake him.

#include <cmath>

#include "bosses/beam.h"
#include "bosses/gary/on_foot.h"
#include "core/effects.h"
#include "core/music.h"
#include "core/screen_effects.h"
#include "music.h"
#include "player/services.h"
#include "player/slots.h"
#include "quests/services.h"
#include "sounds/bosses/vent.h"
#include "sounds/common.h"
#include "sounds/player/cat.h"
#include "sprites/bosses/gary.h"
#include "sprites/player/suit.h"
#include "world/doors/lock_door.h"
#include "world/movement.h"

namespace {

using Gary = obj_boss_gary;

constexpr Vec2 room_middle{152, 96};
// The box is centred on room_middle, and its corners lie about 163 px away (140 across, 84 down).
// A beam_reach of 168 therefore passes the walls of the box at every angle.
constexpr Box beam_box{12, 12, 292, 180};
constexpr double beam_reach = 168;
constexpr double beam_width = 5;
// The count loses half a unit a tick, so it lasts twice as many ticks as its value, and a
// puff_every of 4 means a puff every 8 ticks.
constexpr double timer_fall = 0.5;
constexpr double turn_gain = 0.025;
constexpr double blink_base = 3;
constexpr int puff_every = 4;

constexpr int hurt_ticks = 90;
constexpr double knock_up = -2;
constexpr double knock_across = 2;
constexpr double knocked_toward = 80;
constexpr double last_knock_up = -3;
constexpr int hit_shake = 10;
constexpr double hit_flash_speed = 0.4;
constexpr int hit_flashes = 2;
constexpr double hum_pitch_base = 0.825;
constexpr double hum_pitch_per = 1.0 / 8;

constexpr double hover_frame = 1;
constexpr double home_within = 6;
constexpr double rising_frame_below = -0.6;
constexpr double top_frame_below = 0.6;
constexpr double run_frame_speed = 0.2;
constexpr double prop_frame_speed = 0.05;

constexpr double theme_hush_ms = 1000;
constexpr int loud = 100;

obj_player* player_of(const Game& game) {
    return game.first<obj_player>();
}

/// A beam touched the player who was clear of it a tick ago: it costs a hit point, but never the
/// last.
void knock_about(obj_gary_lazer_fx& laser, obj_player& player) {
    Game& game = laser.game();
    player.stun_timer.arm(hurt_ticks);
    game.play_sound(CatHurt, loud);
    player.vspd = knock_up;
    // The throw is always toward x = 80: a player at 200 gets -2 across, one at 40 gets 2.
    player.hspd = knock_across * sign(knocked_toward - player.x);
    // A jump press made on the player's behalf. The beam's next tick clears it again, so it counts
    // as one press and not as a held series.
    if (player.move_state != Routine(scr_plr_jump)) player.key_jump = true;
    if (player.vehicle == vehicle_kind::suit) player.sprite = spr_mech_hurt;
    // The floor of 1 keeps the finale from killing: 5 hit points become 4, but 1 stays 1.
    game.run.cur_hp = static_cast<int>(clamp(game.run.cur_hp - 1, 1, game.progress.max_hp));
    game.play_sound(bgm_boss_stab, loud);
    shake_screen(game, hit_shake);
    scr_flash(game, hit_flash_speed, hit_flashes);
}

/// The last contact throws the suit clear, and the copy walks home.
void end_the_beam(obj_gary_lazer_fx& laser, obj_player& player, Gary* gary) {
    Game& game = laser.game();
    player.stun = true;
    player.vspd = last_knock_up;
    player.hspd = sign(knocked_toward - player.x);
    qu_face(game, kind<obj_player>, -1);
    player_updategundir(player);
    if (gary) {
        // blink() ran earlier in the same tick and may have just hidden him; with the beam gone,
        // nothing here would show him again.
        gary->visible = true;
        gary->state = gary_state_ending;
        gary->hspd = 1;
    }
    laser.remove();
}

/// He blinks ever faster as the beam speeds up: the tick his count runs out, he is not drawn.
void blink(obj_gary_lazer_fx& laser, Gary* gary) {
    if (!gary) return;
    gary->visible = true;
    // The count falls by 3 a tick at speed 0, by 6 at speed 1 and by 9 at speed 2, so the time
    // between blinks halves by speed 1. Each blink hides him for one tick, since the next call
    // shows him first.
    laser.flashtimer -= blink_base + (blink_base * laser.bullet_hell_speed);
    if (laser.flashtimer > 0) return;
    laser.flashtimer = laser.flashtimer_max;
    gary->visible = false;
}

void aim_beams(obj_gary_lazer_fx& laser) {
    // One reach is used both ways, so the two beams always point in opposite directions from the
    // same centre.
    const Vec2 reach = along(laser.bullet_hell_angle, beam_reach);
    laser.laser_1 = pull_beam_end(laser.position() + reach, laser.position(), beam_box, beam_reach);
    laser.laser_2 = pull_beam_end(laser.position() - reach, laser.position(), beam_box, beam_reach);
}

void keep_humming(obj_gary_lazer_fx& laser) {
    Game& game = laser.game();
    if (!game.audio.playing(laser.hum)) laser.hum = game.loop_sound(snd_ventboss_lazer_loop, loud);
    // The pitch is set after any restart, so that a new voice does not sound at its plain pitch.
    // It climbs with the turning: 0.825 at speed 0, 0.95 at speed 1.
    game.audio.set_pitch(laser.hum, hum_pitch_base + (laser.bullet_hell_speed * hum_pitch_per));
}

// The trigger given to the doors while the prop stands in: it refuses as long as the prop exists,
// and after that the usual check of the room's enemies decides.
bool may_open_after_the_copy(Game& game, bool override_enemy_destroy) {
    return !game.exists<obj_gary_on_ground>() &&
           scr_door_trigger_eny_all(game, override_enemy_destroy);
}

void process_unhide_final_phase2(obj_door_auto_U& door) {
    qu_set(door.game(), qu_finalboss2_intro);
}

}  // namespace

void gary_phase2_death(Gary& gary) {
    Game& game = gary.game();
    qu_set(game, qu_finalboss2_outro);
    gary.state = gary_state_lazer;
    // The prop's place is the spot he walks home to after the beam. Without a prop, target_x keeps
    // the value it had.
    if (auto* prop = game.first<obj_gary_on_ground>()) gary.target_x = prop->x;
    ensure_music_manager(game).current_main_theme = mu_way_home;
    music_duck(game, 0, theme_hush_ms);
}

void gary_state_lazer(Gary& gary) {
    // An exact comparison works because approach() ends on its target. The two axes move at their
    // own speeds, so one may arrive first and wait for the other.
    if (gary.position() != room_middle) {
        gary.sprite = spr_gary_levitate;
        gary.frame_speed = 0;
        gary.iindex = hover_frame;
        gary.x = approach(gary.x, room_middle.x, gary.walk_spd);
        gary.y = approach(gary.y, room_middle.y, gary.jump_height);
        return;
    }
    // This runs every tick while he hovers, so the check keeps it to one beam. He stays in this
    // state until end_the_beam() moves him on.
    if (!gary.game().exists<obj_gary_lazer_fx>()) gary.spawn<obj_gary_lazer_fx>();
}

void gary_state_ending(Gary& gary) {
    gary.j_hor = gary.x < gary.target_x ? 1 : -1;
    const bool floor = gary.on_ground();
    if (!gary.grounded) {
        if (floor) {
            // Landing falls through to the walk below in the same tick, while stepping off an edge
            // only clears the flag here and gravity starts a tick later.
            gary.grounded = true;
            gary.vspd = 0;
        } else {
            // Still in the hover's pose from the beam, its frames showing the fall.
            gary.vspd += gary.grav;
            gary.frame_speed = 0;
            // A vspd of -1 shows frame 0 for the rise, 0 shows frame 1 at the top, and 1 shows
            // frame 2 for the fall.
            gary.iindex = gary.vspd < rising_frame_below ? 0 : gary.vspd < top_frame_below ? 1 : 2;
        }
    } else if (!floor) {
        gary.grounded = false;
    }
    if (gary.grounded) {
        // Within 6 px he brakes instead of steering, which keeps him from pacing back and forth
        // over the exact spot. If he slides out of that range before stopping, the branch below
        // turns him back.
        if (std::abs(gary.x - gary.target_x) < home_within) {
            gary.hspd = approach(gary.hspd, 0, gary.acc);
            if (gary.hspd == 0) {
                gary.x_scale = -1;
                // An empty routine ends his part: he stands facing left, with no state left to
                // run.
                gary.state = {};
            }
        } else {
            gary.hspd = approach(gary.hspd, gary.j_hor * gary.walk_spd, gary.acc);
            gary.x_scale = sign(gary.target_x - gary.x);
            gary.sprite = spr_gary_run;
            gary.frame_speed = run_frame_speed * std::abs(gary.hspd);
        }
    }
    gary_collisions(gary);
    gary.animate_actor();
}

void obj_gary_lazer_fx::create() {
    depth = -1;
    aim_beams(*this);  // It is drawn before its first tick.
}

void obj_gary_lazer_fx::tick() {
    Game& here = game();
    auto* player = player_of(here);
    auto* gary = here.first<Gary>();
    if (player) {
        player->key_jump_held = true;
        // Cleared before the contact check, so that a press made by knock_about() further down
        // outlasts this tick.
        player->key_jump = false;
    }
    stopped_timer -= timer_fall;
    // The angle moves by the speed of the tick before, and then the speed grows. It gains 1 every
    // 40 ticks and has no upper limit here.
    bullet_hell_angle -= bullet_hell_speed;
    bullet_hell_speed += turn_gain;
    blink(*this, gary);
    aim_beams(*this);

    // Without a player there is no one to touch: the beam only turns.
    const bool touching = player && (here.on_line<obj_player>(laser_1, position()) ||
                                     here.on_line<obj_player>(laser_2, position()));
    // Only the tick on which contact begins counts. A beam resting on the player for ten ticks
    // costs one hit point, and it must leave them before it can strike again.
    if (touching && !hitlast) {
        hitlast = true;
        knock_about(*this, *player);
        // Time running out does not stop the beam by itself: the next fresh contact does. That
        // contact still costs its hit point, and then end_the_beam() replaces the speeds that
        // knock_about() has just set.
        if (stopped_timer <= 0) {
            end_the_beam(*this, *player, gary);
            // Leaving here matters: keep_humming() below could start the loop again for a beam
            // that has just been removed.
            return;
        }
    } else if (!touching) {
        hitlast = false;
    }
    if (is_multiple_of(stopped_timer, puff_every)) {
        for (const Vec2 end : {laser_1, laser_2}) {
            auto& puff = here.create<obj_dustcloud>(end);
            // The puffs are held still, so they mark where the ends were as the beams turn on.
            puff.hspd = puff.vspd = 0;
        }
    }
    keep_humming(*this);
}

void obj_gary_lazer_fx::draw() {
    const double phase = bullet_hell_angle / 1.5;
    // The sine adds or takes away at most 1, so each beam's width wavers between 4 and 6.
    graphics().line(position(), laser_1, beam_width + std::sin(phase));
    graphics().line(position(), laser_2, beam_width + std::sin(phase + 180));
}

void obj_gary_lazer_fx::on_remove() {
    game().audio.stop(hum);
}

void obj_gary_on_ground::create() {
    frame_speed = prop_frame_speed;
}

void obj_gary_on_ground::room_start() {
    const auto* player = player_of(game());
    // With no player, or with one on foot as the cat, the doors keep their own events and trigger,
    // and the prop is not shown.
    if (!player || player->vehicle == vehicle_kind::cat) return;
    for (auto& door : game().all<obj_door_auto_U>()) {
        door.unhide_event = process_unhide_final_phase2;
        door.trigger = may_open_after_the_copy;
    }
    visible = true;
}

void add_gary_on_foot(Catalogue& catalogue) {
    catalogue.object<obj_boss_gary, obj_enemy>("obj_boss_gary");
    catalogue.object<obj_gary_bullet, obj_enemy>("obj_gary_bullet");
    catalogue.object<obj_gary_grenade, obj_enemy>("obj_gary_grenade");
    catalogue.object<obj_gary_muzzle, ACTOR>("obj_gary_muzzle");
    catalogue.object<obj_gary_lazer_fx, ACTOR>("obj_gary_lazer_fx");
    catalogue.object<obj_gary_on_ground, ACTOR>("obj_gary_on_ground");
}
