// The pod room: the mouse tells the cat what it has done and why, glides into a tank, and wakes the
// copy of the pilot in the other, whom the pod then fetches. After the fight the game is saved.

#include <cmath>

#include "bosses/gary/pod.h"
#include "core/music.h"
#include "core/screen_effects.h"
#include "music.h"
#include "player/services.h"
#include "quests/lab_tubes.h"
#include "quests/scene_memory.h"
#include "quests/services.h"
#include "quests/steps.h"
#include "quests/story_actors.h"
#include "sprites/bosses/gary.h"
#include "sprites/story.h"
#include "world/breakable/glass_tube.h"
#include "world/movement.h"
#include "world/services.h"

namespace {

// Stages the pod room before and after its fight as two numbered scripts. The first brings the
// mouse and the player to their places, runs the talk, moves the mouse into the left tank, breaks
// the right one and sends the pod for the copy who falls out. Its steps share the tanks through
// the scene memory and find the copy by type; where one of them or the pod is missing, the step
// jumps ahead. A flag kept in the run lets a later attempt pass over the talk.
constexpr double walk_in_to = 80;
// Also the x the copy drifts toward when he falls out of his tank.
constexpr double pilot_stops_at = 152;
constexpr double pilot_walk = 0.5;
constexpr double pilot_run_speed = 0.2;
constexpr double pilot_idle_speed = 0.15;
constexpr double pilot_float_speed = 0.025;
constexpr Vec2 into_tube{8, 30};
// The mouse covers 8% of the remaining distance each tick, fast at first and then slower: 100 px
// become 92, then 84.64. It would never quite arrive, so pilot_glides_in snaps it into place once
// it is close, here after about 56 ticks.
constexpr double glide_share = 0.08;
constexpr double gary_gravity = 0.05;
constexpr double gary_drift = 0.25;
constexpr double landed_below = 150;
constexpr double landing_sink = 16;
constexpr double stand_speed = 0.1;
constexpr double levitate_rate = 0.025;
constexpr double rise_speed = -4;
constexpr double rise_gravity = 0.08;
constexpr double hover_y = 100;

obj_gary_in_tube* figure(const obj_controller& quest) {
    return quest.game().first<obj_gary_in_tube>();
}

/// The player walks in from the left until past x 80; then stands, held.
bool walk_in(obj_controller& quest) {
    obj_player& player = player_of(quest);
    if (player.on_ground() && player.x < walk_in_to) {
        player.key_right = true;
        return false;
    }
    take_control(quest);
    return true;
}

void hush_and_find(obj_controller& quest) {
    Game& game = quest.game();
    scr_flash(game, 0.3, 2);
    music_duck(game, 0, 1000);
    // The mouse has to exist before the pose at the end of this step, which works on it.
    place_pod_pilot(game, 8);
    take_control(quest);
    qu_wait(quest, 1);
    // Done once, at the start, because later steps read the left and right tanks from the scene
    // memory.
    find_lab_tubes(quest);
    pose(spr_mouse_run, pilot_run_speed)(quest);
}

void pilot_comes_forward(obj_controller& quest) {
    obj_mouse& mouse = pilot(quest);
    // max stops the mouse at 152 instead of letting it overshoot. From x 200, at 0.5 px a tick, it
    // takes 96 ticks.
    mouse.x = std::max(pilot_stops_at, mouse.x - pilot_walk);
    const bool there = same(mouse.x, pilot_stops_at);
    if (there) pose(spr_mouse_idle, pilot_idle_speed)(quest);
    // walk_in comes first in the test so that it runs on every tick. With the order turned round,
    // the player would not start walking until the mouse had arrived.
    if (!walk_in(quest) || !there) return;
    Game& game = quest.game();
    // The new track goes in while the music is still ducked from the first step, and only then is
    // the level brought back up.
    music_xfade(game, mu_good_dog, 0);
    music_duck(game, 1, 500);
    qu_wait(quest, 30);
}

void skip_talk_if_heard(obj_controller& quest) {
    // fight_begins sets this flag, so on another try the scene goes straight to the glide into the
    // tank.
    if (quest.game().run.finalboss_dialogskip) {
        quest.state_step = 44;
        return;
    }
    opening(291, mouse(1))(quest);
}

void hush_quickly(obj_controller& quest) {
    music_duck(quest.game(), 0, 400);
}

void pilot_turns_to_go(obj_controller& quest) {
    if (!qu_trigger(quest)) return;
    hud_text_reset(quest.game());
    pose(spr_mouse_run, pilot_run_speed)(quest);
    qu_wait(quest, 1);
    play_stab(quest);
    shake_screen(quest.game(), 25);
}

void pilot_glides_in(obj_controller& quest) {
    obj_mouse& mouse = pilot(quest);
    auto& tube = scene_memory(quest).tubeleft;
    if (!tube) {
        quest.state_step = 45;  // No tank to glide into: the scene goes on without it.
        return;
    }
    const Vec2 target = tube->position() + into_tube;
    mouse.x += (target.x - mouse.x) * glide_share;
    mouse.y += (target.y - mouse.y) * glide_share;
    // Both distances must be small, under 1 px across and under 2 px down, before the snap, so the
    // jump to the exact spot is hardly seen.
    if (std::abs(target.x - mouse.x) >= 1 || std::abs(target.y - mouse.y) >= 2) return;
    mouse.move_to(target);
    // The height to float around is taken after the snap. tubes_rise later hands this same field
    // to the lift, so that the mouse goes up with its tank.
    mouse.float_y = mouse.y;
    mouse.state = mouse_state_tubefloat;
    mouse.sprite = spr_mouse_float;
    mouse.frame_speed = pilot_float_speed;
    scr_flash(quest.game(), 0.5, 12);
    shake_screen(quest.game(), 20);
    qu_wait(quest, 60);
}

/// One beat of the machines waking: a shake, a wait, a flash and a stab.
Script::Action beat(int shake, int ticks, double flash_speed, int flashes) {
    // The values are captured by copy because the action runs long after beat has returned. In the
    // script the waits shrink from 60 ticks to 10 and end on 30, 240 in all, so the machines seem
    // to speed up.
    return [=](obj_controller& quest) {
        shake_screen(quest.game(), shake);
        scr_flash(quest.game(), flash_speed, flashes);
        play_stab(quest);
        qu_wait(quest, ticks);
    };
}

void right_tube_breaks(obj_controller& quest) {
    if (auto& tube = scene_memory(quest).tuberight) process_break_lab_tube(*tube);
    // The small upward speed gives him a hop of about 20 ticks and 10 px before gravity pulls him
    // down.
    if (auto* gary = figure(quest)) gary->vspd = -1;
    qu_wait(quest, 1);
}

void gary_drops(obj_controller& quest) {
    auto* gary = figure(quest);
    if (!gary) {
        quest.state_step = 56;
        return;
    }
    gary->y += gary->vspd;
    gary->vspd += gary_gravity;
    gary->x = approach(gary->x, pilot_stops_at, gary_drift);
    // Contact is ignored down to y 150, so he does not land on something near the height of his
    // tank.
    const bool landed = gary->y > landed_below && gary->blocked();
    // Without a floor he stops at the bottom of the area.
    const bool at_bottom = leaving_area(gary->game(), {gary->x, gary->y + gary->vspd}, {0, 1});
    if (!landed && !at_bottom) return;
    gary->show(spr_gary_hurt_panting, 0.1);
    // He is sunk and lifted only when a floor was met. At the bottom of the area there is nothing
    // to lift him out of.
    if (landed) {
        gary->y += landing_sink;
        rise_out_of_wall(*gary);
    }
    gary->x_scale = -1;
    qu_wait(quest, 30);
}

void tubes_rise(obj_controller& quest) {
    auto* mouse = quest.game().first<obj_mouse>();
    // The lift runs a little each tick and returns true when it is done. Without a mouse it gets a
    // null pointer and moves the tanks alone.
    if (lift_lab_tubes(quest, -1, mouse ? &mouse->float_y : nullptr)) qu_wait(quest, 30);
}

void gary_stands(obj_controller& quest) {
    auto* gary = figure(quest);
    if (!gary) {
        quest.state_step = 58;
        return;
    }
    // The sprite tells how far this step has come: neither of the two means that he has yet to get
    // up. Naming both keeps him from standing up a second time.
    if (gary->sprite != spr_gary_standup && gary->sprite != spr_gary_front_idle) {
        gary->show(spr_gary_standup, stand_speed);
    }
    if (gary->sprite == spr_gary_standup) {
        // Moves on two ticks before the animation would run out, so it cannot wrap round to its
        // first frame. With 5 frames at 0.1 a tick, that is from index 4.8.
        if (gary->iindex + 2 * gary->frame_speed < gary->frame_count()) return;
        gary->show(spr_gary_front_idle, stand_speed);
    }
    shake_screen(quest.game(), 30);
    scr_flash(quest.game(), 0.25, 4);
    play_stab(quest);
    qu_wait(quest, 60);
}

void gary_levitates(obj_controller& quest) {
    // Shown at speed 0 because the next two steps set the frame by hand.
    if (auto* gary = figure(quest)) gary->show(spr_gary_levitate, 0);
    quest.state_step = 58.4;
}

void gary_lifts_arms(obj_controller& quest) {
    auto* gary = figure(quest);
    auto* target = quest.game().first<obj_boss_gary_pod_weak>();
    if (!target) {
        quest.state_step = 59;  // No pod to come for him.
        return;
    }
    if (gary) {
        // From frame 0 this takes about 40 ticks to reach 1. Only then does he get his upward
        // speed, and the pod its order to come. Without him the pod is sent at once.
        gary->iindex = std::min(1.0, gary->iindex + levitate_rate);
        if (gary->iindex < 1) return;
        gary->vspd = rise_speed;
    }
    target->state = garypod_state_enterpod;
    quest.state_step = 58.5;
}

/// Held until the pod has closed over him, which moves the scene on.
void gary_hovers(obj_controller& quest) {
    // If the pod is gone nothing else would end this step, so it goes on to the fight itself.
    if (!quest.game().exists<obj_boss_gary_pod_weak>()) {
        quest.state_step = 59;
        return;
    }
    auto* gary = figure(quest);
    if (!gary) return;
    // From -4 the speed passes 1 after 63 ticks. From y 180 he climbs 98 px to 82 and is back near
    // 89 by then; after that he sinks at a steady 1.04 a tick until min holds him at 100.
    if (gary->vspd <= 1) {
        gary->vspd += rise_gravity;
        gary->y += gary->vspd;
    } else {
        gary->iindex = 2;
        gary->y = std::min(gary->y + gary->vspd, hover_y);
    }
}

void fight_begins(obj_controller& quest) {
    Game& game = quest.game();
    game.remove_all<obj_mouse>();
    game.run.finalboss_dialogskip = true;
    set_room_state(game, RoomState::cleared);
    qu_reset(game);
}

void held(obj_controller& quest) {
    hold_scene(quest);
    qu_wait(quest, 1);
}

}  // namespace

void place_pod_pilot(Game& game, double depth) {
    // Does nothing when there is already a mouse, so the room and the scene may both ask for one
    // without getting two. The depth is set only on a new mouse.
    if (!game.exists<obj_mouse>()) place_waiting_mouse(game, pilot_entrance).depth = depth;
}

// Steps jump by number to 44, 45, 56, 58 and 59, and by way of 58.4 and 58.5, so a renumbering has
// to reach those actions too.
const Script qu_finalboss1_intro{
    {0, hush_and_find},
    {1, pilot_comes_forward},
    {2, skip_talk_if_heard},
    {3, say(20, cat(0))},
    {4, say(292, mouse(0))},
    {5, say(293, mouse(1))},
    {6, say(294, mouse(1))},
    {7, say(295, mouse(1))},
    {8, say(296, mouse(0))},
    {9, say(297, mouse(0))},
    {10, say(298, mouse(0))},
    {11, say(299, mouse(4))},
    {12, say(300, mouse(0))},
    {13, say(301, mouse(0))},
    {14, say(302, mouse(0))},
    {15, say(303, mouse(4))},
    {16, say(304, mouse(3)).stab().flash(0.25, 1).shake(10)},
    {17, say(305, mouse(0))},
    {18, say(306, mouse(0))},
    {19, say(307, mouse(1))},
    {20, say(308, mouse(0))},
    {21, say(309, mouse(0))},
    {22, say(310, mouse(4))},
    {23, say(511, cat(0))},
    {24, say(311, mouse(0))},
    {25, say(312, mouse(1))},
    {26, say(313, mouse(0))},
    {27, say(314, mouse(0))},
    {28, say(315, mouse(0))},
    {29, say(316, mouse(3)).stab().flash(0.25, 1).shake(10)},
    {30, say(287, cat(0))},
    {31, say(317, mouse(0))},
    {32, say(318, mouse(0))},
    {33, say(319, mouse(0))},
    {34, say(320, mouse(0))},
    {35, say(321, mouse(1))},
    {36, say(322, mouse(4))},
    {37, say(323, mouse(0))},
    {38, say(20, cat(0))},
    {39, say(325, mouse(1))},
    {40, say(511, cat(0))},
    {41, say(511, mouse(0))},
    {42, say(327, mouse(0)).then(hush_quickly)},
    {43, pilot_turns_to_go},
    {44, pilot_glides_in},
    {45, beat(20, 60, 0.5, 1)},
    {46, beat(20, 40, 0.5, 1)},
    {47, beat(20, 40, 0.5, 1)},
    {48, beat(20, 20, 0.25, 2)},
    {49, beat(20, 20, 0.25, 2)},
    {50, beat(10, 10, 0.25, 1)},
    {51, beat(10, 10, 0.25, 1)},
    {52, beat(10, 10, 0.25, 1)},
    {53, beat(10, 30, 0.25, 1)},
    {54, right_tube_breaks},
    {55, gary_drops},
    {56, tubes_rise},
    {57, gary_stands},
    {58, gary_levitates},
    {58.4, gary_lifts_arms},
    {58.5, gary_hovers},
    {59, fight_begins},
};

// The player is held first, and the rest waits for the doors. The win with its heal then comes
// before the finish, in that order.
const Script qu_finalboss1_outro{
    {0, held},
    {1, once_doors_open(in_turn({fight_won().at_once().healed(), finish().at_once()}))},
};

void add_final_pod_scenes(Catalogue& catalogue) {
    catalogue.quest("qu_finalboss1_intro", qu_finalboss1_intro);
    catalogue.quest("qu_finalboss1_outro", qu_finalboss1_outro);
}
