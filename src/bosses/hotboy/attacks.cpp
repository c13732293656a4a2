// The hot-boy's rounds: lava from the ceiling, then his chest opens and fires.

#include <algorithm>

#include "bosses/hotboy/hotboy.h"

namespace {

constexpr double spout_y = 8;
constexpr double first_column = 120;  // Facing right; facing left the columns start at 40.
constexpr double mirrored_column = 40;
constexpr double column_gap = 48;
constexpr int never = 99999;  // A spout that waits this long pours only when he says.
constexpr int pour_ticks = 10;

constexpr int jump_at = 20;  // Ticks left in a round when he hops on his seat.
constexpr int real_round_extra = 60;

constexpr double rockets_below_hp = 50;
constexpr int rocket_draw_high = 8;
constexpr int rocket_draw_below = 6;  // Two chances in three.
constexpr int rocket_clench_repeats = 4;

constexpr int shots_in_phase = 4;
constexpr int first_clench_ticks = 180;
constexpr int clench_ticks = 120;
constexpr double clench_speed = 0.4;
constexpr double shooting_speed = 0.2;
constexpr double other_multiplier = 0.7;

void stop_all(obj_hotboy1& boss) {
    for (int i = 0; i < obj_hotboy1::sources; ++i) process_hotboy_stop_flow(boss, i);
}

// Leaves a spout 44 + 1 = 45 ticks to wait, one above the warning mark. With `hold` set it is a
// feint, without it the lava comes. A spout that is gone is skipped.
void arm(obj_hotboy1& boss, int index, bool hold) {
    if (auto* source = boss.flow[static_cast<std::size_t>(index)].get()) {
        source->inactive_timer = hotboy_flow_warning + 1;
        source->flowhold = hold;
    }
}

bool plays_rockets(const obj_hotboy1& boss) {
    return boss.plays(boss.anim.rocket_shoot) || boss.plays(boss.anim.rocket_clench);
}

void maybe_rockets(obj_hotboy1& boss) {
    const obj_custom9* core = boss.core();
    if (boss.facing() != -1 || !core || core->hp >= rockets_below_hp) return;
    // The draw gives 0 to 8, and 0 to 5 go ahead: 6 of 9 values.
    if (boss.random().whole(0, rocket_draw_high) >= rocket_draw_below) return;
    c_anim_load_anim(boss, boss.anim.rocket_clench, boss.anim.rocket_shoot, rocket_clench_repeats);
}

/// Two spouts warn and hold; none pours.
void feint(obj_hotboy1& boss) {
    boss.choosetimer = boss.choosetimermax;
    --boss.choosecount;
    stop_all(boss);
    platform::Random& random = boss.random();
    const int first = random.whole(0, obj_hotboy1::sources - 1);
    // The offset is 1 to 3, so the second spout always differs from the first: first 3 and offset
    // 2 give 5 % 4 = 1.
    const int second = (first + random.whole(1, obj_hotboy1::sources - 1)) % obj_hotboy1::sources;
    arm(boss, first, true);
    arm(boss, second, true);
    maybe_rockets(boss);
}

void begin_shooting(obj_hotboy1& boss) {
    boss.flow_repeat = boss.flow_repeat_max;
    boss.state = state_hotboy_shooting;
    boss.shootcount = shots_in_phase;
    boss.shootcounter = first_clench_ticks;
    c_anim_load_anim(boss, boss.anim.clench);
    boss.frame_speed = clench_speed;
}

/// Two spouts warn and pour, never side by side on the near side: the pairs 0-2, 0-3 and 1-3.
void pour(obj_hotboy1& boss) {
    boss.choosetimer = boss.choosetimermax + real_round_extra;
    boss.choosecount = boss.choosecountmax;
    stop_all(boss);
    platform::Random& random = boss.random();
    const int first = random.whole(0, 1);
    // From 0 the second is 2 or 3. From 1 it would be 3 or 4, and the cap turns 4 into 3, the last
    // index.
    const int second = std::min(first + random.whole(2, 3), obj_hotboy1::sources - 1);
    arm(boss, first, false);
    arm(boss, second, false);
    // flow_repeat goes 2, 1, 0 over two pours, and the third starts the shooting in the same tick
    // as its own lava is armed.
    if (boss.flow_repeat == 0) {
        begin_shooting(boss);
    } else {
        --boss.flow_repeat;
    }
}

void count_down_round(obj_hotboy1& boss) {
    Game& game = boss.game();
    if (!boss.c_anim_queue) {  // He talks between moves.
        boss.c_anim_queue = boss.anim.talk;
        boss.c_anim_queue_speed = boss.frame_speed;
    }
    if (!game.exists<obj_hotlava_flow>()) --boss.choosetimer;  // A round waits for the lava.
    if (boss.choosetimer != jump_at) return;
    if (plays_rockets(boss)) {
        // Rockets still playing push the timer back to 21, so it meets 20 again on a later tick
        // and the round cannot end before they do.
        ++boss.choosetimer;
    } else {
        c_anim_load_anim(boss, boss.anim.jump, boss.anim.talk);
    }
}

}  // namespace

void process_hotboy_create_flows(obj_hotboy1& boss) {
    // Columns count from left to right whichever way he faces: 120, 168, 216, 264 facing right and
    // 40, 88, 136, 184 facing left.
    const double start = boss.facing() == 1 ? first_column : mirrored_column;
    for (int i = 0; i < obj_hotboy1::sources; ++i) {
        auto& source = boss.game().create<obj_lavaflow_source>({start + column_gap * i, spout_y});
        source.inactive_timer = never;
        source.inactive_timer_max = never;
        source.inactive_timer_max_o = pour_ticks;
        source.room_start();
        boss.flow[static_cast<std::size_t>(i)] = source;
    }
}

void process_hotboy_stop_flow(obj_hotboy1& boss, int index) {
    auto* source = boss.flow[static_cast<std::size_t>(index)].get();
    if (!source) return;  // Cooled lava takes its spouts away.
    source->flowhold = false;
    // process_hotboy_create_flows() made this maximum 99999, so the spout stays quiet until arm()
    // shortens the wait.
    source->inactive_timer = source->inactive_timer_max;
    source->state = obj_lavaflow_source::State::waiting;
    if (source->flow_bottom) source->flow_bottom->deactivate();
}

void start_hotboy_fight(obj_hotboy1& boss) {
    boss.choosetimer = boss.choosetimermax;
    boss.choosecount = boss.choosecountmax;
    boss.state = state_hotboy_choose_flows;
}

// Each round counts choosetimer down to 0 and then picks the next. With choosecount at 4, four
// feints bring it to 0, and the fifth pick pours and refills it.
void state_hotboy_choose_flows(obj_hotboy1& boss) {
    animate_custom(boss);
    if (boss.choosetimer > 0) return count_down_round(boss);
    if (boss.choosecount > 0) return feint(boss);
    pour(boss);
}

// Alternates a clench, while shootcounter runs down, with a volley, while it rests at 0 until
// c_anim_loopflag is set. shootcount starts at 4, so the volleys at 4, 3, 2 and 1 play shoot_2 and
// the fifth, at 0, plays shoot and ends the phase.
void state_hotboy_shooting(obj_hotboy1& boss) {
    animate_custom(boss);
    if (boss.shootcounter > 0) {
        if (--boss.shootcounter > 0) return;
        const bool last = boss.shootcount == 0;
        c_anim_load_anim(boss, last ? boss.anim.shoot : boss.anim.shoot_2,
                         last ? boss.anim.talk : boss.anim.clench);
        boss.frame_speed = shooting_speed;
        return;
    }
    if (!boss.c_anim_loopflag) return;
    boss.shootcounter = clench_ticks;
    if (boss.shootcount > 0) {
        // Four swaps in a phase go from 1 to 0.7, 1, 0.7 and back to 1, so the long volley and the
        // next phase both have 1 again.
        boss.bullet_multiplier = same(boss.bullet_multiplier, 1) ? other_multiplier : 1;
        --boss.shootcount;
    } else {
        boss.state = state_hotboy_choose_flows;
    }
}
