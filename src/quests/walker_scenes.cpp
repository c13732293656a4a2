// Before and after the rail walker: the mouse meets the cat, and loses its machine.

#include "bosses/walker/walker.h"
#include "core/achievements.h"
#include "core/effects.h"
#include "core/life_bar.h"
#include "core/music.h"
#include "core/screen_effects.h"
#include "music.h"
#include "player/services.h"
#include "quests/services.h"
#include "quests/steps.h"
#include "quests/story_actors.h"
#include "sounds/story.h"
#include "sprites/story.h"
#include "world/services.h"

namespace {

constexpr double middle = screen_width / 2.0;
// Serves twice: as the goal of the leap before the fight, and as the place the mouse is thrown
// from if the walker's head is gone.
constexpr Vec2 cockpit{middle - 4, screen_height / 2.0 - 4};
constexpr double pilot_idling = 0.1;  // Frame speed.
constexpr double thrown_from_wall = 40;
constexpr int leaping_frame = 1;
constexpr int falling_frame = 2;

// A speed of 0 keeps the picture from running on, so the frame chosen after it stays. The number
// is captured by value because the action outlives this call, kept in a script table.
Script::Action freeze_on(int frame) {
    return [=](obj_controller& quest) {
        pilot(quest).show(spr_mouse_run, 0);
        pilot(quest).iindex = frame;
    };
}

// Added on each tick that its row runs: -0.5 moves the mouse left by half a pixel a tick, 1 moves
// it right by a whole one.
Script::Action scurry(double by) {
    return [=](obj_controller& quest) { pilot(quest).x += by; };
}

// The gun's direction is brought up to date after the turn, so that it follows the new facing.
void turn_player(obj_controller& quest, int way) {
    player_of(quest).face(way);
    player_updategundir(player_of(quest));
}

// The key stays down until halt. In the intro, the walks begun in steps 2 and 3 are stopped by the
// line that follows each, and the one begun in step 7 by leap_into_cockpit.
void advance(obj_controller& quest) {
    player_of(quest).key_right = true;
}

void halt(obj_controller& quest) {
    player_of(quest).key_right = false;
}

// ---- Before ----

void meet_mouse(obj_controller& quest) {
    take_control(quest);
    turn_player(quest, 1);
    obj_mouse& mouse = pilot(quest);
    mouse.frame_speed = pilot_idling;
    rise_out_of_wall(mouse);
}

void leap_into_cockpit(obj_controller& quest) {
    // Moves the mouse a little on every tick. Everything below runs only once it has arrived.
    if (!leap_into(pilot(quest), cockpit)) return;
    Game& game = quest.game();
    halt(quest);
    scr_flash(game, 0.5, 12);
    // Volume goes to full at once, with no fade, so that the fight's music starts unducked.
    music_duck(game, 1, 0);
    music_play(game, mu_rail_walker);
    hud_text_reset(game);
    qu_wait(quest, 20);
}

void wake_walker(obj_controller& quest) {
    turn_player(quest, -1);
    // The mouse now counts as sitting in the machine. The outro makes a new one when the wreck
    // throws it out.
    quest.game().remove_all<obj_mouse>();
    for (auto& walker : quest.game().all<obj_boss1>()) walker.wake();
}

// ---- After ----

void wreck_walker(obj_controller& quest) {
    Game& game = quest.game();
    const auto* head = game.first<obj_boss1_head>();
    // The mouse was removed when the fight began, so this normally makes it anew, at the head of
    // the wreck.
    obj_mouse& mouse = pilot(quest, head ? head->position() : cockpit);
    music_duck(game, 0, 0);
    take_control(quest);
    game.play_sound(snd_mouse_deathcry, 100);
    hide_boss_bar(game);

    // The mouse flies to the far side, and the two face each other.
    const int way = player_of(quest).x > middle ? -1 : 1;
    turn_player(quest, way);
    // With the player right of the middle, way is -1: the cat faces left, and the mouse is given
    // 1, so it flies to the left side at its back and lands 40 short of that wall, facing right.
    throw_across(mouse, -way, thrown_from_wall);
    // The head is left standing through the talk, until remove_head takes it in step 8.
    game.remove_all<obj_boss1>();
}

void vanish(obj_controller& quest) {
    vanish_in_a_puff(pilot(quest));
    shake_screen(quest.game(), 20);
    qu_wait(quest, 30);
}

void unlock_rats(obj_controller& quest) {
    achievement_set(quest.game(), ACH_RATS);
}

void remove_head(obj_controller& quest) {
    quest.game().remove_all<obj_boss1_head>();
}

}  // namespace

// Each row drives the same mouse through pilot, so poses and moves carry over from row to row
// until another changes them.
const Script qu_boss1_intro{
    {0, opening(20, cat(0)).wait(30).first(meet_mouse)},
    {1, say(50, mouse(0)).wait(40).then(pose(spr_mouse_run, 0.2))},
    {1.5, scurry(-0.5)},
    {2, say(51, cat(0)).wait(45).meanwhile(pose(spr_mouse_idle, 0.15)).then(advance)},
    {3, say(52, mouse(3))
            .wait(20)
            .meanwhile(halt)
            .shake(20)
            .flash(0.4, 3)
            .then(pose(spr_mouse_idle, 0.2))
            .then(advance)},
    {3.5, scurry(1)},
    {4, say(53, gary(3)).wait(20).meanwhile(halt).plain_stab().flash(0.25, 1).shake(10)},
    {5, say(52, mouse(2))
            .wait(20)
            .then(pose(spr_mouse_idle, 0.25))
            .plain_stab()
            .flash(0.3, 2)
            .shake(15)},
    {6, say(54, gary(1)).wait(20).plain_stab().flash(0.5, 6).shake(20)},
    {7, say(55, mouse(3))
            .wait(10)
            .then(freeze_on(leaping_frame))
            .plain_stab()
            .flash(0.2, 8)
            .shake(25)
            .then(advance)},
    {8, leap_into_cockpit},
    {9, finish().at_once().then(wake_walker)},
};

// In step 0 wreck_walker has to come before freeze_on: whichever calls pilot first makes the
// mouse, and freeze_on would make it at the default entrance instead of at the wreck.
const Script qu_boss1_outro{
    {0, opening(56, mouse(2))
            .wait(20)
            .first(wreck_walker)
            .then(freeze_on(falling_frame))
            .flash(0.6, 10)
            .shake(40)},
    {1, once_pilot_lands(
            opening(57, mouse(3)).wait(10).shake(10).then(pose(spr_mouse_idle, pilot_idling)))},
    {2, say(58, mouse(0)).wait(10)},
    {3, say(59, cat(0)).wait(20)},
    {4, vanish},
    {5, say(60, gary(1)).wait(10)},
    {6, say(61, gary(1)).wait(10)},
    {7, say(62, gary(0)).wait(10)},
    {8,
     fight_won().with_room_state(RoomState::cleared).first(unlock_rats).then(remove_head).wait(10)},
    {9, leave_to_the_doors},  // Control comes back from the doors, as they open.
};

void add_walker_scenes(Catalogue& catalogue) {
    catalogue.quest("qu_boss1_intro", qu_boss1_intro);
    catalogue.quest("qu_boss1_outro", qu_boss1_outro);
}
