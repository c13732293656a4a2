// The kilns' falls of lava: the rooms whose falls stop once a hot-boy fight has cleared their
// flow, and the lesson that shows the first of them.

#include "core/music.h"
#include "player/services.h"
#include "quests/steps.h"
#include "world/area/screen_change.h"
#include "world/doors/lock_door.h"
#include "world/liquids/lava.h"
#include "world/services.h"

namespace {

constexpr double lesson_duck = 0.6;
constexpr double duck_ms = 1000;

bool sliding(const Game& game) {
    return game.exists<obj_changeroom>();
}

void remove_falls(Game& game) {
    game.remove_all<obj_hotlava_flow>();
}

/// Takes away the room's placed falls once that many flows are cleared.
Script::Action clear_falls_after(int flows) {
    return [=](obj_controller& quest) {
        if (quest.game().progress.flows_cleared > flows) remove_falls(quest.game());
        qu_wait(quest, 1);
    };
}

void hand_back_after_slide(obj_controller& quest) {
    Game& game = quest.game();
    if (sliding(game)) return;
    qu_reset(game);
    player_play(game);
}

const Script qu_014{
    {0, clear_falls_after(0)},
    {1, hand_back_after_slide},
};

const Script qu_015{
    {0, clear_falls_after(1)},
    {1, hand_back_after_slide},
};

// ---- The lesson ----

void set_up_lesson(obj_controller& quest) {
    Game& game = quest.game();
    if (game.progress.flows_cleared > 0) {
        remove_falls(game);
        hand_back_after_slide(quest);
        return;
    }
    if (sliding(game)) return;
    player_play(game);
    qu_wait(quest, 1);
    // The doors' opening then leaves the room's state as it is, so that the talk follows.
    for (auto& door : game.all<obj_door1_U>()) door.override_enemy_destroy = true;
}

void step_out_once_open(obj_controller& quest) {
    Game& game = quest.game();
    if (get_room_state(game) != RoomState::event_pending) return qu_reset(game);
    if (game.exists<obj_door1_U>() || !player_of(quest).grounded) return;
    take_control(quest);
    player_of(quest).key_right = true;
    qu_wait(quest, 1);
}

void stop_and_listen(obj_controller& quest) {
    take_control(quest);
    qu_wait(quest, 1);
    music_duck(quest.game(), lesson_duck, duck_ms);
}

void music_back(obj_controller& quest) {
    music_duck(quest.game(), 1, duck_ms);
}

const Script qu_019{
    {0, set_up_lesson},
    {1, step_out_once_open},
    {2, stop_and_listen},
    {3, opening(179, gary(1))},
    {4, say(180, gary(0))},
    {5, say(181, gary(0))},
    {6, say(182, gary(2))},
    {7, say(287, cat(2))},
    {8, finish().with_room_state(RoomState::event_cleared).then(music_back).with_story_beat()},
};

}  // namespace

void add_kilns_flows(Catalogue& catalogue) {
    catalogue.quest("qu_014", qu_014);
    catalogue.quest("qu_015", qu_015);
    catalogue.quest("qu_019", qu_019);
}
