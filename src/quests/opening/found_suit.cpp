// The cat finds the suit, and tries out the gun.

#include "core/music.h"
#include "hud/services.h"
#include "player/services.h"
#include "player/slots.h"
#include "quests/services.h"
#include "quests/steps.h"
#include "sounds/player/cat.h"
#include "world/services.h"

namespace {

constexpr double well_inside_x = 64;
constexpr double pad_edge_x = 190;
constexpr double clear_of_pad_x = 180;
constexpr int volley_ticks = 64;
constexpr int shot_interval = 14;
constexpr int shots_in_volley = 3;

void duck_after_slide(obj_controller& quest) {
    if (screen_is_changing(quest.game())) return;
    music_duck(quest.game(), talk_duck, 500);
    // The player is free for part of this scene, and may simply walk out of it.
    quest.restores_music = true;
    qu_wait(quest, 1);
}

// Polls without moving on, as the player is free to roam here. Having the suit carries the scene
// on, while a screen change without it resets the quest. The suit is tested first, so a player who
// has it goes on even if the screen is changing.
void await_suit(obj_controller& quest) {
    Game& game = quest.game();
    if (game.progress.hassuit) {
        set_room_state(game, RoomState::visited);
        take_control(quest);
        qu_wait(quest, 30);
    } else if (screen_is_changing(game)) {
        qu_reset(game);
    }
}

// Steers by position: at x 195 the cat walks left, at 185 it also jumps, and at 175 it lets go of
// left and jump but keeps the jump held until it lands.
void hop_off_the_pad(obj_controller& quest) {
    obj_player& player = player_of(quest);
    const bool clear = player.x < clear_of_pad_x;
    player.key_left = !clear;
    player.key_jump = player.x < pad_edge_x && !clear;
    player.key_jump_held = player.x < pad_edge_x;
    if (clear && player.grounded) {
        player.key_jump_held = false;
        qu_wait(quest, 1);
    }
}

void meow(obj_controller& quest) {
    quest.game().play_sound(CatMeow, 100);
}

void turn_round(obj_controller& quest) {
    obj_player& player = player_of(quest);
    player.x_scale = -player.facing;
    // Comes after the flip, so that the gun is brought in line with the new facing.
    player_updategundir(player);
}

// Runs while the wait of the step before counts down from 64. The key is down for one tick when
// 42, 28 and 14 are left, which makes three shots. The test for more than zero keeps out a fourth
// at 0, which is also a multiple of 14.
void fire_volley(obj_controller& quest) {
    obj_player& player = player_of(quest);
    const int left = quest.wait.left();
    player.shoot_state = scr_plr_canshoot;
    player.key_shoot2 =
        left % shot_interval == 0 && left > 0 && left <= shots_in_volley * shot_interval;
}

// Turns the cat back again and sets a fresh wait, which the second fire_volley counts by.
void aim_up(obj_controller& quest) {
    turn_round(quest);
    player_of(quest).key_up = true;
    qu_wait(quest, volley_ticks);
}

}  // namespace

const Script qu_001{
    {0, duck_after_slide},
    {1, take_control_past(well_inside_x)},
    {2, once_grounded(wait_step(2))},
    {3, opening(36, gary(0)).wait(5)},
    {4, say(37, gary(0)).wait(5)},
    {5, let_player_roam(10)},
    {6, await_suit},
    {7, hop_off_the_pad},
    {8, opening(38, gary(2)).wait(5)},
    {9, say(39, gary(1)).prompt(controller_button::Y).wait(5)},
    {10, say(40, gary(0)).first(forget_prompt).wait(5)},
    {11, say(41, gary(0)).wait(5)},
    {12, say(512, cat(2)).wait(volley_ticks).then(meow).then(turn_round)},
    {12.5, fire_volley},
    {13, aim_up},
    {13.5, fire_volley},
    {14, say(42, gary(2)).wait(5).meanwhile(take_control)},
    {15, finish_room_event().with_save().with_story_beat()},
};

void add_found_suit(Catalogue& catalogue) {
    catalogue.quest("qu_001", qu_001);
}
