// Before and after the submarine: the mouse swims out to taunt the cat, and the arena closes
// again once the machine is a wreck.

#include <cmath>

#include "bosses/fight.h"
#include "bosses/submarine/arena.h"
#include "bosses/submarine/submarine.h"
#include "core/effects.h"
#include "core/music.h"
#include "music.h"
#include "player/services.h"
#include "quests/services.h"
#include "quests/steps.h"
#include "quests/story_actors.h"
#include "sprites/story.h"
#include "world/liquids/water.h"
#include "world/services.h"

namespace {

// The limit itself still allows the fight: at level 2 the scene goes on, at 3 the room is drained
// and the quest ends.
constexpr int drained_level = 2;  // Above this the room is drained, and there is no fight.
constexpr double walk_in_to = 64;
constexpr double pilot_idling = 0.1;  // Frame speed.
constexpr double hush_ms = 2000;
constexpr double quick_hush_ms = 400;
constexpr double theme_ms = 2000;
// A share of full volume: the ending's talk runs over the theme at half, until music_back_slowly
// asks for 1 again.
constexpr double theme_duck = 0.5;
constexpr int pilot_leaves_after = 30;

// The player is steered into this box before the arena breaks up, and must be nearly still.
constexpr double box_left = 48, box_right = 256, box_top = 48, box_bottom = 144;
// Compared with each speed on its own, so a player drifting at 0.4 both sideways and down still
// counts as still.
constexpr double still = 0.5;

using Phase = work_boss2_remove_walls::Phase;

// Null once the machine is gone. Both scripts go by that: here it means the fight was won before,
// in the ending that it has just been won.
obj_boss2_sub* submarine(const obj_controller& quest) {
    return quest.game().first<obj_boss2_sub>();
}

/// The submarine waits unseen, and so do its arms and its hull chain.
void hide_boss(obj_controller& quest) {
    Game& game = quest.game();
    if (auto* sub = submarine(quest)) {
        // The machine stays parked in this state until start_fight gives it its own init_state.
        sub->state = scr_none;
        sub->visible = false;
    }
    for (auto& claw : game.all<obj_boss2_claw>()) claw.set_shown(false);
    for (auto& link : game.all<obj_boss2_arm_segment>()) link.visible = false;
    for (auto& link : game.all<obj_boss2_body_seg>()) link.visible = false;
}

// Hands control back before the quest is dropped, as no later step would be left to do it.
void end_at_once(obj_controller& quest) {
    player_play(quest.game());
    qu_reset(quest.game());
}

// ---- Before ----

void await_arrival(obj_controller& quest) {
    // The room builder ticks the quest once while it sets up the area, so this step has drained
    // the room or hidden the boss before play goes on there. It then repeats until the screen
    // change is over.
    Game& game = quest.game();
    if (game.progress.water_level > drained_level) {
        process_drain_water(game);
        end_at_once(quest);
        return;
    }
    if (submarine(quest)) {
        take_control(quest);
        hide_boss(quest);
    }
    if (!screen_is_changing(game)) quest.state_step = 0.5;
}

void hush_if_boss_is_there(obj_controller& quest) {
    if (!submarine(quest)) {
        // Step 0 took control only if there was a submarine, but this way out gives it back in any
        // case.
        end_at_once(quest);  // Beaten before.
        return;
    }
    music_duck(quest.game(), 0, hush_ms);
    take_control(quest);
    quest.state_step = 1;
}

void settle_in(obj_controller& quest) {
    hide_boss(quest);
    take_control(quest);
    qu_wait(quest, 15);
}

void swim_in(obj_controller& quest) {
    obj_player& player = player_of(quest);
    // Control is taken, so the scene swims the cat by holding its key. From x = 10 the key stays
    // down until x reaches 64, and only then does the talk begin.
    if (player.x < walk_in_to) {
        player.key_right = true;
        return;
    }
    player.key_right = false;
    qu_set_dialogmode(quest.game());
    // The step is built and run on the spot, so the first line can open on the tick on which the
    // cat arrives.
    opening(161, gary(0)).go_to(2.1)(quest);
}

void pilot_swims_out(obj_controller& quest) {
    const auto* sub = submarine(quest);
    // The mouse comes out of the hidden machine. The fixed entrance is only for when there is
    // none.
    const Vec2 at = sub ? sub->position() : pilot_entrance;
    auto& mouse = quest.game().create<obj_mouse>(at);
    mouse.spawn<obj_hidecloud>();
    mouse.frame_speed = pilot_idling;
    mouse.sprite = spr_mouse_swim;
    mouse.state = mouse_state_tubefloat;
    // A floating mouse is moved through float_y, so that has to start at the height where the
    // mouse was made.
    mouse.float_y = mouse.y;
    mouse.angle = 0;
}

void open_arena(obj_controller& quest) {
    keep_shaking(quest, 6);
    // The shaking above is renewed on every tick of the step, while the walls are touched only
    // once the trigger comes.
    if (!qu_trigger(quest)) return;
    hud_text_reset(quest.game());
    quest.game().create<work_boss2_remove_walls>({0, 0});
    quest.state_step = 3;
}

void await_open_arena(obj_controller& quest) {
    const auto* arena = quest.game().first<work_boss2_remove_walls>();
    // The arena object sets the pace: until it exists and has reached its fight phase, the step
    // just runs again and the mouse stays.
    if (!arena || arena->state != Phase::fight) return;
    quest.game().remove_all<obj_mouse>();
    qu_wait(quest, pilot_leaves_after);
}

void start_fight(obj_controller& quest) {
    Game& game = quest.game();
    player_play(game);
    start_boss_music(game, mu_submarine_fight);
    // Undoes the parking done by hide_boss. Without it the music would start but the machine would
    // stay in scr_none.
    if (auto* sub = submarine(quest)) sub->state = sub->init_state;
    qu_reset(game);
}

// ---- After ----

void await_wreck(obj_controller& quest) {
    // Polled on every tick of the fight. The ending starts by itself on the first tick on which no
    // submarine is left.
    if (submarine(quest)) return;
    music_duck(quest.game(), 0, quick_hush_ms);
    hold_scene(quest);
    qu_wait(quest, 1);
}

void tear_down_arena(obj_controller& quest) {
    Game& game = quest.game();
    // The sockets are stopped before the arena is told to close, so none goes on acting while the
    // walls return.
    for (auto& socket : game.all<obj_boss2_arm_socket>()) socket.state = scr_none;
    if (auto* arena = game.first<work_boss2_remove_walls>()) arena->state = Phase::teardown;
    qu_wait(quest, 2);
}

/// Into the middle of the arena, sideways first, where the walls coming back cannot shut it in.
/// With no arena there are no walls to come back, and a player on dry ground could never rise
/// into the middle, so it is not steered at all.
void steer_to_middle(obj_controller& quest) {
    take_control(quest);
    if (!quest.game().exists<work_boss2_remove_walls>()) {
        tear_down_arena(quest);
        return;
    }
    obj_player& player = player_of(quest);
    // One direction is corrected per tick. From x = 30, y = 200 the cat is sent right until x is
    // 48, then up until y is 144, and then has to slow down. If it drifts out of the box while
    // slowing, steering takes over again.
    if (player.x < box_left) {
        player.key_right = true;
    } else if (player.x > box_right) {
        player.key_left = true;
    } else if (player.y < box_top) {
        player.key_down = true;
    } else if (player.y > box_bottom) {
        player.key_up = true;
    } else if (std::abs(player.hspd) < still && std::abs(player.vspd) < still) {
        tear_down_arena(quest);
    }
}

void await_closed_arena(obj_controller& quest) {
    Game& game = quest.game();
    // The arena object removes itself from the game's reckoning only when its teardown is over, so
    // its absence is the sign that the talk may start.
    if (game.exists<work_boss2_remove_walls>()) return;
    opening(167, gary(1))(quest);
    music_return_to_theme(game, theme_ms);
    music_duck(game, theme_duck, theme_ms);
}

void music_back_slowly(obj_controller& quest) {
    music_duck(quest.game(), 1, theme_ms);
}

}  // namespace

// Steps are found by their number, which need not be whole or without gaps: 2.7 leads straight to
// 2.9. Whatever a go_to or a state_step names must have a row here.
const Script qu_009{
    {0, await_arrival},
    {0.5, hush_if_boss_is_there},
    {1, settle_in},
    {2, swim_in},
    {2.1, say(20, cat(1)).nervous().go_to(2.2)},
    {2.2, say(162, mouse(0)).first(pilot_swims_out).shake(10).go_to(2.3)},
    {2.3, say(163, gary(3)).shake(20).go_to(2.4)},
    {2.4, say(164, mouse(1)).go_to(2.5)},
    {2.5, say(165, gary(1)).go_to(2.6)},
    {2.6, say(20, cat(0)).go_to(2.7)},
    {2.7, say(166, gary(4)).shake(10).go_to(2.9)},
    {2.9, open_arena},
    {3, await_open_arena},
    {4, start_fight},
};

// The music falls silent in step 0, comes back at half volume in step 2 and is raised to full in
// step 7, so a new way out of this script has to raise it too.
const Script qu_boss2_ending{
    {0, await_wreck},
    {1, steer_to_middle},
    {2, await_closed_arena},
    {3, say(168, gary(2)).wavy()},
    {4, say(169, gary(4))},
    {5, say(170, gary(0))},
    {6, say(287, cat(2))},
    {7, on_confirm(in_turn({fight_won().at_once(),
                            finish().at_once().then(music_back_slowly).with_story_beat()}))},
};

// A room record names its quest by text, so these names have to match the map data.
void add_submarine_scenes(Catalogue& catalogue) {
    catalogue.quest("qu_009", qu_009);
    catalogue.quest("qu_boss2_ending", qu_boss2_ending);
}
