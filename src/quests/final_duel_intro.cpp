// The duel room before the duel: the hound asleep in his tank, and the copy of the pilot, who
// wakes, claims the vault, stands and draws.

#include "quests/final_duel_scenes.h"

#include <cmath>
#include <numbers>

#include "bosses/fight.h"
#include "bosses/gary/on_foot.h"
#include "bosses/gary/pod.h"
#include "core/music.h"
#include "core/screen_effects.h"
#include "enemies/behaviour.h"
#include "hud/dialog_box.h"
#include "music.h"
#include "player/services.h"
#include "player/smoking.h"
#include "quests/lab_tubes.h"
#include "quests/services.h"
#include "sounds/world/platforms.h"
#include "sprites/bosses/gary.h"
#include "sprites/player/suit.h"
#include "world/breakable/glass_tube.h"
#include "world/movement.h"
#include "world/services.h"

using namespace final_duel;

namespace {

// Plays the scene before the duel as a script of numbered steps: the player is walked in, lines
// are spoken, the tubes move, and the copy stands up, draws and is replaced by the real boss. The
// actions look up the copy and the hound afresh and allow for either being absent. Progress of the
// copy's movements is read from its sprite and frame speed, with no separate flags. The hound's
// object also sets up the room for when there is no copy in it.
constexpr double walk_in_to = 80;
constexpr double hound_depth = 12;
constexpr double draw_step_left = 2;
constexpr double out_of_sight = 1000;

constexpr Vec2 parked_suit_at{80, 190};
constexpr double bob = 3;

void hush_and_find(obj_controller& quest) {
    music_duck(quest.game(), 0, 1000);
    take_control(quest);
    qu_wait(quest, 30);
    find_lab_tubes(quest);
    if (auto* dog = hound(quest)) dog->depth = hound_depth;
}

void walk_in(obj_controller& quest) {
    obj_player& player = player_of(quest);
    // Waits for the player to land, then presses right anew on each pass until x reaches 80. A
    // player already beyond that goes straight on.
    if (!player.on_ground()) return;
    if (player.x < walk_in_to) {
        player.key_right = true;
        return;
    }
    take_control(quest);
    Game& game = quest.game();
    music_xfade(game, mu_good_dog, 0);
    // Undoes the silence of the first step, now that the new music is in place.
    music_duck(game, 1, 1000);
    qu_wait(quest, 60);
}

void close_and_lift(obj_controller& quest) {
    if (!qu_trigger(quest)) return;
    hud_text_reset(quest.game());
    // This step is numbered 9.5, so it names the one that follows it outright.
    quest.state_step = 10;
}

double* hound_rest(const obj_controller& quest) {
    auto* dog = hound(quest);
    // Hands out the height the hound bobs around, not its current y, which tick overwrites. Moving
    // this carries the whole bob along.
    return dog ? &dog->y_float : nullptr;
}

void copy_stands(obj_controller& quest) {
    auto* prop = copy_prop(quest);
    // A frame speed of 0 means the copy has finished standing, so it must still be animated when
    // this first runs. The guard makes further calls harmless to the finished pose.
    if (!prop || prop->frame_speed == 0) return;
    if (prop->sprite != spr_gary_standup) prop->show(spr_gary_standup, stand_speed);
    if (!animation_ending(*prop, 2)) return;
    prop->frame_speed = 0;
    prop->x_scale = -1;
}

bool copy_has_stood(const obj_controller& quest) {
    const auto* prop = copy_prop(quest);
    // An absent copy counts as done, so the script does not wait for it.
    return !prop || (prop->sprite == spr_gary_standup && prop->frame_speed == 0);
}

void copy_draws(obj_controller& quest) {
    auto* prop = copy_prop(quest);
    if (!prop || prop->sprite == spr_gary_gun_idle) return;
    if (prop->sprite != spr_gary_gun_pull) {
        // The sprite changes in the same pass, so the step to the left is taken once; the lowering
        // below is held to one time in the same way.
        prop->x -= draw_step_left;
        prop->show(spr_gary_gun_pull, stand_speed);
        return;
    }
    if (!animation_ending(*prop)) return;
    prop->show(spr_gary_gun_idle, stand_speed);
    prop->y += gun_sprites_lower;
    prop->x_scale = -1;
}

bool copy_has_drawn(const obj_controller& quest) {
    const auto* prop = copy_prop(quest);
    return !prop || prop->sprite == spr_gary_gun_idle;
}

void duel_begins(obj_controller& quest) {
    Game& game = quest.game();
    if (auto* prop = copy_prop(quest)) {
        // The boss takes over the copy's place, so it is created before the copy is moved away.
        // The copy is lifted out of view but still exists, and copy_prop goes on finding it.
        game.create<obj_boss_gary>(prop->position());
        prop->y -= out_of_sight;
    }
    player_play(game);
    start_boss_music(game, mu_duel);
    set_room_state(game, RoomState::cleared);
    qu_reset(game);
}

}  // namespace

namespace final_duel {

obj_gary_on_ground* copy_prop(const obj_controller& quest) {
    return quest.game().first<obj_gary_on_ground>();
}

obj_barkley_in_tube* hound(const obj_controller& quest) {
    return quest.game().first<obj_barkley_in_tube>();
}

obj_mouse& make_empty_suit(Game& game, Vec2 at) {
    auto& suit = game.create<obj_mouse>(at);
    // A frame speed of 0 keeps the suit on one picture.
    suit.show(spr_plr_vacant_suit_enter, 0);
    suit.state = scr_plr_smoking;
    suit.smoke_timer = suit.smoke_timer_max = 15;
    return suit;
}

Script::Action tubes_move(int way, int then_wait) {
    // The numbers are captured by value, because the action runs long after this call has
    // returned.
    return [=](obj_controller& quest) {
        // Repeated until the tubes have arrived; the shake, the sound and the wait then come once.
        if (!lift_lab_tubes(quest, way, hound_rest(quest))) return;
        shake_screen(quest.game(), 40);
        quest.game().play_sound(snd_treadmill_stop, loud);
        qu_wait(quest, then_wait);
    };
}

void close_and_wait(obj_controller& quest) {
    if (!qu_trigger(quest)) return;
    hud_text_reset(quest.game());
    qu_wait(quest, 30);
}

}  // namespace final_duel

void obj_barkley_in_tube::create() {
    frame_speed = 1.0 / 15;
    y_float = y;
    angle_speed = std::numbers::pi / 60;
}

void obj_barkley_in_tube::room_start() {
    // The removals below include this very object, so the game is fetched first and used from then
    // on.
    Game& here = game();
    if (here.exists<obj_gary_on_ground>()) return;
    here.remove_all<obj_tube_chain>();
    here.remove_all<obj_lab_tube>();
    here.remove_all<obj_barkley_in_tube>();
    auto& suit = make_empty_suit(here, parked_suit_at);
    // Raises the suit one unit at a time from 190 until it is free of the ground. The search is
    // bounded, so a suit that stays blocked is left at the last height tried.
    for (int step = 0; step < longest_search && suit.blocked(); ++step) suit.y -= 1;
}

void obj_barkley_in_tube::tick() {
    if (state == 0) {
        angle += angle_speed;
        // Swings 3 units around the resting height, one full swing in 120 ticks.
        y = y_float + (bob * std::sin(angle));
    }
    animate_actor();
}

// The copy has to stand before it draws: copy_draws starts from whatever sprite it finds, so the
// order of steps 12 and 13 matters. Step 9 goes to 9.5 by name, which closes the dialog before the
// tubes move.
const Script qu_finalboss2_intro{
    {0, hush_and_find},
    {1, walk_in},
    {2, opening(328, gary(6))},
    {3, say(20, cat(0))},
    {4, say(329, gary(6))},
    {5, say(330, gary(7))},
    {6, say(331, gary(8))},
    {7, say(512, cat(4))},
    {8, say(332, gary(9))},
    {9, say(333, gary(8)).go_to(9.5)},
    {9.5, close_and_lift},
    {10, tubes_move(-1, 30)},
    {11, opening(334, gary(7))},
    {12, say(335, gary(8)).meanwhile(copy_stands).once(copy_has_stood)},
    {13, say(336, gary(8)).meanwhile(copy_draws).once(copy_has_drawn)},
    {14, say(26, cat(3))},
    {15, say(337, gary(7))},
    {16, close_and_wait},
    {17, duel_begins},
};

void add_final_duel_intro(Catalogue& catalogue) {
    catalogue.object<obj_barkley_in_tube, ACTOR>("obj_barkley_in_tube");
    catalogue.quest("qu_finalboss2_intro", qu_finalboss2_intro);
}
