// The cisterns' talks: the arrival, the treadmill lesson, and the mouse met on foot.

#include "core/music.h"
#include "core/screen_effects.h"
#include "player/services.h"
#include "quests/rides.h"
#include "quests/steps.h"
#include "quests/story_actors.h"
#include "sprites/story.h"
#include "world/services.h"

namespace {

constexpr double arrival_duck = 0.6;
constexpr double duck_ms = 1000;

// ---- The arrival ----

void mark_heard(obj_controller& quest) {
    set_room_state(quest.game(), RoomState::visited);
    quest.state_step = 1;
}

void begin_talk(obj_controller& quest) {
    hold_scene(quest);
    qu_wait(quest, 1);
    music_duck(quest.game(), arrival_duck, duck_ms);
}

const Script qu_011{
    {0, [](obj_controller& quest) { quest.state_step = 0.5; }},
    {0.5, mark_heard},
    {1, await_landing(begin_talk)},
    {2, opening(146, gary(0))},
    {3, say(147, gary(2))},
    {4, say(512, cat(1))},
    {5, say(148, gary(0))},
    {6, say(511, cat(0))},
    {7, say(149, gary(0))},
    {8, say(150, gary(2))},
    {9, say(511, cat(0))},
    {10, say(151, gary(3)).shake(20).plain_stab()},
    {11, say(156, gary(0))},
    {12, finish().with_music().with_story_beat()},
};

// ---- The treadmill lesson ----

constexpr double lesson_stop_x = 48;

void walk_onto_the_mill(obj_controller& quest) {
    take_control(quest);
    obj_player& player = player_of(quest);
    player.key_right = true;
    if (player.x <= lesson_stop_x) return;
    player.key_right = false;
    qu_wait(quest, 20);
}

const Script qu_010{
    {0,
     [](obj_controller& quest) {
         hold_scene(quest);
         qu_wait(quest, 1);
     }},
    {1, walk_onto_the_mill},
    {2, opening(152, gary(0)).first([](obj_controller& quest) {
         music_duck(quest.game(), arrival_duck, duck_ms);
     })},
    {3, say(511, cat(0))},
    {4, say(153, gary(3))},
    {5, say(154, gary(0))},
    {6, finish_room_event().with_story_beat()},
};

// ---- The mouse on foot ----

constexpr Vec2 den_spot{184, 169};
constexpr double mouse_idling = 0.2;  // Frame speed.
constexpr double meeting_x = 96;

void put_mouse_in_the_den(obj_controller& quest) {
    obj_mouse& mouse = pilot(quest, den_spot);
    mouse.show(spr_mouse_idle, mouse_idling);
    mouse.x_scale = 1;
    qu_wait(quest, 1);
}

/// The two turn to each other, and the suit's gun follows.
void face_each_other(obj_controller& quest) {
    obj_player& player = player_of(quest);
    obj_mouse& mouse = pilot(quest, den_spot);
    mouse.x_scale = player.x < mouse.x ? -1 : 1;
    player.face(player.x < mouse.x ? 1 : -1);
    player_updategundir(player);
}

void await_the_cat(obj_controller& quest) {
    const obj_player& player = player_of(quest);
    if (player.x <= meeting_x || !player.grounded) return;
    // The box is held only from here: a cat that leaves the suit while a box is held is kept
    // waiting for the scene, and this one would wait for the cat.
    qu_set_dialogmode(quest.game());
    music_duck(quest.game(), arrival_duck, duck_ms);
    take_control(quest);
    qu_wait(quest, 20);
    face_each_other(quest);
}

const Script qu_040{
    {0, put_mouse_in_the_den}, {1, await_the_cat},     {2, opening(35, mouse(1))},
    {3, say(49, cat(2))},      {4, say(58, mouse(0))}, {5, finish().with_music()},
};

}  // namespace

void add_cistern_talks(Catalogue& catalogue) {
    catalogue.quest("qu_010", qu_010);
    catalogue.quest("qu_011", qu_011);
    catalogue.quest("qu_040", qu_040);
}
