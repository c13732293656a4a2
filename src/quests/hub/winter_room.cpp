// The secret winter room, where the carrybots bring presents. Its talk is in English only.

#include "world/props/winter_room.h"
#include "enemies/carrybot.h"
#include "player/services.h"
#include "quests/steps.h"
#include "world/stations/consoles.h"

namespace {

// Holds the room's carrybot fans back until the plate is pressed, lets them deliver while the
// player roams, and ends with a short talk once the enemies are gone. The fans' pause_creation is
// the switch between the stages: step 0 sets it and step 5 clears it, after the opening lines.
void hold_back_presents(obj_controller& quest) {
    player_play(quest.game());
    for (auto& fan : quest.game().all<obj_carrybot_fan>()) {
        fan.override_carryobj = kind<obj_xmas_box>;
        fan.pause_creation = true;
    }
    qu_wait(quest, 1);
}

void await_plate(obj_controller& quest) {
    if (!button_pressed(quest.game())) return;
    activate_xmas_stuff(quest.game());
    take_control(quest);
    qu_wait(quest, 20);
}

void release_carrybots(obj_controller& quest) {
    for (auto& fan : quest.game().all<obj_carrybot_fan>()) fan.pause_creation = false;
}

void hop_out(obj_controller& quest) {
    // Control is taken first, because doing so lets go of the keys and would wipe out the press
    // below.
    take_control(quest);
    player_of(quest).key_dismount = true;
}

void await_peace(obj_controller& quest) {
    // Counts every enemy in the room, whatever its kind, and looks again each tick until none is
    // left.
    if (quest.game().exists<obj_enemy>()) return;
    opening("Well, somebody has to unwrap all that. Go on.", gary(2)).then(hop_out)(quest);
}

void leap_for_joy(obj_controller& quest) {
    take_control(quest);
    player_of(quest).key_jump = true;
}

const Script qu_christmas{
    {0, hold_back_presents},
    {1, await_plate},
    {2, opening("A tree! A fire! They kept a room just for midwinter!", gary(2))
            .wavy()
            .first(hold_scene)},
    {3, say("Mrrp?", cat(0))},
    {4, say("Look out. I think the presents are being delivered.", gary(1)).nervous().wait(30)},
    {5, in_turn({release_carrybots, let_player_roam(1)})},
    {6, await_peace},
    {7, say("Mrow! (Boxes!)", cat(2)).then(leap_for_joy)},
    {7.5, take_control},
    // There is no step 9: the quest idles there until the player leaves.
    {8, let_player_roam(1)},
};

}  // namespace

void add_winter_room_scene(Catalogue& catalogue) {
    catalogue.quest("qu_christmas", qu_christmas);
}
