// The flues: the ride down, the three vents whose plates turn the area's fans round, the talk once
// all three are clear, the spike wall's chase, and the fan puzzles.

#include "core/achievements.h"
#include "core/camera.h"
#include "core/music.h"
#include "core/screen_effects.h"
#include "music.h"
#include "player/services.h"
#include "quests/rides.h"
#include "quests/services.h"
#include "quests/steps.h"
#include "sounds/world/hazards.h"
#include "sprites/portraits.h"
#include "world/hazards/fan.h"
#include "world/hazards/spike_wall.h"
#include "world/map/map_manager.h"
#include "world/services.h"
#include "world/stations/consoles.h"

namespace {

// Drives the flues from tables of numbered steps, where a step runs again each tick until it moves
// the script on, jumps, resets it or swaps in another. The vent plates raise
// progress.vents_cleared, and that count then decides which talk follows a press and whether a
// room's set-up script turns its fans round. A count of 3 leads into qu_032 from either plate
// script. The chase and the fan puzzles stand apart from the count and branch on the map number,
// stored flags and pressed plates.
constexpr double ride_duck = 0.6;
constexpr double vent_duck = 0.6;
constexpr double all_clear_duck = 0.5;
constexpr double duck_ms = 1000;
constexpr double all_clear_ms = 2000;
constexpr int press_shake = 15;
constexpr double press_flash_speed = 0.2;
constexpr int press_flashes = 2;
constexpr int all_clear_shake = 10;
constexpr int flues_map = 4;
constexpr int hub_map = 2;

bool in_map(const Game& game, int number) {
    const auto* maps = game.first<MAP_MANAGER>();
    // Without a map manager the answer is false, so chase_won reads the second flag and
    // begin_fan_puzzle goes straight to step 5.
    return maps && maps->map_num == number;
}

void duck(obj_controller& quest, double factor, double milliseconds) {
    music_duck(quest.game(), factor, milliseconds);
}

// The arguments are captured by copy, because the action sits in a script table and runs long
// after this call has returned.
Script::Action duck_to(double factor, double milliseconds) {
    return [=](obj_controller& quest) { duck(quest, factor, milliseconds); };
}

void hand_back(obj_controller& quest) {
    player_play(quest.game());
}

/// Hands control back, and waits a tick: the quest watches while the player plays.
void watch(obj_controller& quest) {
    hand_back(quest);
    qu_wait(quest, 1);
}

// ---- The ride down ----

void begin_ride(obj_controller& quest) {
    hold_scene(quest);
    qu_wait(quest, 1);
    // The music stays low through the whole talk; with_music in step 13 brings it back.
    duck(quest, ride_duck, duck_ms);
    set_room_state(quest.game(), RoomState::visited);
}

// The elevator loop is tied to the line being spoken, so a line put in among steps 2 to 9 needs
// this wrapper too, or the loop halts while it is up.
Talk in_steam(Talk talk) {
    return talk.meanwhile(process_loop_heatercore_elevator);
}

const Script qu_026{
    {0, wait_step(1)},
    {1, begin_ride},
    {2, in_steam(opening(231, gary(0)))},
    {3, in_steam(say(511, cat(1)))},
    {4, in_steam(say(232, gary(2)))},
    {5, in_steam(say(233, gary(0)))},
    {6, in_steam(say(234, gary(0)))},
    {7, in_steam(say(235, gary(0)))},
    {8, in_steam(say(512, cat(0)))},
    {9, in_steam(say(236, gary(0)))},
    // The loop stops here, and the elevator goes on down to the floor.
    {10, say(512, cat(0)).meanwhile(take_control)},
    {11, say(156, gary(0)).meanwhile(take_control)},
    {12, fall_silent},
    {13, await_landing(finish().at_once().with_music().with_story_beat())},
};

// ---- The fans follow the vents ----

/// A set-up that turns the room's fans round once more than `cleared` vents are clear.
Script::Action fans_after(int cleared) {
    return [=](obj_controller& quest) {
        Game& game = quest.game();
        // The reset below keeps this to one pass for each start; a second pass would turn the fans
        // back again.
        if (game.progress.vents_cleared > cleared) flip_fans(game);
        hand_back(quest);
        qu_reset(game);
    };
}

// The three scripts differ only in their threshold. With two vents clear, qu_021 and qu_022 turn
// their fans round, while qu_023 leaves them alone until the count is 3.
const Script qu_021{{0, fans_after(0)}};
const Script qu_022{{0, fans_after(1)}};
const Script qu_023{{0, fans_after(2)}};

// ---- All three vents ----

void unlock_vents(obj_controller& quest) {
    achievement_set(quest.game(), ACH_VENTS);
}

// Both plate scripts arrive here with the music already ducked to 0.6, and step 0 takes it down to
// 0.5. The finish has no with_music, so the duck_to(1) chained to it is what restores the volume,
// over the same two seconds as the fall.
const Script qu_032{
    {0, in_turn({hold_scene, duck_to(all_clear_duck, all_clear_ms), wait_step(1)})},
    {1, opening(259, gary(2)).first(take_control)},
    {2, say(260, gary(2))},
    {3, say(261, gary(0))},
    {4, say(262, gary(0))},
    {5, say(263, gary(2))},
    {6, say(287, cat(1))},
    {7, say(264, gary(2)).shake(all_clear_shake)},
    {8, say(156, gary(0)).shake(all_clear_shake)},
    {9, finish().then(duck_to(1, all_clear_ms)).then(unlock_vents)},
};

// ---- A vent's plate ----

void clear_vent(Game& game) {
    // Leaves vents_cleared to the caller and the music ducked, so whatever follows a press has to
    // bring the music back.
    game.play_sound(snd_crusher_detach, 100);
    shake_screen(game, press_shake);
    ++game.progress.events_completed;
    scr_flash(game, press_flash_speed, press_flashes);
    music_duck(game, vent_duck, duck_ms);
    set_room_state(game, RoomState::visited);
    flip_fans(game);
}

void watch_vent_plate(obj_controller& quest) {
    Game& game = quest.game();
    // Each branch below leaves this step, since a plate that still read as pressed on the next
    // tick would be counted twice.
    if (!button_pressed(game)) return;
    ++game.progress.vents_cleared;
    clear_vent(game);
    // The count has already been raised, so a case names the vent just cleared. The first goes on
    // to the talk from step 2 and the third hands over to qu_032. The second falls to the default,
    // which restores the music itself because no finish follows.
    switch (game.progress.vents_cleared) {
        case 1: qu_wait(quest, 1); break;
        case 3: qu_set(game, qu_032); break;
        default: music_duck(game, 1, duck_ms); qu_reset(game);
    }
}

const Script qu_025{
    {0, watch},
    {1, watch_vent_plate},
    {2, opening(238, gary(2)).first(take_control)},
    {3, say(511, cat(1))},
    {4, say(239, gary(3))},
    {5, say(240, gary(0))},
    {6, say(241, gary(3))},
    {7, say(242, gary(2))},
    {8, say(243, gary(0))},
    {9, finish().with_music()},
};

// ---- The last vent, behind the boss ----

void watch_last_vent_plate(obj_controller& quest) {
    Game& game = quest.game();
    if (!button_pressed(game)) return;
    // Assigned, not added, so the count is 3 whatever it was before and fans_after holds for all
    // three thresholds. The effects below match clear_vent's, but events_completed is not raised
    // here.
    game.progress.vents_cleared = 3;
    game.play_sound(snd_crusher_detach, 100);
    shake_screen(game, press_shake);
    scr_flash(game, press_flash_speed, press_flashes);
    music_duck(game, vent_duck, duck_ms);
    set_room_state(game, RoomState::visited);
    flip_fans(game);
    qu_set(game, qu_032);
}

const Script qu_042{
    {0, watch},
    {1, watch_last_vent_plate},
};

// ---- The chase ----

bool chase_won(const Game& game) {
    const bool in_flues = in_map(game, flues_map);
    // Each of the two chases has its own flag: _0 belongs to the flues map and _1 to any other.
    return in_flues ? game.progress.spikewall_complete_0 : game.progress.spikewall_complete_1;
}

void ready_chase(obj_controller& quest) {
    Game& game = quest.game();
    // A chase already won is skipped: the wall is parked and the player is free at once, with no
    // sound and no change to the music.
    if (chase_won(game)) {
        if (auto* wall = game.first<obj_spikewall>()) wall->park();
        hand_back(quest);
        qu_reset(game);
        return;
    }
    game.play_sound(snd_spikewall_startup, 100);
    duck(quest, 0, duck_ms);
    qu_wait(quest, 1);
}

void hold_until_wall_wakes(obj_controller& quest) {
    Game& game = quest.game();
    auto* wall = game.first<obj_spikewall>();
    // Control is taken afresh each tick until the wall becomes active. With no wall in the room
    // the player is released straight away, so the script can't hold them for good.
    if (wall && !wall->is_active) {
        take_control(quest);
        return;
    }
    if (wall) {
        // The loop's handle is kept on the wall, because this quest resets a few lines further
        // down.
        wall->rumble = game.loop_sound(snd_spikewall_loop, 100);
        // ready_chase faded the music to 0, so full volume has to come back, without delay, for
        // the chase song to be heard.
        music_duck(game, 1, 0);
        music_xfade(game, mu_chase, 0);
    }
    hand_back(quest);
    qu_reset(game);
}

const Script qu_024{
    {0, ready_chase},
    {1, hold_until_wall_wakes},
};

void record_chase(obj_controller& quest) {
    Game& game = quest.game();
    // From now on chase_won is true in the flues map, and qu_024 parks the wall there.
    game.progress.spikewall_complete_0 = true;
    ++game.progress.events_completed;
    hand_back(quest);
    set_room_state(game, RoomState::visited);
    qu_reset(game);
}

const Script qu_036{
    {0, wait_step(1)},
    {1, record_chase},
};

// ---- The fan puzzles ----

bool any_plate_pressed(const Game& game) {
    for (const auto& plate : game.all<obj_info_console_button>()) {
        if (plate.pressed) return true;
    }
    return false;
}

void begin_fan_puzzle(obj_controller& quest) {
    hand_back(quest);
    // The hub goes on to step 1 and its talk; elsewhere steps 1 to 4 are passed over and the
    // plates simply work.
    if (in_map(quest.game(), hub_map)) {
        qu_wait(quest, 1);
    } else {
        quest.state_step = 5;
    }
}

/// Every press turns the fans round; in the hub the first of a visit stirs the stray signal.
void first_press_in_hub(obj_controller& quest) {
    Game& game = quest.game();
    if (!any_plate_pressed(game)) return;
    flip_fans(game);
    hold_scene(quest);
    opening(259, noise(portrait_glitch))(quest);
}

void flip_on_press(obj_controller& quest) {
    // The step is left unchanged, so the script goes on listening for presses.
    if (any_plate_pressed(quest.game())) flip_fans(quest.game());
}

void roam_on(obj_controller& quest) {
    // Step 4 ends the talk without a finish, so the text box has to be cleared by hand before
    // control goes back.
    hud_text_reset(quest.game());
    watch(quest);
}

const Script qu_037{
    {0, begin_fan_puzzle},
    {1, first_press_in_hub},
    {2, say(591, noise(portrait_glitch2)).meanwhile(flicker(portrait_glitch))},
    {3, say(287, cat(10)).meanwhile(flicker(portrait_glitch2))},
    {4, on_confirm(roam_on)},
    {5, flip_on_press},
};

}  // namespace

// The strings are the names the scripts are looked up by. qu_032 is also reached directly, through
// qu_set in the two plate scripts.
void add_vent_quests(Catalogue& catalogue) {
    catalogue.quest("qu_021", qu_021);
    catalogue.quest("qu_022", qu_022);
    catalogue.quest("qu_023", qu_023);
    catalogue.quest("qu_024", qu_024);
    catalogue.quest("qu_025", qu_025);
    catalogue.quest("qu_026", qu_026);
    catalogue.quest("qu_032", qu_032);
    catalogue.quest("qu_036", qu_036);
    catalogue.quest("qu_037", qu_037);
    catalogue.quest("qu_042", qu_042);
}
