// The first ride down into the hub. The shaft goes on for as long as the talk does.

#include "core/camera.h"
#include "core/music.h"
#include "quests/steps.h"
#include "world/services.h"
#include "world/stations/elevator.h"

namespace {

/// The shaft's scenery has to repeat at this interval.
constexpr double shaft_period = 128;

void process_loop_hub_elevator(obj_controller& quest) {
    Game& game = quest.game();
    auto* elevator = game.first<obj_demo_end_elevator>();
    const auto* camera = game.first<obj_camera>();
    if (!elevator || !camera || camera->y <= camera->ymin + shaft_period) return;

    elevator->y -= shaft_period;
    player_of(quest).y -= shaft_period;
    process_try_center_camera(game);
}

Talk in_shaft(Talk talk) {
    return talk.meanwhile(process_loop_hub_elevator);
}

/// The landing gives control back, whichever line it comes in.
Talk descending(Talk talk) {
    return talk.meanwhile(take_control);
}

void begin_ride(obj_controller& quest) {
    hold_scene(quest);
    music_duck(quest.game(), 0.6, 1000);
    qu_wait(quest, 1);
}

void mark_heard(obj_controller& quest) {
    set_room_state(quest.game(), RoomState::visited);
}

void fall_silent(obj_controller& quest) {
    take_control(quest);
    if (!qu_trigger(quest)) return;
    qu_set_dialogmode(quest.game());
    qu_wait(quest, 1);
}

void await_landing(obj_controller& quest) {
    using enum obj_demo_end_elevator::State;
    take_control(quest);
    // Waiting for "landed" itself would hold the player for ever where that never comes.
    const auto* elevator = quest.game().first<obj_demo_end_elevator>();
    if (elevator && (elevator->state == catching || elevator->state == arriving)) return;
    opening(156, gary(0))(quest);
}

const Script qu_018{
    {0, wait_step(1)},
    {1, begin_ride},
    {2, in_shaft(opening(63, gary(1)))},
    {3, in_shaft(say(64, gary(1)))},
    {4, in_shaft(say(65, gary(0)))},
    {5, in_shaft(say(511, cat(2)))},
    {6, in_shaft(say(511, gary(0)))},
    {7, in_shaft(say(66, gary(1)))},
    {8, in_shaft(say(67, gary(0)).then(mark_heard))},
    {9, descending(say(68, gary(2)).wavy())},
    {10, descending(say(511, cat(0)))},
    {11, descending(say(511, gary(0)))},
    {12, descending(say(287, cat(2)))},
    {13, descending(say(511, gary(3)))},
    {14, fall_silent},
    {15, await_landing},
    {16, in_turn({take_control, finish().with_music()})},
};

}  // namespace

void add_hub_ride(Catalogue& catalogue) {
    catalogue.quest("qu_018", qu_018);
}
