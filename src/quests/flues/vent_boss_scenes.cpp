// Before and after the vent boss: the mouse waits in the arena, boasts, and leaps into its fan
// machine; beaten, it is thrown out of the wreck, hints at a new body and flees.

#include <algorithm>

#include "bosses/fight.h"
#include "bosses/vent/vent_boss.h"
#include "core/effects.h"
#include "core/music.h"
#include "core/screen_effects.h"
#include "enemies/services.h"
#include "music.h"
#include "player/services.h"
#include "quests/services.h"
#include "quests/steps.h"
#include "quests/story_actors.h"
#include "sounds/story.h"
#include "sprites/story.h"
#include "world/movement.h"

namespace {

constexpr double middle = screen_width / 2.0;
constexpr Vec2 pilot_post{middle, screen_height - 16};
constexpr Vec2 cockpit{middle, screen_height / 2.0};
constexpr double out_of_arena = 1000;
constexpr double pilot_stop_x = 72;  // The mouse runs no further left, and the player walks there.
constexpr double thrown_from_wall = 72;
constexpr double bridge_height = 100;  // Floors above this are the arena's bridge.
constexpr double waiting_speed = 0.1;
constexpr double idle_speed = 0.15;
constexpr int leaping_frame = 1;
constexpr int falling_frame = 2;

void move_enemies(Game& game, double by) {
    for (auto& enemy : game.all<obj_enemy>()) enemy.x += by;
}

// ---- Before ----

void clear_the_stage(obj_controller& quest) {
    Game& game = quest.game();
    scr_flash(game, 0.3, 2);
    move_enemies(game, -out_of_arena);
    if (!game.exists<obj_mouse>()) place_waiting_mouse(game, pilot_post);
    qu_wait(quest, 30);
    pose(spr_mouse_run, 0.2)(quest);
}

/// Runs left, never past its post. There it turns to the player and idles.
Script::Action run_left(double speed) {
    return [=](obj_controller& quest) {
        obj_mouse& mouse = pilot(quest);
        mouse.x = std::max(pilot_stop_x, mouse.x - speed);
        if (mouse.x <= pilot_stop_x && mouse.x_scale < 0) {
            mouse.x_scale = 1;
            pose(spr_mouse_idle, idle_speed)(quest);
        }
    };
}

void hold_down(obj_controller& quest) {
    player_of(quest).key_down = true;
}

void begin_drop(obj_controller& quest) {
    run_left(0.5)(quest);
    hold_down(quest);
    qu_wait(quest, 90);
}

/// Down and jump together take a player on the bridge through it, to the floor.
void drop_from_bridge(obj_controller& quest) {
    obj_player& player = player_of(quest);
    if (player.grounded && player.y < bridge_height) {
        player.key_jump = true;
    } else {
        take_control(quest);
    }
    hold_down(quest);
    run_left(1)(quest);
}

void idle_facing_right(obj_controller& quest) {
    pilot(quest).x_scale = 1;
    pose(spr_mouse_idle, idle_speed)(quest);
}

void turn_to_mouse(obj_controller& quest) {
    obj_player& player = player_of(quest);
    if (player.x_scale > 0) {
        player.key_left = true;
    } else {
        take_control(quest);
    }
}

Script::Action pilot_speed(double speed) {
    return [=](obj_controller& quest) { pilot(quest).frame_speed = speed; };
}

Talk boast(Talk talk) {
    return talk.wait(20).plain_stab();
}

void crouch_to_leap(obj_controller& quest) {
    if (!qu_trigger(quest)) return;
    Game& game = quest.game();
    hud_text_reset(game);
    obj_mouse& mouse = pilot(quest);
    mouse.show(spr_mouse_run, 0);
    mouse.iindex = leaping_frame;
    qu_wait(quest, 5);
    play_stab(quest);
    scr_flash(game, 0.2, 8);
    shake_screen(game, 25);
}

void walk_back_to_post(obj_controller& quest) {
    obj_player& player = player_of(quest);
    if (player.x > pilot_stop_x) {
        player.key_left = true;
    } else {
        take_control(quest);
    }
}

void leap_into_machine(obj_controller& quest) {
    walk_back_to_post(quest);
    if (!leap_into(pilot(quest), cockpit)) return;
    Game& game = quest.game();
    scr_flash(game, 0.5, 12);
    start_boss_music(game, mu_vent_fight);
    qu_wait(quest, 20);
}

void face_the_middle(obj_controller& quest) {
    obj_player& player = player_of(quest);
    if (player.x > pilot_stop_x) {
        player.key_left = true;
        return;
    }
    take_control(quest);
    if (player.x_scale < 0) player.key_right = true;
}

void start_fight(obj_controller& quest) {
    Game& game = quest.game();
    for (auto& enemy : game.all<obj_enemy>()) enemy.x = enemy.start_position().x;
    game.remove_all<obj_mouse>();
    scr_unhide_enemies(game);
}

// ---- After ----

void wreck_machine(obj_controller& quest) {
    Game& game = quest.game();
    const auto* boss = game.first<obj_boss_vent>();
    if (!game.exists<obj_mouse>()) game.create<obj_mouse>(boss ? boss->position() : cockpit);
    obj_mouse& mouse = pilot(quest);
    music_duck(game, 0, 0);
    game.play_sound(snd_mouse_deathcry, 100);
    mouse.show(spr_mouse_run, 0);
    mouse.iindex = falling_frame;

    // The two face each other from opposite sides.
    obj_player& player = player_of(quest);
    const int way = player.x > middle ? -1 : 1;
    qu_face(game, kind<obj_player>, way);
    player_updategundir(player);
    throw_across(mouse, -way, thrown_from_wall);
    scr_flash(game, 0.6, 10);
    game.remove_all<obj_boss_vent>();
}

void flee(obj_controller& quest) {
    if (!qu_trigger(quest)) return;
    vanish_in_a_puff(pilot(quest));
    opening(255, ::mouse(0)).wait(30).shake(20)(quest);
}

}  // namespace

void place_waiting_pilot(Game& game) {
    place_waiting_mouse(game, pilot_post);
}

const Script qu_ventboss_intro{
    {0, clear_the_stage},
    {0.5, run_left(0.5)},
    {1, begin_drop},
    {1.5, drop_from_bridge},
    {2, opening(20, cat(0)).wait(45).first(idle_facing_right)},
    {2.5, turn_to_mouse},
    {3, say(244, mouse(0))
            .wait(20)
            .meanwhile(take_control)
            .shake(20)
            .flash(0.4, 3)
            .then(pilot_speed(0.2))},
    {4, boast(say(245, gary(1))).flash(0.25, 1).shake(10)},
    {5, boast(say(246, mouse(2))).then(pilot_speed(0.25)).flash(0.3, 2).shake(15)},
    {6, boast(say(247, mouse(1))).flash(0.3, 2).shake(15)},
    {7, boast(say(248, gary(4))).then(pilot_speed(0.25)).flash(0.3, 2).shake(15)},
    {8, boast(say(249, gary(3))).flash(0.5, 6).shake(20)},
    {9, boast(say(26, cat(4))).flash(0.5, 6).shake(20)},
    {10, crouch_to_leap},
    {11, leap_into_machine},
    {11.5, face_the_middle},
    {12, finish().at_once().then(start_fight)},
};

// The doors open as soon as the boss is gone, and their opening hands control back: the cat is
// held again every tick, or it could walk off before the heal and the save.
const Script qu_ventboss_outro{
    {
        {0, opening(250, mouse(2)).wait(20).first(wreck_machine).shake(40)},
        {1, once_pilot_lands(
                opening(251, mouse(3)).wait(10).shake(10).then(pose(spr_mouse_idle, waiting_speed)),
                bridge_height)},
        {2, say(252, mouse(0)).wait(10)},
        {3, say(253, gary(4)).wait(20)},
        {4, say(254, mouse(0)).wait(20)},
        {5, flee},
        {6, say(256, gary(1)).wait(10)},
        {7, say(257, gary(1)).wait(10)},
        {8, say(258, gary(0)).wait(10)},
        {9, fight_won().healed().wait(10)},
        {10, finish().at_once().with_story_beat()},
    },
    {{0.5, 9, take_control}},
};

namespace {

// An older telling of the same intro, with its own words, kept for the editor's test play:
// nothing in the world starts it.
const Script qu_028{
    {0, clear_the_stage},
    {0.5, run_left(0.5)},
    {1, begin_drop},
    {1.5, drop_from_bridge},
    {2, opening("Mrrp?", cat(0)).wait(45).first(idle_facing_right)},
    {2.5, turn_to_mouse},
    {3, say("You again! These flues are mine, cat.", mouse(0))
            .wait(20)
            .meanwhile(take_control)
            .shake(20)
            .flash(0.4, 3)
            .then(pilot_speed(0.2))},
    {4, boast(say("Careful. That thing is all fans and no brakes.", gary(1)))
            .flash(0.25, 1)
            .shake(10)},
    {5, boast(say("Fans, shields, and a laser. Try and stop it!", mouse(2)))
            .then(pilot_speed(0.25))
            .flash(0.3, 2)
            .shake(15)},
    {6, boast(say("Get to a turret. Now!", gary(4))).flash(0.5, 6).shake(20)},
    {7, crouch_to_leap},
    {8, leap_into_machine},
    {8.5, face_the_middle},
    {9, finish().at_once().then(start_fight)},
};

}  // namespace

void add_vent_boss_scenes(Catalogue& catalogue) {
    catalogue.quest("qu_ventboss_intro", qu_ventboss_intro);
    catalogue.quest("qu_ventboss_outro", qu_ventboss_outro);
    catalogue.quest("qu_028", qu_028);
}
