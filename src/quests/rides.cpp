/*
 * Stretches an elevator ride by shifting the elevator, the player and the view up one shaft
 * period, and supplies steps that talk or wait around it. The per-shaft functions share one loop,
 * and the steam variant shifts its clouds just on the calls where that loop jumped.
 */
#include "quests/rides.h"

#include "core/camera.h"
#include "core/effects.h"
#include "world/services.h"
#include "world/stations/elevator.h"

namespace {

/// True when it moved them.
bool loop_shaft(obj_controller& quest) {
    Game& game = quest.game();
    auto* elevator = game.first<obj_demo_end_elevator>();
    const auto* camera = game.first<obj_camera>();
    // With ymin 0, a camera at 128 stays put, while one at 129 triggers the jump.
    if (!elevator || !camera || camera->y <= camera->ymin + shaft_period) return false;

    elevator->y -= shaft_period;
    player_of(quest).y -= shaft_period;
    process_try_center_camera(game);
    return true;
}

}  // namespace

void process_loop_hub_elevator(obj_controller& quest) {
    loop_shaft(quest);
}

void process_loop_incubator_elevator(obj_controller& quest) {
    loop_shaft(quest);
}

void process_loop_heatercore_elevator(obj_controller& quest) {
    if (!loop_shaft(quest)) return;
    for (auto& cloud : quest.game().all<obj_steam_cloud>()) cloud.y -= shaft_period;
}

void mark_ride_heard(obj_controller& quest) {
    set_room_state(quest.game(), RoomState::visited);
}

void fall_silent(obj_controller& quest) {
    // Control is taken before the confirm is read, so the player is held during the wait too.
    take_control(quest);
    if (!qu_trigger(quest)) return;
    qu_set_dialogmode(quest.game());
    qu_wait(quest, 1);
}

Talk in_shaft(Talk talk) {
    return talk.meanwhile(process_loop_hub_elevator);
}

Script::Action await_landing(Script::Action then) {
    return [then = std::move(then)](obj_controller& quest) {
        using enum obj_demo_end_elevator::State;
        take_control(quest);
        const auto* elevator = quest.game().first<obj_demo_end_elevator>();
        // A null elevator skips both state tests and falls through to the action.
        if (elevator && (elevator->state == catching || elevator->state == arriving)) return;
        then(quest);
    };
}
