/*
 * Sets the boss up, runs him each tick and takes him down. room_start() builds the seat and the
 * hidden spikes, then prepares the fight if the room's event is pending, or else shows the wreck.
 * While he fights, the owner is invisible and tick() runs the routine in `state`; making him
 * visible stops it. The core's death event starts the outro talk, and hotboy_wreck() later puts
 * the wreck in place of the parts and opens the doors.
 */
#include "bosses/hotboy/hotboy.h"

#include <fmt/core.h>

#include "bosses/fight.h"
#include "core/quest.h"
#include "core/screen_effects.h"
#include "sounds/bosses/hotboy.h"
#include "sprites/bosses/hotboy.h"
#include "sprites/world/hazards.h"
#include "world/breakable/shard.h"
#include "world/doors/lock_door.h"
#include "world/hazards/spikes.h"
#include "world/services.h"

namespace {

constexpr double core_hp_first = 140;
constexpr double core_hp_second = 170;
constexpr double fight_frame_speed = 0.2;
constexpr int wreck_shake = 30;

// Where the hidden spikes go, from his origin, for a boss facing right: over his knees and at his
// feet, so that no one stands on him, and a third at his lap during the fight.
constexpr Vec2 spike_high{32, -32};
constexpr Vec2 spike_low{32, 48};
constexpr Vec2 spike_lap{24, 36};
constexpr double spike_depth = 10;

// The glass of his kiln: four columns from just in front of him backward, four rows.
constexpr double glass_columns[] = {8, -8, -24, -40};
constexpr double glass_rows[] = {-8, 8, 24, 40};

// Lower depths are drawn in front: the front arm and hatch at -1, the head at 0, the chest at 1.
constexpr double core_depth = 0;
constexpr double front_depth = -1;
constexpr double back_depth = 1;

// Fight 1 gives names such as "anim_hotboy_talk", any other number "anim_hotboy2_talk".
std::string file_of(int fight, std::string_view role) {
    return fmt::format("anim_hotboy{}_{}", fight == 1 ? "" : "2", role);
}

// Mirrors the offset by his facing, so {24, 36} becomes {-24, 36} when he faces left. The sprite
// is blank, but the mask is still that of a spike. The spike may already be removed on return, so
// a caller that keeps it must check removed().
obj_spike_2& hide_spike(obj_hotboy1& boss, Vec2 offset) {
    const int s = boss.facing();
    auto& spike = boss.spawn<obj_spike_2>({offset.x * s, offset.y});
    spike.sprite = SpriteId{};
    spike.mask = spr_spike_2;
    spike.rotation = -90.0 * s;
    spike.depth = spike_depth;
    spike.visible = false;
    spike.room_start();
    return spike;
}

void set_up_fight(obj_hotboy1& boss) {
    Game& game = boss.game();
    boss.bottom->visible = false;
    boss.visible = false;
    boss.frame_speed = fight_frame_speed;
    const int fight = game.progress.flows_cleared == 0 ? 1 : 2;
    boss.anim = hotboy_animations(fight);
    boss.c_anim_stun = boss.anim.stun;
    // This has to come before core() is asked for below, since core() looks for the head among the
    // animation's parts.
    c_anim_initialize(boss, boss.anim.idle);
    if (obj_custom9* core = boss.core()) {
        // The core's create() has already set the first fight's 140 hit points and death event, so
        // only the second fight replaces them.
        if (fight == 2) {
            core->death_event = hotboy2_event_death;
            core->hp = core->hp_max = core_hp_second;
        }
        auto& blocker = hide_spike(boss, spike_lap);
        if (!blocker.removed()) core->exploit_blocker = blocker;
    }
    process_disable_lockmusic(game);
}

void show_wreck(obj_hotboy1& boss) {
    scr_clear_lockroom_doors(boss.game());
    boss.bottom->visible = true;
    boss.sprite = spr_hotboy_destroyed;
}

/// The talk, then idling: what the owner does from the blow to the outro's end.
void wind_down(obj_enemy& core, std::string_view outro) {
    qu_set(core.game(), outro);
    auto* part = dynamic_cast<AnimationPart*>(&core);
    obj_hotboy1* boss =
        part && part->master ? dynamic_cast<obj_hotboy1*>(part->master.get()) : nullptr;
    if (boss) {
        // A stun that was playing must not be taken up again: it may be a shooting file, which
        // would fire during the talk.
        boss->c_anim_interrupted.reset();
        c_anim_load_anim(*boss, boss->anim.talk, boss->anim.idle, 4);
        // No attack routine runs after this; he only plays the animations loaded above.
        boss->state = animate_custom;
    }
    if (auto* core9 = dynamic_cast<obj_custom9*>(&core); core9 && core9->exploit_blocker) {
        core9->exploit_blocker->remove();
    }
}

}  // namespace

HotboyAnimations hotboy_animations(int fight) {
    return {
        .talk = file_of(fight, "talk"),
        .clench = file_of(fight, "clench"),
        .stun = file_of(fight, "stun"),
        .idle = file_of(fight, "idle"),
        .shoot = file_of(fight, "shoot"),
        .shoot_2 = file_of(fight, "shoot_2"),
        .rocket_shoot = file_of(fight, "rocket_shoot"),
        .rocket_clench = file_of(fight, "rocket_clench"),
        .jump = file_of(fight, "jump"),
    };
}

void obj_custom8::create() {
    frame_speed = 0;
    depth = back_depth;
}

void obj_custom7::create() {
    frame_speed = 0;
    depth = front_depth;
}

void obj_custom9::create() {
    obj_enemy::create();
    hp = hp_max = core_hp_first;
    boomproof = true;
    stun_state = enemy_state_stun_custom_death;
    death_event = hotboy1_event_death;
    start_in(scr_none);
    stuntimer = 0;
    hitsound = snd_hotboy_hit;
    frame_speed = 0;
    depth = core_depth;
    hide = false;
}

void obj_hotboy1::create() {
    frame = 0;
    sprite = spr_hotboy_dead;
    // He only animates until start_hotboy_fight() puts in the first attack state.
    state = animate_custom;
    anim = hotboy_animations(1);
    c_anim_stun = anim.stun;
}

void obj_hotboy1::room_start() {
    Game& game = this->game();
    bottom = game.create<obj_wall>(position());
    bottom->x_scale = facing();
    bottom->sprite = spr_hotboy_bottom;
    bottom->mask = spr_hotboy_bottom;
    bottom->depth = depth + 1;
    for (const Vec2 spike : {spike_high, spike_low}) hide_spike(*this, spike);
    visible = true;
    // Both branches use `bottom` without a check, so the seat has to be made before this point.
    if (get_room_state(game) == RoomState::event_pending) {
        set_up_fight(*this);
    } else {
        show_wreck(*this);
    }
}

void obj_hotboy1::tick() {
    if (visible) return;  // The wreck, or a boss not yet set up.
    // The state routine is not run during a stun, so choosetimer and shootcounter stand still
    // until it ends.
    if (plays(c_anim_stun)) {
        animate_custom(*this);  // A hit holds his attacks back.
    } else {
        state(*this);
    }
}

// Searches the parts on each call and gives null when no head is among them, which callers have to
// check.
obj_custom9* obj_hotboy1::core() const {
    for (const Ref<ACTOR>& part : c_anim_inst) {
        if (auto* core = dynamic_cast<obj_custom9*>(part.get())) return core;
    }
    return nullptr;
}

void hotboy1_event_death(obj_enemy& core) {
    wind_down(core, "qu_035");
}

void hotboy2_event_death(obj_enemy& core) {
    wind_down(core, "qu_031");
}

void hotboy_shatter_glass(obj_hotboy1& boss) {
    const int s = boss.facing();
    for (const double column : glass_columns) {
        // Only the column is mirrored: facing left, 8 becomes -8 and -40 becomes 40.
        for (const double row : glass_rows) boss.spawn<obj_glass_particle>({column * s, row});
    }
    boss.game().play_sound(snd_hotboy_glass, 100);
}

void hotboy_wreck(obj_hotboy1& boss, int flows_cleared) {
    Game& game = boss.game();
    hotboy_shatter_glass(boss);
    // set_up_fight() reads this: 0 leads to the first fight, any other value to the second.
    game.progress.flows_cleared = flows_cleared;
    // Being visible also makes tick() return early, so no attack goes on behind the wreck.
    boss.visible = true;
    boss.sprite = spr_hotboy_destroyed;
    if (boss.bottom) boss.bottom->visible = true;
    shake_screen(game, wreck_shake);
    game.remove_all<obj_custom7>();
    game.remove_all<obj_custom8>();
    game.remove_all<obj_custom9>();
    set_room_state(game, RoomState::doors_opened);
}

HotboyPhase hotboy_phase(const obj_hotboy1& boss) {
    using enum HotboyPhase::Move;
    HotboyPhase phase;
    const obj_custom9* core = boss.core();
    // The routine alone cannot tell the start from the end, as animate_custom runs both before the
    // first attack state and after wind_down(). The core's hit points decide: above 0 he is
    // waiting, at 0 or below he is beaten.
    if (boss.visible || !core || core->hp <= 0 || boss.state == Routine{animate_custom}) {
        phase.move = boss.visible || !core || core->hp <= 0 ? beaten : waiting;
    } else if (boss.plays(boss.c_anim_stun)) {
        phase.move = stunned;
    } else if (boss.state == Routine{state_hotboy_shooting}) {
        phase.move = shooting;
    } else {
        phase.move = pouring;
    }
    for (int i = 0; i < obj_hotboy1::sources; ++i) {
        const auto* source = boss.flow[static_cast<std::size_t>(i)].get();
        if (!source) continue;
        phase.column_x[i] = source->x;
        const bool held = source->flowhold;
        // arm() sets 45 ticks and the limit here is 44 + 1 = 45, so a real pour counts from the
        // moment it is armed. A feint is left out by its hold, an idle spout by its 99999 ticks.
        const bool warning = source->state == obj_lavaflow_source::State::waiting &&
                             source->inactive_timer <= hotboy_flow_warning + 1 && !held;
        const bool falling = source->state != obj_lavaflow_source::State::waiting;
        // A column that has stopped pouring still drains from its top for a while.
        const bool draining = boss.game().in_rectangle<obj_hotlava_flow>(
            {source->x, 0}, {source->x, static_cast<double>(screen_height)});
        // Columns 0 and 2 together give 1 + 4 = 5.
        if (warning || falling || draining) phase.deadly_columns |= 1U << static_cast<unsigned>(i);
    }
    return phase;
}

void add_hotboy(Catalogue& catalogue) {
    catalogue.object<obj_hotboy1, AnimationOwner>("obj_hotboy1");
    catalogue.object<obj_custom7, ACTOR>("obj_custom7");
    catalogue.object<obj_custom8, ACTOR>("obj_custom8");
    catalogue.object<obj_custom9, obj_enemy>("obj_custom9");
}
