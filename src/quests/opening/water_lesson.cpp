// The cat recoils from a pool, is shouted into it, and finds that it can swim.

#include "core/camera.h"
#include "core/music.h"
#include "player/services.h"
#include "player/slots.h"
#include "quests/steps.h"
#include "sounds/player/cat.h"
#include "sprites/player/cat.h"
#include "world/services.h"

namespace {

constexpr double air_brake = 1.5;
constexpr double step_back_speed = -1;
constexpr double take_off_x = 270;
constexpr double let_go_x = 260;
constexpr double brink_x = 232;
constexpr double leap_speed = -3;
constexpr double paddle_left_x = 120;
constexpr double paddle_right_x = 180;
constexpr double too_deep_y = 165;
constexpr double edge_margin = cell_size;

/// The steering goes no further than the area's edges, past which a suit that came here before the
/// cat would walk out and fall for ever.
void keep_to_the_area(obj_player& player) {
    // Without a camera the edges are unknown and the keys stay as they are. With one, keys are
    // cleared but never set; both callers steer for the pool after this call, so in the water that
    // steering has the last word.
    const auto* area = player.game().first<obj_camera>();
    if (!area) return;
    if (player.x < area->xmin + edge_margin) player.key_left = false;
    if (player.x > area->xmax + screen_width - edge_margin) player.key_right = false;
}

bool in_the_pool(const obj_player& player) {
    return player.game().at_point<WATER>(player.position()) != nullptr;
}

void come_to_a_stop(obj_controller& quest) {
    if (screen_is_changing(quest.game())) return;
    take_control(quest);

    obj_player& player = player_of(quest);
    // In the air the speed is cut each tick, say from 3 to 2 to 1.33, and the step waits. The
    // single push back comes on the ground.
    if (!player.grounded) {
        player.hspd /= air_brake;
        return;
    }
    player.hspd = step_back_speed;
    music_duck(quest.game(), talk_duck, 1000);
    qu_wait(quest, 1);
}

// Works in three zones. From x 270 on the cat walks left; from 260 up to 270 it jumps as soon as
// it is on the ground; under 260 control is taken. The scene then moves on at the landing, or
// while still in the air once x is below 232.
void hop_to_the_brink(obj_controller& quest) {
    obj_player& player = player_of(quest);
    if (player.x >= take_off_x) {
        if (player.grounded) player.key_left = true;
    } else if (player.x >= let_go_x) {
        player.key_left = player.grounded;
        if (player.grounded) player.key_jump = player.key_jump_held = true;
    } else {
        take_control(quest);
        if (player.grounded || player.x < brink_x) qu_wait(quest, 1);
    }
}

// Shared by both frights. The twenty ticks leave room for the half step that follows to release
// the jump.
void start_in_fright(obj_controller& quest) {
    obj_player& player = player_of(quest);
    player.key_jump = player.key_jump_held = true;
    quest.game().play_sound(CatMeow, 100);
    qu_wait(quest, 20);
}

void back_away_in_fright(obj_controller& quest) {
    player_of(quest).key_right = true;
    start_in_fright(quest);
}

void release_jump_and_right(obj_controller& quest) {
    release_jump(quest);
    player_of(quest).key_right = false;
}

Script::Action bristle_for(int ticks) {
    // The count is captured by copy because the action runs after this call has returned. The
    // movement state is switched off so that the scared sprite stays until relax sets a state
    // again.
    return once_grounded([=](obj_controller& quest) {
        obj_player& player = player_of(quest);
        player.move_state = scr_none;
        player.sprite = spr_cat_scared;
        player.frame = player.iindex = 0;
        player.key_jump = player.key_jump_held = false;
        qu_wait(quest, ticks);
    });
}

// Undoes bristle_for. After the second fright this waits until edge_forward, so the movement state
// stays off through the lines in between.
void relax(obj_controller& quest) {
    player_of(quest).move_state = scr_cat_ground;
}

void edge_forward(obj_controller& quest) {
    relax(quest);
    player_of(quest).sprite = spr_cat_idle;
    player_of(quest).key_left = true;
}

void leap_in(obj_controller& quest) {
    obj_player& player = player_of(quest);
    player.key_jump = player.key_jump_held = player.key_left = true;
    player.hspd = leap_speed;
}

void scrabble_back(obj_controller& quest) {
    obj_player& player = player_of(quest);
    // The press ends here while the held key stays down from leap_in. Left stays down too until
    // the cat is in the pool, and then it turns back to the right.
    player.key_jump = false;
    keep_to_the_area(player);
    if (!in_the_pool(player)) return;
    player.key_left = false;
    player.key_right = player.key_jump_held = true;
}

void paddle(obj_controller& quest) {
    obj_player& player = player_of(quest);
    keep_to_the_area(player);
    if (!in_the_pool(player)) return;
    // Between 120 and 180 the keys keep their last direction, which makes the cat swim to and fro:
    // right from below 120 until past 180, then left until below 120 again.
    if (player.x < paddle_left_x || player.x > paddle_right_x) {
        player.key_right = player.x < paddle_left_x;
        player.key_left = !player.key_right;
    }
    // A stroke needs both depth and sinking, a y beyond 165 and a downward speed of at least 1, so
    // there is no new stroke while the cat is still rising.
    player.key_jump = player.y > too_deep_y && player.vspd >= 1;
}

void keep_swimming(obj_controller& quest) {
    player_of(quest).old_move_state = player_of(quest).move_state;
}

const Script qu_004{
    {0, come_to_a_stop},
    {1, hop_to_the_brink},
    {2, wait_step(20)},
    {3, start_in_fright},
    {3.5, release_jump},
    {4, bristle_for(60)},
    {5, opening(43, gary(0)).wait(5).then(relax)},
    {6, back_away_in_fright},
    {6.5, release_jump_and_right},
    {7, bristle_for(20)},
    {8, say(44, gary(2)).wait(5)},
    {9, say(45, cat(4)).wait(5).then(face_left)},
    {10, say(46, gary(0)).wait(5)},
    {11, say(511, cat(1)).wait(5)},
    {12, say(47, gary(1)).wait(5)},
    {13, say(511, cat(1)).wait(5)},
    {14, say(511, gary(3)).wait(5)},
    {15, say(511, cat(0)).wait(5).then(edge_forward)},
    {15.5, take_control},
    {16, say(48, gary(4)).wait(30).shake(40).stab().then(leap_in)},
    {16.5, scrabble_back},
    {17, say(0, gary(2)).wait(10).meanwhile(paddle).then(take_control)},
    {18, finish_room_event().then(keep_swimming).with_story_beat()},
};

}  // namespace

void add_water_lesson(Catalogue& catalogue) {
    catalogue.quest("qu_004", qu_004);
}
