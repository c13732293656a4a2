// The first scene of a new game: the wreck comes down and throws the cat clear.

#include "core/camera.h"
#include "core/music.h"
#include "core/screen_effects.h"
#include "player/services.h"
#include "player/slots.h"
#include "quests/steps.h"
#include "sounds/common.h"
#include "sounds/player/cat.h"
#include "world/breakable/wreck.h"

namespace {

constexpr Vec2 inside_wreck{152, 90};
// Three to the right and one up, as y grows downwards.
constexpr Vec2 throw_speed{3, -1};

// Sets up what later steps undo: throw_cat_clear makes the cat visible and gives it a movement
// state again, and release_camera lets the camera follow at the very end. An exit added in between
// would have to restore all three.
void hide_cat_in_wreck(obj_controller& quest) {
    Game& game = quest.game();
    take_control(quest);
    game.frames_per_second = full_speed;
    music_duck(game, talk_duck, 500);
    let_camera_follow(game, false);

    obj_player& player = player_of(quest);
    player.move_state = scr_none;
    player.move_to(inside_wreck);
    player.visible = false;
    qu_wait(quest, 2);
}

void shake_until_wreck_lands(obj_controller& quest) {
    keep_shaking(quest, 10);
    const auto* wreck = quest.game().first<obj_wreckage>();
    // A missing wreck counts as landed, so the scene cannot wait on it for ever.
    if (!wreck || wreck->landed()) qu_wait(quest, 1);
}

void throw_cat_clear(obj_controller& quest) {
    obj_player& player = player_of(quest);
    player.visible = true;
    player.move_state = scr_cat_jump;
    // Stays held through the flight; await_landing lets it go.
    player.key_jump_held = true;
    player.hspd = throw_speed.x;
    player.vspd = throw_speed.y;

    Game& game = quest.game();
    scr_flash(game, 0.5, 8);
    shake_screen(game, 20);
    game.play_sound(GrenadeBlowup, 100);
    game.play_sound(GrenadeBlowup_Layer2, 100);
    qu_wait(quest, 1);
}

// Does nothing until the cat touches the ground, so everything below the test belongs to the
// moment of landing.
void await_landing(obj_controller& quest) {
    obj_player& player = player_of(quest);
    if (!player.grounded) return;

    player.key_jump_held = false;
    quest.game().frames_per_second = full_speed;
    quest.game().play_sound(CatMeow, 100, {0.8, 1.2});
    // Left until the cat is down, since it was hidden inside the wreck, and a solid wreck could
    // have caught it on the way out.
    if (auto* wreck = quest.game().first<obj_wreckage>()) wreck->turn_solid();
    qu_wait(quest, 20);
}

// Presses the keys as a player would and leaves them down. Step 9.5 releases the jump during the
// seven ticks of waiting, and take_control follows with the next line.
void hop_left(obj_controller& quest) {
    obj_player& player = player_of(quest);
    player.x_scale = 1;
    player.key_jump = player.key_jump_held = player.key_left = true;
}

// Needed because following was turned off in the first step.
void release_camera(obj_controller& quest) {
    let_camera_follow(quest.game(), true);
}

const Script qu_000{
    {0, hide_cat_in_wreck},
    {1, shake_until_wreck_lands},
    {2, throw_cat_clear},
    {3, await_landing},
    {4, opening(511, cat(0)).wait(5)},
    {5, say(16, gary(1)).nervous().wait(5)},
    {6, say(17, gary(1)).nervous().wait(5)},
    {7, say(18, gary(0)).wait(5)},
    {8, say(19, gary(1)).wait(5)},
    {9, say(511, gary(0)).wait(7).then(hop_left)},
    {9.5, release_jump},
    {10, say(20, cat(0)).wait(5).meanwhile(take_control)},
    {11, say(21, gary(1)).wait(5)},
    {12, say(22, gary(2)).wavy().wait(5)},
    {13, say(23, gary(1)).wait(5)},
    {14, say(24, gary(0)).wait(5)},
    {15, say(25, gary(0)).wait(5)},
    {16, say(511, cat(0)).wait(5)},
    {17, say(26, cat(2)).wait(5)},
    {18, say(511, gary(0)).wait(5)},
    {19, say(27, gary(3)).wait(5).flash(0.3, 2).shake(40).stab()},
    {20, say(28, gary(0)).wait(5)},
    {21, say(29, gary(0)).wait(5)},
    {22, say(30, gary(0)).wait(5)},
    {23, say(31, gary(0)).wait(5)},
    {24, say(32, gary(0)).wait(5)},
    {25, say(33, gary(0)).wait(5)},
    {26, say(511, cat(0)).wait(5)},
    {27, say(34, gary(0)).wait(5)},
    {28, say(512, cat(2)).wait(5).then(face_left)},
    {29, say(35, gary(2)).wait(5)},
    {30, finish_room_event().then(release_camera).with_save().with_story_beat()},
};

}  // namespace

void add_crash(Catalogue& catalogue) {
    catalogue.quest("qu_000", qu_000);
}
