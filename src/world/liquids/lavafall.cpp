/*
 * Runs a lavafall as a cycle of four states, with `tick` choosing the helper for the current one.
 * The column is built once at room start, and its cells are then switched on and off rather than
 * made anew. `flowcur` is the shared cursor: it moves down in quarter cells while the fall grows
 * and in whole cells while it drains, and goes back to 0 between the two. `inactive_timer` serves
 * both the wait and the pour.
 */
#include "world/liquids/lavafall.h"

#include <algorithm>
#include <cmath>

#include "core/sustained_sounds.h"
#include "sounds/world/lava.h"
#include "sprites/world/liquids.h"
#include "world/movement.h"
#include "world/wall.h"

namespace {

using State = obj_lavaflow_source::State;

// A quarter is exact in binary, so four steps add up to a whole number and `grow` can tell a new
// cell by comparing with `floor`. A step such as 0.1 could miss it.
constexpr double flowspd = 0.25;  // Cells a tick.
constexpr double cell_frame_speed = 0.125;
constexpr int wait_per_source = 30;
constexpr int warning_ticks = 44;
constexpr double earshot = 64;
constexpr double piece_depth = -10;
constexpr double spout_depth = -11;

struct obj_hotlava_flow_bottom : ACTOR {
    void create() override {
        depth = piece_depth;
        frame_speed = cell_frame_speed;
    }
    void tick() override { animate_actor(); }
};

/// One pass through its frames drains one cell.
struct obj_hotlava_flow_top : ACTOR {
    void create() override { depth = piece_depth; }
    void tick() override { animate_actor(); }
};

/// Null past either end, and for a cell that a quest has taken away.
obj_hotlava_flow* cell_at(const obj_lavaflow_source& source, double place) {
    if (place < 0 || place >= source.flowcount()) return nullptr;
    // The cast drops the fraction: 2.75 is still cell 2.
    return source.flows[static_cast<std::size_t>(place)].get();
}

bool audible(const obj_lavaflow_source& source) {
    const Vec2 middle{source.x, source.y + cell_size * (source.flowcount() / 2.0 + 1)};
    return is_within_view(source.game(), middle, earshot);
}

void place(const obj_lavaflow_source& source, const Ref<ACTOR>& piece, double cells_down) {
    if (piece) piece->y = source.y + cell_size * (1 + cells_down);
}

void put_away(ACTOR* piece) {
    if (piece) piece->deactivate();
}

void follow_cell_above(const obj_lavaflow_source& source, obj_hotlava_flow& cell, double place) {
    if (const auto* above = cell_at(source, place - 1)) {
        cell.iindex = wrap(above->iindex + 1, 0, cell.frame_count());
    }
}

void grow(obj_lavaflow_source& source) {
    if (auto* cell = cell_at(source, source.flowcur)) {
        // At 2 the cell with index 2 wakes at a quarter of its height; at 2.25, 2.5 and 2.75 it
        // gains the rest, and the cursor moves on to 3.
        if (source.flowcur == std::floor(source.flowcur)) {
            cell->activate();
            cell->y_scale = flowspd;
            follow_cell_above(source, *cell, source.flowcur);
        } else {
            cell->y_scale += flowspd;
        }
    }
    source.flowcur += flowspd;
    place(source, source.flow_bottom, source.flowcur);
}

void warn(obj_lavaflow_source& source) {
    if (source.flow_bottom) source.flow_bottom->activate();
    place(source, source.flow_bottom, 0);
    if (audible(source)) source.flowbegin_sound = source.game().play_sound(snd_lavaflow_hi, 5);
}

void begin_growing(obj_lavaflow_source& source) {
    Game& game = source.game();
    // Loaded early with the length of the pour: nothing counts it down while the fall grows.
    // `begin_draining` loads the next wait in the same way.
    source.inactive_timer = source.inactive_timer_max_o;
    source.flowcur = 0;
    source.state = State::growing;
    game.audio.stop(source.flowbegin_sound);
    if (audible(source)) loop_unless_playing(game, snd_lavaflow, 5);
    grow(source);
}

void wait(obj_lavaflow_source& source) {
    // The warning comes on the one tick when the count drops to 44, so a wait that starts at 44 or
    // less has none.
    if (source.inactive_timer > 0 && --source.inactive_timer == warning_ticks) warn(source);
    // A held source is kept at 43, just past the warning, so it neither warns again nor runs out.
    // Once released it has 43 ticks to go.
    if (source.flowhold) source.inactive_timer = std::max(source.inactive_timer, warning_ticks - 1);
    if (source.inactive_timer <= 0) begin_growing(source);
}

void reach_floor(obj_lavaflow_source& source) {
    put_away(source.flow_bottom.get());
    const int last = source.flowcount() - 1;
    if (auto* foot = cell_at(source, last)) {
        foot->sprite = spr_lavaflow_splashflow;
        follow_cell_above(source, *foot, last);
    }
    if (audible(source)) source.game().play_sound(snd_lava_sizzle, 5);
    source.state = State::pouring;
    source.flowcur = 0;
}

void drain_cell(obj_lavaflow_source& source) {
    put_away(cell_at(source, source.flowcur));
    place(source, source.flow_top, source.flowcur);
    source.flowcur += 1;
}

void begin_draining(obj_lavaflow_source& source) {
    source.inactive_timer = source.inactive_timer_max;
    source.state = State::draining;
    source.flowcur = 0;
    drain_cell(source);
    if (!source.flow_top) return;
    source.flow_top->activate();
    source.flow_top->iindex = 0;
}

void drain(obj_lavaflow_source& source) {
    source.animate_actor();
    // The next cell goes when the tail is back at its first frame. Without a tail, a cell goes on
    // each tick.
    if (source.flow_top && !source.flow_top->on_frame(0)) return;
    if (source.flowcur < source.flowcount()) return drain_cell(source);

    // The sources share this sound, so the end of one fall must not silence another.
    if (!source.game().exists<obj_hotlava_flow>()) source.game().audio.stop(snd_lavaflow);
    put_away(source.flow_top.get());
    source.flowcur = 0;
    source.state = State::waiting;
}

void build_column(obj_lavaflow_source& source) {
    Game& game = source.game();
    const Vec2 down{0, cell_size};
    for (Vec2 at = source.position() + down;
         !game.at_point<obj_wall>(at) && !leaving_area(game, at, down); at = at + down) {
        auto& cell = game.create<obj_hotlava_flow>(at);
        cell.iindex = source.flowcount() % cell.frame_count();
        // Makes the cell's own `room_start` return at once, leaving its sprite, frames and removal
        // to the source.
        cell.fromsource = true;
        cell.frame_speed = cell_frame_speed;
        cell.deactivate();
        source.flows.emplace_back(cell);
    }
    source.flow_bottom = source.spawn<obj_hotlava_flow_bottom>();
    source.flow_top = source.spawn<obj_hotlava_flow_top>();
    source.flow_bottom->deactivate();
    source.flow_top->deactivate();
}

}  // namespace

void obj_lavaflow_source::create() {
    depth = spout_depth;
    frame_speed = cell_frame_speed;
    inactive_timer = wait_per_source * (1 + game().count<obj_lavaflow_source>());
}

void obj_lavaflow_source::room_start() {
    if (lava_is_cooled_here(game())) return remove();
    game().run.hot_room = true;
    // A boss starts the sources that it makes, and the room's own start may follow.
    if (!flow_top.was_set()) build_column(*this);
}

void obj_lavaflow_source::tick() {
    switch (state) {
        case State::waiting: wait(*this); break;
        case State::growing:
            if (flowcur < flowcount()) grow(*this);
            // Tested after growing, so the floor is reached on the tick that fills the last cell.
            // An empty column gets here too: no cell is found, and the cycle goes on.
            if (flowcur >= flowcount()) reach_floor(*this);
            break;
        case State::pouring:
            if (--inactive_timer <= 0) begin_draining(*this);
            break;
        case State::draining: drain(*this); break;
    }
}

void obj_lavaflow_source::on_remove() {
    for (const auto& cell : flows) {
        if (cell) cell->remove();
    }
    if (flow_bottom) flow_bottom->remove();
    if (flow_top) flow_top->remove();
    // The source being removed is taken as still counted, so 1 means that no other is left to need
    // the sound.
    if (game().count<obj_lavaflow_source>() == 1) game().audio.stop(snd_lavaflow);
}

void add_lavafall(Catalogue& catalogue) {
    catalogue.object<obj_hotlava_flow_bottom, ACTOR>("obj_hotlava_flow_bottom");
    catalogue.object<obj_hotlava_flow_top, ACTOR>("obj_hotlava_flow_top");
    catalogue.object<obj_lavaflow_source, ACTOR>("obj_lavaflow_source");
}
