#pragma once

// The hot-boy, the kiln foreman, fought twice on his seat in a lava room. He is the first boss made
// of animation files: the owner `obj_hotboy1` stays unseen during the fight and plays the files,
// which pose three kinds of part. The head is the core, the one part that can be hit. He pours
// lava from four spouts in the ceiling, mostly as feints, and now and then opens his chest to
// throw bombs, fire bullets and, facing left, launch rockets: the frames of his shooting files
// carry those effects (hotboy/projectiles.h).
//
// Any later animated boss takes the same shape: an owner that holds the animation names of its
// fight and a state routine, its parts registered with it as `obj_custom<N, Base>`, states that
// queue animations rather than draw, and a death event that hands over to its outro by name.

#include <array>
#include <string>

#include "animation/animation_player.h"
#include "enemies/enemy.h"
#include "world/liquids/lavafall.h"
#include "world/wall.h"

struct obj_spike_2;

/// The animation files of one fight, by their part in it.
struct HotboyAnimations {
    std::string talk;
    std::string clench;
    std::string stun;
    std::string idle;
    std::string shoot;
    std::string shoot_2;
    std::string rocket_shoot;
    std::string rocket_clench;
    std::string jump;
};

HotboyAnimations hotboy_animations(int fight);

/// The chest: posed behind the head, no logic. Its pictures hold the torso and the rear arm.
struct obj_custom8 : obj_custom<8> {
    void create() override;
};

/// Posed in front of the head, no logic: the front arm and the chest hatch.
struct obj_custom7 : obj_custom<7> {
    void create() override;
};

/// The head, which takes every hit. A hit stuns the owner's animation, not the head.
struct obj_custom9 : obj_custom<9, obj_enemy> {
    Ref<obj_spike_2> exploit_blocker;  ///< Keeps the player from standing in his lap.

    void create() override;
    void draw() override { draw_self_actor(); }
};

struct obj_hotboy1 : AnimationOwner {
    static constexpr int sources = 4;

    Routine state;
    HotboyAnimations anim;
    std::array<Ref<obj_lavaflow_source>, sources> flow;

    int choosecountmax = 4;  ///< Feint rounds before a real flow.
    int choosecount = 4;
    int choosetimermax = 30;
    int choosetimer = 30;
    int flow_repeat_max = 2;  ///< Real flows before a shooting phase.
    int flow_repeat = 2;

    int shootcount = 0;
    int shootcounter = 0;
    double bullet_multiplier = 1;  ///< Alternates with 0.7, so that each volley fans otherwise.

    Ref<obj_wall> bottom;  ///< His seat, which the rockets may leave through.

    void create() override;
    void room_start() override;
    void tick() override;

    int facing() const { return x_scale < 0 ? -1 : 1; }
    obj_custom9* core() const;
};

// ---- The fight (hotboy/attacks.cpp) ----

/// A spout set to this many ticks shows its warning at once, and pours one tick later.
inline constexpr int hotboy_flow_warning = 44;

/// The four spouts over the lava columns in front of him, which pour only when he says.
void process_hotboy_create_flows(obj_hotboy1& boss);
void process_hotboy_stop_flow(obj_hotboy1& boss, int index);
/// Rounds of lava: feints that warn and hold, then a real pair; every third real pair, shooting.
void state_hotboy_choose_flows(obj_hotboy1& boss);
/// Clenches, fires four short volleys and one long one, then back to the lava.
void state_hotboy_shooting(obj_hotboy1& boss);
/// The fight's first state, which the intro sets.
void start_hotboy_fight(obj_hotboy1& boss);

// ---- The end ----

void hotboy1_event_death(obj_enemy& core);
void hotboy2_event_death(obj_enemy& core);
/// Sixteen shards from the glass of his kiln.
void hotboy_shatter_glass(obj_hotboy1& boss);
/// The outros' blow: glass, the wreck on its seat, the parts gone. Records the fight as won.
void hotboy_wreck(obj_hotboy1& boss, int flows_cleared);

/// What the hot-boy is doing, as one who watches him can tell: for the walkthrough's bot, which
/// reads it and changes nothing.
struct HotboyPhase {
    enum class Move { waiting, pouring, shooting, stunned, beaten };
    Move move = Move::waiting;
    /// The columns that will pour for real and soon, pour now or still drain: avoid them. Bit i is
    /// column i.
    unsigned deadly_columns = 0;
    double column_x[obj_hotboy1::sources] = {};
};
HotboyPhase hotboy_phase(const obj_hotboy1& boss);
