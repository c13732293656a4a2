/*
 * Builds tanks from separate wall and liquid instances, and breaks them into shards when a side
 * gives way. The shared tick watches both sides' open_hp, flashes a crack when a value changes,
 * and shatters the tube once either side is used up or gone. iindex doubles as the state: 0 is
 * whole, broken_frame is broken, and a value between them is a flash fading out. Lab tubes are
 * built in create and look in the cut list at room start, while hot tubes wait until room start to
 * learn whether the lava has cooled.
 */
#include "world/breakable/glass_tube.h"

#include "enemies/services.h"
#include "sounds/world/glass.h"
#include "sprites/world/glass.h"
#include "world/area/room_methods.h"
#include "world/breakable/shard.h"
#include "world/doors/lock_door.h"
#include "world/liquids/lava.h"
#include "world/liquids/water.h"

namespace {

constexpr int glass_hp = 7;
// Must differ from 0 and broken_frame, or a cracked tube would read as whole or broken.
constexpr double crack_flash = 1.5;
constexpr double flash_fade = 0.25;
constexpr int bubble_timer_max = 30;
constexpr int bubble_timer_spread = 10;
constexpr int stray_period = 5;
constexpr Vec2 middle{8, 24};
constexpr Vec2 shard_pull{3, 6};

}  // namespace

void obj_glass_particle::create() {
    grav = 0.13;
    side_bounce = 0.9;
    settle_speed = 1;

    const int number = (game().count<obj_glass_particle>() - 1) % frame_count();
    // Both pieces of a pair rise at the same speed but part sideways: 2 and 3 get hspd -0.5 and
    // 0.75, and vspd -2.
    const int pair = number / 2;
    iindex = number;
    rotation = angle_raw = number >= 4 ? 90 : 0;
    hspd = (number % 2 == 0 ? -number : number) / 4.0;
    vspd = -1 - pair;
}

void obj_glass_particle::hit_wall() {
    game().play_sound(random().pick({snd_clink1, snd_clink2, snd_clink3, snd_clink4}), 1);
}

namespace {

obj_wall& build_cap(const GlassTube& tube, double drop, Vec2 scale) {
    obj_wall& cap = create_hidden_wall(tube.game(), tube.position() + Vec2{middle.x, drop});
    cap.x_scale = scale.x;
    cap.y_scale = scale.y;
    return cap;
}

obj_wall2& build_side(const GlassTube& tube, double offset) {
    auto& side = tube.spawn<obj_wall2>({offset, middle.y});
    side.visible = false;
    side.x_scale = 0.125;
    side.y_scale = 4;
    side.open_hp = glass_hp;
    side.c_destroy = true;
    return side;
}

void release_bubble(const obj_lab_tube& tube) {
    constexpr int leftmost = -4;
    constexpr int rightmost = 18;
    constexpr int floor = 50;
    auto& bubble =
        tube.spawn<obj_water_bubble>(Vec2(tube.random().whole(leftmost, rightmost), floor));
    // fill sets the tube's depth to one less than the water's, so this puts the bubble one past
    // the water.
    bubble.depth = tube.depth + 2;
    bubble.xmin = tube.x + leftmost;
    bubble.xmax = tube.x + rightmost;
}

void release_drip(const GlassTube& tube) {
    tube.spawn<obj_drip>(Vec2(tube.random().whole(-4, 20), 6)).depth = tube.depth + 1;
}

}  // namespace

// ---- Both kinds ----

void GlassTube::create() {
    top = build_cap(*this, -1.5, {2, 0.8125});
    // Neighbours bubble out of step.
    bubble_timer = static_cast<int>(wrap(10 * game().count<obj_lab_tube>(), 10, bubble_timer_max));
}

void GlassTube::tick() {
    if (intact()) {
        feel_hits();
    } else if (!broken()) {
        // The sides are not looked at during the fade. From 1.5 at 0.25 a tick that lasts six
        // ticks, and damage done meanwhile shows up afterwards.
        iindex = approach(iindex, 0, flash_fade);
    } else if (drips() && trickle_due()) {
        release_drip(*this);
    }
}

void GlassTube::feel_hits() {
    // A missing side counts as broken, and below, a side without open_hp counts as having 0.
    if (!sidewall_a || !sidewall_b) return shatter();

    const std::array open_hp{sidewall_a->open_hp.value_or(0), sidewall_b->open_hp.value_or(0)};
    if (open_hp[0] <= 0 || open_hp[1] <= 0) {
        shatter();
    } else if (open_hp != open_hp_old_) {
        iindex = crack_flash;
        // Remembering the new values keeps one hit from starting a second flash.
        open_hp_old_ = open_hp;
    } else if (touching<obj_bulimp_sm>()) {
        // Reached only when no flash is fading and no fresh change waits, so a lasting touch does
        // not wear the glass while a crack still shows.
        sidewall_a->wear(1);
        sidewall_b->wear(1);
    }
}

void GlassTube::shatter() {
    const Vec2 center = position() + middle;
    // The shards must come before empty(), which removes the cells whose positions they start
    // from. Each starts up to 3 pixels across and 6 down or up nearer the middle.
    for (const auto& cell : water) {
        if (!cell) continue;
        game().create<obj_glass_particle>(
            {approach(cell->x, center.x, shard_pull.x), approach(cell->y, center.y, shard_pull.y)});
    }
    empty();
    game().play_sound(snd_glass_shatter, 100);
}

void GlassTube::build_sides() {
    // Both sides lie 15 pixels from middle.x: 8 - 15 is -7, and 8 + 15 is 23.
    sidewall_a = build_side(*this, -7);
    sidewall_b = build_side(*this, 23);
    // Matches the open_hp from build_side, or the first tick would take new sides for damaged
    // ones.
    open_hp_old_.fill(glass_hp);
}

void GlassTube::fill(Kind surface, Kind deep) {
    for (int place = 0; place < std::ssize(water); ++place) {
        const int row = place / 2;
        // The liquid starts one cell below the tube's top. Place 3 is column 1 of row 1, so it
        // lies one cell right and two down.
        const Vec2 at = position() + Vec2(place % 2, row + 1) * cell_size;
        water[place] = game().create(row == 0 ? surface : deep, at).as<obj_lavatop>();
    }
    depth = water[0]->depth - 1;
}

// The checks let this run again on a broken tube, or on a hot tube whose sides and liquid were
// never built. The caps stay.
void GlassTube::empty() {
    if (sidewall_a) sidewall_a->remove();
    if (sidewall_b) sidewall_b->remove();
    for (const auto& cell : water) {
        if (cell) cell->remove();
    }
    iindex = broken_frame;
}

bool GlassTube::trickle_due() {
    // While the timer runs, multiples of 5 have a one in four chance. When it runs out one is
    // certain, and it restarts at 30 less up to 10.
    if (!count_down(bubble_timer)) return bubble_timer % stray_period == 0 && random().one_in(4);
    bubble_timer = bubble_timer_max - random().whole(0, bubble_timer_spread);
    return true;
}

// ---- Lab tubes ----

void obj_lab_tube::create() {
    GlassTube::create();
    bottom = build_cap(*this, 52.5, {1.875, 0.4375});
    build_sides();
    fill(kind<obj_lavacen>, kind<obj_lavadeep>);
}

void obj_lab_tube::room_start() {
    if (!check_tube_state(*this)) return;
    empty();
    drop_frog_from(*this);
}

void obj_lab_tube::tick() {
    if (inactive) return;
    // The timer is counted here only while the tube is whole, and in the base tick only once it is
    // broken, so it never runs twice in a tick.
    if (intact() && trickle_due()) release_bubble(*this);
    GlassTube::tick();
}

void obj_lab_tube::on_remove() {
    empty();
    if (top) top->remove();
    if (bottom) bottom->remove();
}

// cut_this would not serve, since it removes the object, while a broken tube has to go on
// standing.
bool check_tube_state(obj_lab_tube& tube) {
    if (tube.record_for_dump("cut_this") || !tube.uid) return false;
    if (in_cutlist(tube)) return true;
    auto& watcher = tube.spawn<obj_labtube_adder>();
    watcher.cutlist_id = tube;
    watcher.cutlist_uid = *tube.uid;
    return false;
}

void process_break_lab_tube(obj_lab_tube& tube) {
    tube.shatter();
}

// ---- Hot tubes ----

void obj_hot_tube::create() {
    GlassTube::create();
    bottom = build_cap(*this, 52, {2, 0.375});
}

void obj_hot_tube::room_start() {
    // Marks the tube broken without shards, so hot_tubes_are_broken counts it too.
    if (game().progress.lava_cooled) return empty();
    build_sides();
    fill(kind<obj_hotlava>, kind<obj_hotlava>);
    for (const auto& cell : water) cell->room_start();
}

// A room without hot tubes gives true.
bool hot_tubes_are_broken(const Game& game) {
    for (const auto& tube : game.all<obj_hot_tube>()) {
        if (!tube.broken()) return false;
    }
    return true;
}

bool scr_door_trigger_lavatubes(Game& game, bool override_enemy_destroy) {
    // The room's report is not asked for until the last tube is broken.
    return hot_tubes_are_broken(game) && report_room_cleared(game, override_enemy_destroy);
}

void add_glass_tube(Catalogue& catalogue) {
    catalogue.object<GlassTube, ACTOR>("GlassTube");
    catalogue.object<obj_glass_particle, Shard>("obj_glass_particle");
    catalogue.object<obj_hot_tube, GlassTube>("obj_hot_tube");
    catalogue.object<obj_lab_tube, GlassTube>("obj_lab_tube");
}
