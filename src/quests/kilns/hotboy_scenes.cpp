// Before and after each hot-boy fight: the foreman bars the way on his seat, and later, in a
// moustache, claims to be the new foreman. Beaten, he resigns, and one of the kiln's flows stops.

#include <optional>

#include "bosses/fight.h"
#include "bosses/hotboy/hotboy.h"
#include "core/achievements.h"
#include "core/music.h"
#include "music.h"
#include "player/services.h"
#include "quests/services.h"
#include "quests/steps.h"
#include "world/doors/lock_door.h"

namespace {

constexpr double talk_speed = 0.4;
constexpr double idle_speed = 0.2;
// The walk to the left ends at the first x below this: a player at 300 keeps walking, at 240 still
// walks, and at 239 is held.
constexpr double stop_walk_x = 240;
constexpr double intro_hush_ms = 500;
constexpr double theme_return_ms = 1000;
constexpr int talk_then_idle = 4;  // Further loops of a long line's talk.
constexpr int short_talk = 1;

/// Gives an order to every hot-boy of the room: an arena without one still runs its talk.
Script::Action to_boss(void (*order)(obj_hotboy1&, std::optional<double>),
                       std::optional<double> speed = {}) {
    // The order and speed are captured by value, since the scripts keep the action long after this
    // call has returned. With no hot-boy in the room the loop does nothing and the step's talk is
    // unaffected.
    return [=](obj_controller& quest) {
        for (auto& boss : quest.game().all<obj_hotboy1>()) order(boss, speed);
    };
}

// An empty speed writes nothing, so the boss keeps the frame speed it has once the animation is
// loaded. This runs after the load in idle, stun and talk, so that a given speed has the last
// word.
void set_speed(obj_hotboy1& boss, std::optional<double> speed) {
    if (speed) boss.frame_speed = *speed;
}

void idle(obj_hotboy1& boss, std::optional<double> speed) {
    c_anim_load_anim(boss, boss.anim.idle);
    set_speed(boss, speed);
}

void stun(obj_hotboy1& boss, std::optional<double> speed) {
    c_anim_load_anim(boss, boss.anim.stun);
    set_speed(boss, speed);
}

void talk(obj_hotboy1& boss, std::optional<double> speed) {
    c_anim_load_anim(boss, boss.anim.talk);
    set_speed(boss, speed);
}

/// Talks, then takes up what it did before; a talk that is playing goes on as it was.
Script::Action talk_back(std::optional<int> repeats = {}) {
    return [=](obj_controller& quest) {
        for (auto& boss : quest.game().all<obj_hotboy1>()) {
            // Loading again here would pass the talk as its own follow-up and lose the animation
            // to go back to. In qu_016 two such lines come in a row: if the first one's talk still
            // plays at the second, only the speed is set.
            if (!boss.plays(boss.anim.talk)) {
                // c_anim_index is read before the load takes effect, so it still names the
                // animation to return to: coming from idle, the boss talks and then idles.
                c_anim_load_anim(boss, boss.anim.talk, boss.c_anim_index, repeats);
            }
            boss.frame_speed = talk_speed;
        }
    };
}

/// Talks, then idles.
Script::Action talk_idle(std::optional<int> repeats = {}) {
    // Unlike talk_back, this loads the talk afresh for each line, even over one that is playing,
    // because the follow-up is a fixed idle and cannot be lost.
    return [=](obj_controller& quest) {
        for (auto& boss : quest.game().all<obj_hotboy1>()) {
            c_anim_load_anim(boss, boss.anim.talk, boss.anim.idle, repeats);
            boss.frame_speed = talk_speed;
        }
    };
}

// ---- Before ----

bool doors_shut(const obj_controller& quest) {
    // Shut is read from the absence of obj_door_auto_U, so a room that has none counts as shut at
    // once.
    return !quest.game().exists<obj_door_auto_U>();
}

void walk_in_left(obj_controller& quest) {
    take_control(quest);
    player_of(quest).key_left = true;
}

// Until the doors are shut this returns without moving the script on, so the step runs again. The
// walk starts in the same pass that leaves the step.
void wait_for_doors(obj_controller& quest) {
    if (!doors_shut(quest)) return;
    walk_in_left(quest);
    qu_wait(quest, 1);
}

/// Walks the player to the boss, far enough that it stands clear of the doors.
void walk_to_boss(obj_controller& quest) {
    // Repeated until the player is past the mark, with the left key pressed anew on each pass. A
    // player already past it is held at once.
    if (player_of(quest).x < stop_walk_x) {
        hold_scene(quest);
        qu_wait(quest, 1);
    } else {
        walk_in_left(quest);
    }
}

void hush(obj_controller& quest) {
    music_duck(quest.game(), 0, intro_hush_ms);
}

// The music starts outside the loop, so it plays even in an arena without a boss. Each boss gets
// its flows before its fight starts.
void begin_fight(obj_controller& quest) {
    start_boss_music(quest.game(), mu_hot_boy);
    for (auto& boss : quest.game().all<obj_hotboy1>()) {
        process_hotboy_create_flows(boss);
        start_hotboy_fight(boss);
    }
}

// ---- After ----

void stop_flows(obj_controller& quest) {
    // Control is taken here because the endings' own take_control range begins only at step 1. The
    // player may still be in the air, so the scene is not held yet.
    take_control(quest);
    quest.game().remove_all<obj_lavaflow_source>();
    qu_wait(quest, 1);
}

// An airborne player keeps the script on this step; the scene is held only after the landing.
void wait_for_ground(obj_controller& quest) {
    if (!player_of(quest).grounded) return;
    hold_scene(quest);
    qu_wait(quest, 1);
}

// Cuts the music at once, where hush fades it out over intro_hush_ms.
void silence(obj_controller& quest) {
    music_duck(quest.game(), 0, 0);
}

// The count is 1 after the first fight and 2 after the second. It reaches hotboy_wreck only
// through a boss, so an empty room passes nothing on.
Script::Action wreck(int flows_cleared) {
    return [=](obj_controller& quest) {
        for (auto& boss : quest.game().all<obj_hotboy1>()) hotboy_wreck(boss, flows_cleared);
    };
}

void unlock_moustache(obj_controller& quest) {
    achievement_set(quest.game(), ACH_MOUSTACHE);
}

}  // namespace

const Script qu_013{
    {
        {0, wait_for_doors},
        {1, walk_to_boss},
        {2, opening(183, hotboy(3)).first(hush).then(to_boss(idle))},
        {3, say(511, cat(0))},
        {4, say(184, hotboy(0)).then(talk_back(talk_then_idle))},
        {5, say(20, cat(0)).then(to_boss(idle, idle_speed))},
        {6, say(185, hotboy(1)).then(talk_back())},
        {7, say(287, cat(2)).then(to_boss(idle, idle_speed))},
        {8, say(186, hotboy(1)).then(to_boss(stun, talk_speed))},
        {9, say(187, hotboy(4)).then(to_boss(talk, talk_speed))},
        {10, say(287, cat(3)).then(to_boss(idle, idle_speed))},
        {11, finish().then(begin_fight)},
    },
};

const Script qu_016{
    {
        {0, wait_for_doors},
        {1, walk_to_boss},
        {2, opening(196, hotboy2(2)).first(hush).then(to_boss(idle))},
        {3, say(511, cat(0))},
        {4, say(197, hotboy2(0)).then(talk_back(talk_then_idle))},
        {5, say(20, cat(0)).then(to_boss(idle, idle_speed))},
        {6, say(198, hotboy2(4)).then(talk_back())},
        {7, say(199, hotboy2(4)).then(talk_back())},
        {8, say(287, cat(2)).then(to_boss(idle, idle_speed))},
        {9, say(200, hotboy2(0)).then(to_boss(stun, talk_speed))},
        {10, say(201, hotboy2(4)).then(to_boss(talk, talk_speed))},
        {11, say(202, hotboy2(1)).then(to_boss(idle, idle_speed))},
        {12, say(203, hotboy2(1)).then(to_boss(idle, idle_speed))},
        {13, finish().then(begin_fight)},
    },
};

// The wreck waits for the confirm that ends the last line, and the doors are awaited after it. The
// range covers steps 1 to 13, so the player stays under control through the wait for the doors as
// well.
const Script qu_035{
    {
        {0, stop_flows},
        {1, wait_for_ground},
        {2, opening(188, hotboy(2)).first(silence).then(to_boss(stun))},
        {3, say(189, hotboy(0)).then(talk_idle(talk_then_idle))},
        {4, say(190, hotboy(0)).then(talk_idle(short_talk))},
        {5, say(191, hotboy(0)).then(talk_idle(talk_then_idle))},
        {6, say(192, hotboy(4)).then(talk_idle())},
        {7, say(193, hotboy(4)).then(talk_idle())},
        {8, say(194, hotboy(4)).then(talk_idle())},
        {9, say(195, hotboy(4)).then(talk_idle())},
        {10, on_confirm(in_turn({wreck(1), [](obj_controller& quest) { qu_wait(quest, 1); }}))},
        {11, once_doors_open(opening(511, cat(0)))},
        {12, fight_won().with_story_beat()},
        {13, finish().at_once().with_area_theme(theme_return_ms)},
    },
    {{1, 13, take_control}},
};

// Here the wreck comes with the cat's line at step 7 instead of on a confirm, and step 8 then
// waits for the doors before the next line.
const Script qu_031{
    {
        {0, stop_flows},
        {1, wait_for_ground},
        {2, opening(204, hotboy2(2)).first(silence).then(to_boss(stun))},
        {3, say(205, hotboy2(0)).then(talk_idle(talk_then_idle))},
        {4, say(206, hotboy2(0)).then(talk_idle(talk_then_idle))},
        {5, say(207, hotboy2(0)).then(talk_idle(talk_then_idle))},
        {6, say(208, hotboy2(4)).then(talk_idle())},
        {7, say(511, cat(0)).first(wreck(2))},
        {8, once_doors_open(say(511, gary(5)))},
        {9, say(511, cat(0))},
        {10, say(209, gary(0))},
        {11, fight_won().with_story_beat().then(unlock_moustache)},
        {12, finish().at_once().with_area_theme(theme_return_ms)},
    },
    {{1, 12, take_control}},
};

void add_hotboy_scenes(Catalogue& catalogue) {
    catalogue.quest("qu_013", qu_013);
    catalogue.quest("qu_016", qu_016);
    catalogue.quest("qu_035", qu_035);
    catalogue.quest("qu_031", qu_031);
}
