// An earlier lesson on save stations, in English only. No shipped room names it.

#include "quests/steps.h"
#include "world/services.h"

namespace {

constexpr double inside_x = 48;

void await_slide(obj_controller& quest) {
    if (!screen_is_changing(quest.game())) qu_wait(quest, 1);
}

void pull_up_short(obj_controller& quest) {
    obj_player& player = player_of(quest);
    player.key_left = player.key_jump_held = !player.grounded;
    if (player.grounded) qu_wait(quest, 20);
}

const Script qu_002{
    {0, await_slide},
    {1, take_control_past(inside_x)},
    {2, pull_up_short},
    {3, opening("Hold on. That pad is still drawing power.", gary(0))},
    {4, say("Stand still on it and it takes down where you have got to.", gary(0))},
    {5, say("It hammers the dents out of the suit, too.", gary(2))},
    {6, say("So if the worst should happen, you start again from there.", gary(1))},
    {7, say("WHICH IS NOT AN INVITATION!", gary(4)).flash(2, 2).shake(20)},
    {8, say("...", cat(0))},
    {9, say("Mrrp.", cat(2))},
    {10, say("I shall take that as a promise.", gary(0))},
    {11, finish().with_room_state(RoomState::visited)},
};

/// Keeps the numbered list without a gap, which is where the level editor's chooser would stop.
const Script qu_003{
    {0, finish().at_once()},
};

}  // namespace

void add_save_lesson(Catalogue& catalogue) {
    catalogue.quest("qu_002", qu_002);
    catalogue.quest("qu_003", qu_003);
}
