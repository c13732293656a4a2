// Before and after the crab: the mouse boasts from its glass while the pool heats, and, its
// machine sunk, cries out once; the cat and the pilot are left in the drained pit.

#include <algorithm>

#include "core/music.h"
#include "core/quest.h"
#include "core/screen_effects.h"
#include "player/services.h"
#include "quests/services.h"
#include "quests/steps.h"
#include "sounds/story.h"
#include "world/doors/lock_door.h"

namespace {

// No faster than a walk while the doors shut, so that the suit stops on the bank it came in by.
constexpr double fastest_walk_in = 1.5;
constexpr int roar_wait = 20;
constexpr int close_wait = 10;
constexpr double theme_ms = 2000;
constexpr double theme_duck = 0.5;
constexpr int small_shake = 10;

// ---- Before ----

/// Holds the box while the doors shut behind the player, which must not dash in past them. The
/// crab's room is entered from the right, but a suit that comes in by the left door must not be
/// carried out over the lava either: it would bounce there for ever, and the doors wait for it to
/// land.
void walk_in(obj_controller& quest) {
    qu_set_dialogmode(quest.game());
    auto& player = player_of(quest);
    player.dashing = 0;
    player.hspd = std::clamp(player.hspd, -fastest_walk_in, fastest_walk_in);
    if (quest.game().exists<obj_door_auto_U>()) return;
    take_control(quest);
    quest.state_step = 1;
}

/// The box closes first, so that the crab starts while the screen still flashes.
void close_the_box(obj_controller& quest) {
    hud_text_reset(quest.game());
    scr_flash(quest.game(), 0.2, 8);
    shake_screen(quest.game(), 25);
    qu_wait(quest, close_wait);
}

// ---- After ----

void cry_out(obj_controller& quest) {
    hold_scene(quest);
    quest.game().play_sound(snd_mouse_deathcry, 100);
    qu_wait(quest, 1);
}

bool doors_open_and_grounded(const obj_controller& quest) {
    return !quest.game().exists<obj_door1_U>() && player_of(quest).grounded;
}

void bring_back_the_theme(obj_controller& quest) {
    Game& game = quest.game();
    music_xfade(game, ensure_music_manager(game).current_main_theme, theme_ms);
    music_reset_track_position(game);
    music_duck(game, theme_duck, theme_ms);
}

void music_to_full(obj_controller& quest) {
    music_duck(quest.game(), 1, theme_ms);
}

}  // namespace

const Script qu_020{
    {
        {0, walk_in},
        {1, once_grounded(opening(210, mouse(0)))},
        {2, say(211, mouse(1))},
        {3, say(212, cat(2))},
        {4, say(213, gary(3))},
        {5, say(214, mouse(0))},
        {6, say(215, mouse(1))},
        {7, say(216, gary(3))},
        {8, say(217, gary(4)).shake(20)},
        {9, say(218, mouse(1))},
        {10, say(219, gary(1)).wait(roar_wait).plain_stab().flash(0.5, 6).shake(20)},
        {11, on_confirm(close_the_box)},
        {12, finish().at_once()},
    },
    {{1, 12, take_control}},
};

const Script qu_boss3_ending{
    {
        {0, cry_out},
        {1,
         [](obj_controller& quest) {
             if (doors_open_and_grounded(quest)) opening(220, gary(1))(quest);
         }},
        {2, say(221, gary(2)).first(bring_back_the_theme)},
        {3, say(511, cat(8)).shake(small_shake).go_to(3.5)},
        {3.5, say(512, cat(8)).shake(small_shake).go_to(4)},
        {4, say(223, gary(1))},
        {5, say(224, gary(0))},
        {6, say(225, gary(2))},
        {7, say(512, cat(1)).shake(small_shake)},
        {8, fight_won().with_story_beat()},
        {9, finish().at_once().then(music_to_full)},
    },
    {{0, 9, take_control}},
};

void add_crab_scenes(Catalogue& catalogue) {
    catalogue.quest("qu_020", qu_020);
    catalogue.quest("qu_boss3_ending", qu_boss3_ending);
}
