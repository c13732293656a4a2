// The way into the keeper's lab: the console's voice on the ride down to the nursery, and its last
// warning before the lab's own lift.

#include "core/camera.h"
#include "core/music.h"
#include "quests/rides.h"
#include "world/services.h"

namespace {

constexpr double warning_duck = 0.6;
constexpr double warning_stop = 100;  ///< The player is walked in this far from the hall's edge.

void begin_lab_ride(obj_controller& quest) {
    hold_scene(quest);
    music_duck(quest.game(), talk_duck, music_return_ms);
    qu_wait(quest, 1);
}

/// The landing gives nothing back: control stays held until the lift is down.
Talk held(Talk talk) {
    return talk.meanwhile(take_control);
}

void hold_in_silence(obj_controller& quest) {
    take_control(quest);
    fall_silent(quest);
}

// The console's voice rides along with the cat down to the nursery.
const Script qu_030{
    {
        {0, wait_step(1)},
        {1, begin_lab_ride},
        {2, opening(265, bigpc(0))},
        {3, say(266, bigpc(1))},
        {4, say(267, bigpc(2))},
        {5, say(511, cat(0))},
        {6, say(268, bigpc(0))},
        {7, say(269, bigpc(0))},
        {8, say(270, bigpc(0))},
        {9, say(512, cat(1)).then(mark_ride_heard)},
        {10, held(say(271, bigpc(0)))},
        {11, hold_in_silence},
        {12, await_landing(finish().at_once().with_story_beat().with_music())},
    },
    {{2, 9, process_loop_incubator_elevator}},
};

// ---- The last warning ----

void walk_in_once_settled(obj_controller& quest) {
    if (screen_is_changing(quest.game())) return;
    take_control(quest);
    qu_wait(quest, 1);
}

/// The hall is met from the left on the way to the lift, but a player that comes back from the lift
/// enters it at its right edge, and would be held there through the whole talk, half out of it.
/// Either way the player is walked in from the side it came by.
void walk_to_the_warning(obj_controller& quest) {
    obj_player& player = player_of(quest);
    const auto* camera = quest.game().first<obj_camera>();
    const double right_end = (camera ? camera->xmax - obj_camera::home : 0) + screen_width;
    player.key_right = player.x < warning_stop;
    player.key_left = player.x > right_end - warning_stop;
    if (player.key_right || player.key_left) return;
    if (player.grounded) qu_wait(quest, 1);
}

void duck_for_the_warning(obj_controller& quest) {
    music_duck(quest.game(), warning_duck, music_return_ms);
    set_room_state(quest.game(), RoomState::visited);
}

const Script qu_034{
    {0, walk_in_once_settled},
    {1, walk_to_the_warning},
    {2, opening(272, bigpc(6)).first(duck_for_the_warning)},
    {3, say(273, cat(0))},
    {4, say(274, bigpc(0))},
    {5, say(275, cat(0))},
    {6, say(276, bigpc(0))},
    {7, say(277, bigpc(0))},
    {8, say(278, bigpc(4))},
    {9, say(279, cat(0))},
    {10, say(280, bigpc(0))},
    {11, say(281, bigpc(2))},
    {12, say(282, bigpc(2))},
    {13, say(283, bigpc(0))},
    {14, say(284, bigpc(2))},
    {15, say(285, bigpc(1))},
    {16, say(286, bigpc(0))},
    {17, say(287, cat(2))},
    {18, say(288, bigpc(2))},
    {19, say(289, bigpc(5))},
    {20, say(290, bigpc(0))},
    {21, say(287, cat(2))},
    {22, finish().with_music().with_story_beat()},
};

}  // namespace

void add_lab_arrival(Catalogue& catalogue) {
    catalogue.quest("qu_030", qu_030);
    catalogue.quest("qu_034", qu_034);
}
