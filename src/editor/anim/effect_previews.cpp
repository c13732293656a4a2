// Stand-ins that show on the animation editor's stage what each effect of a frame does in a fight:
// a shake, a thrown bomb, three bullets, a rocket, two rising flames, a blast.

#include "editor/anim/effect_previews.h"

#include <cmath>
#include <numbers>

#include "core/actor.h"
#include "sounds/common.h"
#include "sounds/enemies/bomb.h"
#include "sounds/player/weapons.h"
#include "sprites/bosses/guardian.h"
#include "sprites/enemies/bomb.h"
#include "sprites/enemies/flamebot.h"
#include "sprites/player/weapons.h"

namespace {

constexpr int sound_priority = 100;
constexpr int shot_priority = 5;
// Compared with y directly, as stage_top is, so neither is measured from the stage_origin given to
// start_effect_preview. y grows downward: a thrown thing bursts once past 320, a flame once under
// 32.
constexpr double stage_floor = 320;
constexpr double stage_top = 32;
constexpr double gravity = 0.2;
constexpr Vec2 hand{2, 21};
constexpr double in_front = -100000;

// Removes the object along with starting the blast's sound and shake, so the step methods call it
// as their last act and touch nothing after it.
void explode(GameObject& preview) {
    Game& game = preview.game();
    Voice blast = game.play_sound(snd_rocket_explosion, sound_priority, 0.6);
    game.audio.fade(blast, 0.8, 70);
    // The larger value wins, so a stronger shake already under way is not cut down to 15.
    game.run.shake = std::max(game.run.shake, 15);
    preview.remove();
}

/// Shakes the stage, fading out.
template <int Start>
struct par_shake_test : GameObject {
    int count = Start;

    void create() override { game().run.shake = Start; }
    // With Start at 10 the steps write 10, 9 and so on down to 1, and the eleventh step removes
    // the object.
    void step() override {
        if (count <= 0) {
            remove();
            return;
        }
        game().run.shake = count--;
    }
};

struct obj_fx0_test : par_shake_test<10> {};
struct obj_fx1_test : par_shake_test<20> {};

/// Flies in an arc from the figure's hand and bursts at the stage's floor.
struct par_thrown_test : ACTOR {
    Vec2 velocity;

    void create() override {
        depth = in_front;
        // The factor 1.0 makes the whole number a double, because braces refuse to narrow a
        // non-constant int.
        velocity = {random().whole(2, 4) * 1.0, -2.8 - 0.2 * random().whole(0, 2)};
    }
    void step() override {
        velocity.y += gravity;
        move_by(velocity);
        animate_actor();
        if (y > stage_floor) explode(*this);
    }
};

struct obj_fx2_test : par_thrown_test {
    void create() override {
        par_thrown_test::create();
        show(spr_carrybot_bomb_open, 0.2);
    }
    void step() override {
        // Looks one advance ahead, because the parent's step animates afterwards: the opening clip
        // gives way to the falling one before it can run past its end.
        if (sprite.get() == spr_carrybot_bomb_open && iindex + frame_speed >= frame_count()) {
            show(spr_carrybot_bomb_fall, 0.1);
        } else if (sprite.get() == spr_carrybot_bomb_fall) {
            // The spin follows the speed of flight: a velocity of 3 across and 4 down has length 5
            // and gives 0.5 frames a step.
            frame_speed = 0.1 * std::hypot(velocity.x, velocity.y);
            if (iindex + frame_speed >= frame_count())
                game().play_sound(snd_carrybomb_spin, sound_priority);
        }
        par_thrown_test::step();
    }
};

struct obj_fx3_test : par_thrown_test {
    void create() override {
        depth = in_front;
        show(spr_guardian_bullet, 0.25);
        while (game().count<obj_fx3_test>() < 3) spawn<obj_fx3_test>();
        velocity = {wrap(game().count<obj_fx3_test>(), 1, 3.5), -2};
        game().play_sound(snd_shot, shot_priority, {0.9, 1.1});
    }
    void step() override {
        // The parent's step then adds the full 0.2, which leaves a net 0.1 a step: from -2 the
        // first move is -1.9.
        velocity.y += 0.1 - gravity;  // Bullets fall more slowly.
        par_thrown_test::step();
    }
};

struct obj_fx4_test : par_thrown_test {
    void create() override {
        par_thrown_test::create();
        show(spr_player_rocket, 0.2);
    }
};

/// Rises from beside the figure, swaying.
struct par_flame_test : ACTOR {
    double start_x = 0;
    double sway = 0;

    void create() override {
        depth = in_front;
        start_x = x;
        show(spr_flamebot_flame, 0.5);
        game().play_sound(snd_shot, shot_priority, {0.9, 1.1});
    }
    void step() override {
        // A full swing takes 20 steps: 8 to the right after 5, back at start_x after 10, 8 to the
        // left after 15. Working x out from start_x each time keeps the offsets from piling up.
        sway += std::numbers::pi / 10;
        x = start_x + 8 * std::sin(sway);
        y -= 1;
        animate_actor();
        if (y < stage_top) explode(*this);
    }
};

struct obj_fx5_test : par_flame_test {};
struct obj_fx6_test : par_flame_test {};

/// A blast that plays once, turned upright.
struct obj_fx7_test : ACTOR {
    void create() override {
        depth = in_front;
        rotation = 90;
        show(spr_rocketboom, 0.5);
    }
    void step() override {
        // Checked before animate_actor, so the object goes on the step that would carry the clip
        // past its last frame.
        if (iindex + frame_speed >= frame_count()) {
            remove();
            return;
        }
        animate_actor();
    }
};

template <class Preview>
void start(Game& game, Vec2 at) {
    game.create<Preview>(at);
}

}  // namespace

// A number outside 0 to 7 creates nothing. Effects 5 and 6 behave alike and differ in the side
// they start on.
void start_effect_preview(Game& game, int effect, Vec2 stage_origin) {
    switch (effect) {
        case 0: start<obj_fx0_test>(game, stage_origin); break;
        case 1: start<obj_fx1_test>(game, stage_origin); break;
        case 2: start<obj_fx2_test>(game, stage_origin + hand); break;
        case 3: start<obj_fx3_test>(game, stage_origin + hand); break;
        case 4: start<obj_fx4_test>(game, stage_origin + hand); break;
        case 5: start<obj_fx5_test>(game, stage_origin + Vec2{-24, -36}); break;
        case 6: start<obj_fx6_test>(game, stage_origin + Vec2{24, -36}); break;
        case 7: start<obj_fx7_test>(game, stage_origin + Vec2{64, -24}); break;
        default: break;
    }
}

// Each parent is entered ahead of the types built on it. The two shake parents are separate
// instantiations, so each has its own entry and name.
void add_effect_previews(Catalogue& catalogue) {
    catalogue.object<par_shake_test<10>, GameObject>("par_shake_test10");
    catalogue.object<obj_fx0_test, par_shake_test<10>>("obj_fx0_test");
    catalogue.object<par_shake_test<20>, GameObject>("par_shake_test20");
    catalogue.object<obj_fx1_test, par_shake_test<20>>("obj_fx1_test");
    catalogue.object<par_thrown_test, ACTOR>("par_thrown_test");
    catalogue.object<obj_fx2_test, par_thrown_test>("obj_fx2_test");
    catalogue.object<obj_fx3_test, par_thrown_test>("obj_fx3_test");
    catalogue.object<obj_fx4_test, par_thrown_test>("obj_fx4_test");
    catalogue.object<par_flame_test, ACTOR>("par_flame_test");
    catalogue.object<obj_fx5_test, par_flame_test>("obj_fx5_test");
    catalogue.object<obj_fx6_test, par_flame_test>("obj_fx6_test");
    catalogue.object<obj_fx7_test, ACTOR>("obj_fx7_test");
}
