// The duel room after the duel: beaten, the copy of the pilot blows the cat out of its suit and
// orders the tanks down on it, and the console will not obey. The cat's order lowers them instead,
// the hound breaks out of his and falls on the copy, and the cat follows the hound out on foot.

#include "quests/final_duel_scenes.h"

#include <cmath>
#include <limits>

#include "bosses/gary/on_foot.h"
#include "core/game_manager.h"
#include "core/music.h"
#include "core/saves.h"
#include "core/screen_effects.h"
#include "enemies/behaviour.h"
#include "hud/dialog_box.h"
#include "hud/services.h"
#include "music.h"
#include "player/blast.h"
#include "player/services.h"
#include "player/slots.h"
#include "quests/scene_memory.h"
#include "quests/services.h"
#include "sounds/bosses/gary_pod.h"
#include "sounds/player/cat.h"
#include "sounds/story.h"
#include "sounds/world/hazards.h"
#include "sprites/bosses/gary.h"
#include "sprites/player/cat.h"
#include "sprites/story.h"
#include "world/breakable/glass_tube.h"
#include "world/movement.h"

using namespace final_duel;

namespace {

// Plays the end of the duel as a numbered script, in which the current step's action runs tick by
// tick until it waits, jumps to another step or opens a line of talk. Steps hand the cat, the
// empty suit and the tanks to one another through the scene memory, while the boss is looked up in
// the game. Leaps share one flight routine, which keeps the vertical speed on the figure between
// ticks. From the moment the cat is thrown out the player is hidden and a prop acts for it, until
// the player takes the prop's place and walks on. A missing hound, cat or copy is passed over so
// that the scene can go on.
constexpr int blast_stop_frames = 8;
constexpr int blast_spread = 12;
constexpr int held_hurt_ticks = 60;
constexpr double walk_home_speed = 1;

constexpr double cat_leap = -2;
constexpr double cat_thrown_right = 24;
constexpr double cat_drift = 0.5;
constexpr double figure_gravity = 0.05;
constexpr double cat_flight_speed = 0.1;

constexpr double hound_breakout_leap = -1.5;
constexpr double hound_lands_x = 100;
constexpr double hound_drift = 1;
// At y 150 or higher up the hound's flight ignores whatever blocks him, so his leap cannot end on
// something above the floor.
constexpr double lands_below = 150;
constexpr double landing_sink = 16;
constexpr double hound_pounce_toward = 439;
constexpr double hound_idle_speed = 0.2;
constexpr double hound_run_speed = 0.2;
constexpr double pounce_push = 0.5;
constexpr double hound_walk = 0.5;
constexpr double hound_stops_near = 20;
constexpr double hound_leaves_past = 336;
constexpr double cat_walks_to = 140;

constexpr double tremble_speed = 0.2;
constexpr double collapse_speed = 0.1;

// Null once he has been removed, which is what suit_blows waits for.
obj_boss_gary* boss(const obj_controller& quest) {
    return quest.game().first<obj_boss_gary>();
}

// Null until cat_thrown_out has stored the cat. The suit, the cat and later the copy's figure are
// all obj_mouse, so looking the cat up by type could find the wrong one; the stored handle tells
// them apart.
obj_mouse* cat_prop(const obj_controller& quest) {
    auto& held = scene_memory(quest).inst_cat;
    return held ? held->as<obj_mouse>() : nullptr;
}

/// One tick of a figure thrown up and falling: it drifts toward an x and drops with gravity. True
/// once it has come down into a floor below `landing_from` (or any floor, with none given), or
/// reached the bottom of the area without one.
bool fly(ACTOR& figure, double& vspd, double to_x, double drift,
         double landing_from = -std::numeric_limits<double>::infinity()) {
    // The figure moves before gravity is added, so the first tick uses the full leap speed. The
    // speed belongs to the caller and has to survive between ticks, or the figure would never turn
    // and fall.
    figure.y += vspd;
    vspd += figure_gravity;
    figure.x = approach(figure.x, to_x, drift);
    // Contact counts only while falling, so a figure that starts its leap touching a wall or floor
    // does not land at once. The default limit of minus infinity lets a floor at any height end
    // the flight.
    if (vspd > 0 && figure.y > landing_from && figure.blocked()) return true;
    // Looks one tick ahead at the bottom edge, so a flight with no floor under it still ends and
    // the scene does not hang.
    return vspd > 0 && leaving_area(figure.game(), {figure.x, figure.y + vspd}, {0, 1});
}

/// Down into the floor it met, then up out of it, to stand on it.
void settle(ACTOR& figure, double sink) {
    // A flight can also end at the bottom of the area with nothing touched. Sinking the figure
    // then would only push it out of the room.
    if (!figure.blocked()) return;
    figure.y += sink;
    rise_out_of_wall(figure);
}

void hound_pose_in_air(obj_barkley_in_tube& dog) {
    // A leap at -1.5 keeps its first frame for about 20 ticks, until the speed passes -0.5, then
    // shows frame 1 over the top of the arc, and frame 2 after about 50 ticks, once it falls
    // faster than 1.
    if (dog.vspd > 1) {
        dog.iindex = 2;
    } else if (dog.vspd > -0.5) {
        dog.iindex = 1;
    }
}

// What one tick of flight gave. The hound is null when he is gone, and down is then false, so a
// caller that has seen down be true may use the pointer without another check.
struct HoundFlight {
    obj_barkley_in_tube* dog = nullptr;
    bool down = false;
};

/// One tick of the hound's leap toward an x, posed for the air. With the hound gone the scene
/// skips on to `step_if_gone`.
HoundFlight hound_flies(obj_controller& quest, double to_x, double step_if_gone) {
    auto* dog = hound(quest);
    if (!dog) {
        quest.state_step = step_if_gone;
        return {};
    }
    const bool down = fly(*dog, dog->vspd, to_x, hound_drift, lands_below);
    hound_pose_in_air(*dog);
    return {dog, down};
}

void hound_lands(obj_barkley_in_tube& dog) {
    dog.game().play_sound(CatLand, loud);
    dog.show(spr_barkley_idle, hound_idle_speed);
    settle(dog, landing_sink);
    dog.x_scale = 1;
}

// ---- The copy beaten ----

void once_the_beam_is_over(obj_controller& quest) {
    const auto* gary = boss(quest);
    // The step passes when the boss is gone, is in his ending routine or has no routine at all.
    // Until then his last attack is left to play out.
    if (!gary || gary->state == Routine(gary_state_ending) || !gary->state) {
        quest.state_step = 0.5;
    }
}

/// A harmless blast a few pixels from the player, any way.
void blast_beside(const obj_player& player) {
    const Vec2 off = scatter(player.random(), blast_spread);
    player.game().create<obj_rocketboom_no_damage>(player.position() + off);
}

/// Small blasts go off round the suit, one after another, each with a jolt of hit-stop.
void suit_shudders(obj_controller& quest, obj_player& player) {
    Game& game = quest.game();
    // The blast itself is the timer: a new one starts only when none is left, and the hit-stop and
    // the cry come once with each.
    if (!game.exists<obj_rocketboom_no_damage>()) {
        if (auto* manager = game.first<GAME_MANAGER>()) manager->pause_frames = blast_stop_frames;
        game.play_sound(snd_cat_deathcry, loud);
        blast_beside(player);
    }
    if (game.run.shake <= 0) shake_screen(game, 10);
    // Armed again every tick, so the stun cannot run out while this step lasts. cat_thrown_out
    // cancels it.
    player.stun_timer.arm(held_hurt_ticks);
}

/// The copy walks back to where he stood, and the prop takes his place.
void copy_walks_home(obj_controller& quest) {
    auto* gary = boss(quest);
    // While he still has a routine he moves himself, and walking him from here as well would have
    // two hands on his position.
    if (!gary || gary->state) return;
    auto* prop = copy_prop(quest);
    // Without a prop his home is where he stands, so the distance is 0 and he is removed at once
    // instead of holding up the scene.
    const double home = prop ? prop->x : gary->x;
    if (std::abs(gary->x - home) > 1) {
        gary->x = approach(gary->x, home, walk_home_speed);
        gary->sprite = spr_gary_run;
        gary->frame_speed = stand_speed * 2;
        return;
    }
    gary->x = home;
    gary->sprite = spr_gary_idle;
    gary->remove();
    // The prop's x is already home, so only its height has to be set: its starting y, plus 8
    // because the gun sprites stand higher on their feet.
    if (prop) prop->y = prop->start_position().y + gun_sprites_lower;
}

void suit_blows(obj_controller& quest) {
    hold_scene(quest);
    obj_player& player = player_of(quest);
    suit_shudders(quest, player);
    copy_walks_home(quest);
    // Both must hold: the cat is thrown from the floor, and the copy must have finished his walk,
    // since his removal is what makes the boss lookup fail.
    if (player.on_ground() && !boss(quest)) {
        quest.game().progress.gary_defeated = true;
        quest.state_step = 1;
    }
}

void cat_thrown_out(obj_controller& quest) {
    obj_player& player = player_of(quest);
    if (!player.on_ground()) return;
    Game& game = quest.game();
    // Ends the stun that suit_shudders kept renewing, which could otherwise have up to 60 ticks
    // left.
    player.stun_timer.cancel();
    player.visible = false;
    show_gun(game, false);
    blast_beside(player);

    auto& memory = scene_memory(quest);
    // The suit and the cat both start from the player's position, and the suit keeps the player's
    // facing, so the swap from the hidden player does not show as a jump.
    auto& suit = make_empty_suit(game, player.position());
    suit.x_scale = player.x_scale;
    memory.inst_suit = suit;
    auto& cat = game.create<obj_mouse>(player.position());
    cat.show(spr_cat_jump_loop, cat_flight_speed);
    cat.vspd = cat_leap;
    cat.xtar = player.x + cat_thrown_right;
    memory.inst_cat = cat;

    game.play_sound(snd_cat_deathcry, loud);
    UI_exitmech(game);
    hold_scene(quest);
    shake_screen(game, 30);
    scr_flash(game, 0.35, 6);
    qu_wait(quest, 30);
}

void cat_lands(obj_controller& quest) {
    hold_scene(quest);
    if (auto* cat = cat_prop(quest)) {
        // The cat is given no height limit, so the first floor it falls into ends the flight. If
        // the cat is missing, the talk below opens straight away.
        if (!fly(*cat, cat->vspd, cat->xtar, cat_drift)) return;
        cat->show(spr_cat_exhausted, cat_flight_speed);
        // Whole pixels first, then out of the floor. The sink of 0 means that it is only lifted,
        // with no push down beforehand.
        cat->y = std::round(cat->y);
        settle(*cat, 0);
    }
    // opening builds a step action, and the second pair of brackets runs it at once. Returning
    // early above keeps the talk and the music from starting before the cat is down.
    opening(338, gary(7))(quest);
    Game& game = quest.game();
    music_xfade(game, mu_good_dog, 0);
    music_duck(game, 1, 1000);
}

// ---- The hound ----

void right_tube_breaks(obj_controller& quest) {
    // The wait is set before the hound is looked up, so the scene moves on even when he is gone.
    qu_wait(quest, 1);
    if (auto& tube = scene_memory(quest).tuberight) process_break_lab_tube(*tube);
    auto* dog = hound(quest);
    if (!dog) return;
    dog->state = 1;
    dog->x_scale = -1;
    dog->show(spr_barkley_jump, 0);
    dog->vspd = hound_breakout_leap;
    dog->x += 8;
}

void hound_drops(obj_controller& quest) {
    const auto [dog, down] = hound_flies(quest, hound_lands_x, 21);
    // This also covers a missing hound, for whom down is false. hound_flies has by then set the
    // step to 21 itself.
    if (!down) return;
    music_duck(quest.game(), 0, 1000);
    hound_lands(*dog);
    qu_wait(quest, 30);
}

void hound_growls(obj_controller& quest) {
    if (!qu_trigger(quest)) return;
    Game& game = quest.game();
    hud_text_reset(game);
    qu_wait(quest, 30);
    game.play_sound(barkley_growl, loud);
    if (auto* dog = hound(quest)) dog->show(spr_barkley_charge, hound_idle_speed);
}

void hound_leaps(obj_controller& quest) {
    qu_wait(quest, 1);
    auto* dog = hound(quest);
    if (!dog) return;
    quest.game().play_sound(CatJump, loud);
    dog->show(spr_barkley_jump, 0);
    dog->vspd = hound_breakout_leap;
}

/// The hound comes down on the copy and presses him into the floor.
void crush(obj_controller& quest, obj_barkley_in_tube& dog, obj_gary_on_ground& prop) {
    Game& game = quest.game();
    // The hound overlaps the copy for many ticks. Waiting for the shake to run out keeps the jolt,
    // the flash and the sound from starting again on each of them.
    if (game.run.shake <= 0) {
        shake_screen(game, 20);
        scr_flash(game, 0.2, 6);
        game.play_sound(snd_crusher_crush, loud);
    }
    prop.sprite = spr_gary_gun_hurt;
    // The copy is carried down at the hound's speed, but only where the floor leaves room for the
    // whole move.
    if (!prop.blocked(0, dog.vspd)) prop.y += dog.vspd;
    // In the same tick the flight has moved the hound 1 px to the right. Taking 0.5 back leaves
    // both figures sliding right at 0.5 a tick, so they stay together.
    prop.x += pounce_push;
    dog.x -= pounce_push;
}

void hound_pounces(obj_controller& quest) {
    // The target of 439 serves as a direction. Over level floor the leap lasts about 61 ticks, so
    // from x 100 the hound comes down near 160 at the furthest, and sooner if the copy slows him.
    const auto [dog, down] = hound_flies(quest, hound_pounce_toward, 34);
    if (!dog) return;
    auto* prop = copy_prop(quest);
    if (prop && dog->overlaps(*prop)) crush(quest, *dog, *prop);
    if (!down) return;
    hound_lands(*dog);
    Game& game = quest.game();
    scr_flash(game, 0.3, 4);
    shake_screen(game, 30);
    qu_wait(quest, 60);
    scr_flash(game, 0.3, 2);
    // The wait is already set, so without a copy only his cry and his trembling are left out.
    if (!prop) return;
    game.play_sound(snd_gary_deahcry, loud);
    prop->x += 8;
    prop->show(spr_gary_tremble, tremble_speed);
    // The shift of 8 px and the new sprite can leave him inside the floor or a wall.
    rise_out_of_wall(*prop);
}

void copy_collapses(obj_controller& quest) {
    if (auto* prop = copy_prop(quest)) prop->show(spr_gary_collapse, collapse_speed);
    opening(361, gary(0))(quest);
}

/// The collapse stops on its last frame.
void collapse_plays_out(obj_controller& quest) {
    auto* prop = copy_prop(quest);
    // Checking the sprite keeps the freeze from catching some other animation. The zero speed set
    // here is also the signal copy_lies_still looks for, and copy_becomes_a_figure carries it
    // over, so the body stays on its last frame.
    if (prop && prop->sprite == spr_gary_collapse && animation_ending(*prop)) {
        prop->iindex = prop->last_frame();
        prop->frame_speed = 0;
    }
}

bool copy_lies_still(const obj_controller& quest) {
    const auto* prop = copy_prop(quest);
    return !prop || prop->frame_speed == 0;
}

void hound_turns_left(obj_controller& quest) {
    if (auto* dog = hound(quest)) dog->x_scale = -1;
}

void hound_sets_off(obj_controller& quest) {
    if (!qu_trigger(quest)) return;
    hud_text_reset(quest.game());
    qu_wait(quest, 1);
    if (auto* dog = hound(quest)) dog->show(spr_barkley_run, hound_run_speed);
}

/// To the cat's side: within 20 px of it, or past it, the walk is over.
void hound_comes_to_the_cat(obj_controller& quest) {
    auto* dog = hound(quest);
    const auto* cat = cat_prop(quest);
    // With the hound 40 px to the right of the cat this takes 40 ticks at 0.5 px, ending at a gap
    // of exactly 20. If either of them is missing the walk counts as done.
    if (dog && cat && dog->x - cat->x > hound_stops_near) {
        dog->x -= hound_walk;
        return;
    }
    if (dog) dog->show(spr_barkley_idle, hound_idle_speed);
    qu_wait(quest, 30);
}

void cat_turns_to_the_hound(obj_controller& quest) {
    if (auto* cat = cat_prop(quest)) {
        cat->x_scale = 1;
        cat->show(spr_cat_idle, cat_flight_speed);
    }
}

/// The copy is only a figure now: the prop goes, and the doors may open.
void copy_becomes_a_figure(obj_controller& quest) {
    auto* prop = copy_prop(quest);
    if (!prop) return;
    auto& figure = quest.game().create<obj_mouse>(prop->position());
    figure.sprite = prop->sprite;
    figure.iindex = prop->iindex;
    figure.x_scale = prop->x_scale;
    figure.frame_speed = prop->frame_speed;
    figure.depth = prop->depth;
    prop->remove();
    // Doors that open can hand control back to the player, so the scene is held here and again on
    // every tick of the next two steps.
    hold_scene(quest);
}

void hound_readies(obj_controller& quest) {
    hold_scene(quest);
    if (!qu_trigger(quest)) return;
    hud_text_reset(quest.game());
    if (auto* dog = hound(quest)) {
        dog->x_scale = 1;
        dog->show(spr_barkley_charge, hound_idle_speed);
    }
    qu_wait(quest, 30);
}

void hound_runs_off(obj_controller& quest) {
    hold_scene(quest);
    auto* dog = hound(quest);
    if (dog && dog->x <= hound_leaves_past) {
        dog->x += 1;
        // Shown only on the change of sprite, so the run is not started afresh on every tick.
        if (dog->sprite != spr_barkley_run) dog->show(spr_barkley_run, hound_run_speed);
        return;
    }
    obj_player& player = player_of(quest);
    auto* cat = cat_prop(quest);
    // The hidden player is made a cat on foot and put where the prop stands before it is shown,
    // and the prop is removed afterwards, since its position is needed first.
    player_cat_only(player);
    if (cat) player.move_to(cat->position());
    player.move_state = scr_cat_ground;
    player.visible = true;
    take_control(quest);
    // The key is pressed after take_control, which elsewhere is what makes the player stand still.
    // cat_follows keeps the same order on each tick.
    player.key_right = true;
    player.face(1);
    if (cat) cat->remove();
    qu_wait(quest, 1);
}

void cat_follows(obj_controller& quest) {
    obj_player& player = player_of(quest);
    take_control(quest);
    if (player.x <= cat_walks_to) {
        player.key_right = true;
        return;
    }
    qu_wait(quest, 1);
    // Set before the save is written, so that it is in force when the save is made.
    quest.game().saving.center_player_position = true;
    save_savefile(quest.game());
}

void cat_goes_on(obj_controller& quest) {
    player_play(quest.game());
    qu_reset(quest.game());
}

}  // namespace

// Some actions jump by number: the first two set 0.5 and 1, and a missing hound leads to 21 or 34.
// Renumbering steps here means changing those values as well.
const Script qu_finalboss2_outro{
    {0, once_the_beam_is_over},
    {0.5, suit_blows},
    {1, cat_thrown_out},
    {2, cat_lands},
    {3, say(339, gary(0))},
    {4, say(340, gary(1))},
    {5, say(511, cat(9))},
    {6, say(341, bigpc(3))},
    {7, say(342, bigpc(6))},
    {8, say(343, gary(9))},
    {9, say(344, bigpc(0))},
    {10, say(345, gary(8)).shake(20)},
    {11, say(346, bigpc(6))},
    {12, say(347, bigpc(0))},
    {13, say(511, cat(9))},
    {14, say(348, cat(10))},
    {15, say(349, bigpc(1))},
    {16, say(350, bigpc(0))},
    {17, close_and_wait},
    {18, tubes_move(1, 60)},
    {19, right_tube_breaks},
    {20, hound_drops},
    {21, opening(351, gary(1))},
    {22, say(352, gary(0))},
    {23, say(353, log1(4))},
    {24, say(354, gary(1))},
    {25, say(355, gary(0))},
    {26, say(356, log1(0))},
    {27, say(357, gary(2))},
    {28, say(358, log1(2))},
    {29, say(359, gary(4)).shake(10).flash(0.2, 3)},
    {30, say(360, log1(5)).then([](obj_controller& quest) { music_duck(quest.game(), 0, 500); })},
    {31, hound_growls},
    {32, hound_leaps},
    {33, hound_pounces},
    {34, copy_collapses},
    {35,
     say(362, log1(0)).meanwhile(collapse_plays_out).once(copy_lies_still).first(hound_turns_left)},
    {36, hound_sets_off},
    {37, hound_comes_to_the_cat},
    {38, opening(511, log1(0))},
    {39, say(511, log1(2))},
    {40, say(511, log1(6))},
    {41, say(511, log1(0))},
    {42, say(511, cat(10))},
    {43, say(511, log1(6))},
    {44, say(511, log1(0))},
    {45, say(511, cat(10))},
    {46, say(511, cat(1))},
    {47, say(512, cat(11))},
    {48, say(511, cat(0)).first(cat_turns_to_the_hound)},
    {49, say(362, log1(1)).then(copy_becomes_a_figure)},
    {50, hound_readies},
    {51, hound_runs_off},
    {52, cat_follows},
    {53, cat_goes_on},
};

void add_final_duel_outro(Catalogue& catalogue) {
    catalogue.quest("qu_finalboss2_outro", qu_finalboss2_outro);
}
