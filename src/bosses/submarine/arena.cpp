/*
 * Runs the submarine's arena as a chain of phases that one object steps through in tick. Clearing
 * takes walls out of play and records them in instances; the ring of new walls goes into
 * sidewalls, and the hidden door pieces into shootdoors. Reveal and bar fill then bring the boss
 * on, and the fight phase idles until state is set to teardown from elsewhere. Teardown removes
 * the boss's remains, and restore works back through the same three lists, so whatever is taken or
 * added must be recorded there.
 */
#include "bosses/submarine/arena.h"

#include "bosses/submarine/submarine.h"
#include "core/effects.h"
#include "core/music.h"
#include "core/screen_effects.h"
#include "quests/services.h"
#include "sounds/bosses/submarine.h"
#include "sounds/common.h"
#include "sprites/world/breakable.h"
#include "world/breakable/rock.h"
#include "world/doors/blast_door.h"

namespace {

using Phase = work_boss2_remove_walls::Phase;

constexpr double full_hp = 170;  // Should the submarine be missing.
constexpr Vec2 out_of_play{-500, -500};
constexpr double scan_gap = 8;
constexpr double first_column = 8;
constexpr double last_column = 296;   // Walls here stay, in the look of rock.
// Columns 8 to 296 in steps of 8 make 37; rows 72 up to 0, or 120 down to 192, make 10.
constexpr int scan_points = 37 * 10;  // Columns by rows: the most one cursor can pass in a step.

constexpr int ring_columns = 20;  // The ring's cells run from -8 to 312 and from -8 to 200.
constexpr int ring_rows = 13;
constexpr double ring_cell = 16;

constexpr double fill_speed = 5;
constexpr double fill_tick_every = 15;
constexpr int explosion_scatter = 6;
constexpr int countdown_per_explosion = 2;
constexpr int flash_every = 3;
constexpr int explosion_shake = 4;
constexpr int walls_per_step = 2;
constexpr double theme_return_ms = 2000;

obj_wall* wall_at(const Game& game, Vec2 point) {
    // A point covered by an obj_wall2 counts as empty, even if an obj_wall is there too, so the
    // scan passes over it.
    if (game.at_point<obj_wall2>(point)) return nullptr;
    return game.at_point<obj_wall>(point);
}

bool step_due(work_boss2_remove_walls& arena) {
    // A step that calls restart with timerstart at 6 is followed by six waiting ticks and runs
    // again on the seventh. A step that leaves the timer at 0 runs again on the next tick.
    if (arena.timer <= 0) return true;
    --arena.timer;
    return false;
}

void restart(work_boss2_remove_walls& arena) {
    arena.timer = arena.timerstart;
}

void hide_piece(work_boss2_remove_walls& arena, ACTOR& piece) {
    arena.shootdoors.emplace_back(piece);
    piece.move_to(out_of_play);
    piece.visible = false;
}

/// Moves a cursor on, row by row from the middle outward, until it stands in a wall. True when it
/// has run out of rows.
bool scan(const Game& game, work_boss2_remove_walls::Cursor& cursor) {
    for (int point = 0; point < scan_points && !wall_at(game, cursor.at); ++point) {
        if (cursor.at.x < last_column) {
            cursor.at.x += scan_gap;
        } else {
            cursor.at.x = first_column;
            // The row is tested after its last column has been looked at, so the final row is
            // scanned in full before the end is reported.
            if (same(cursor.at.y, cursor.last_row)) return true;
            cursor.at.y += cursor.row_step;
        }
    }
    return false;
}

bool already_taken(const work_boss2_remove_walls& arena, const obj_wall& wall) {
    for (const auto& taken : arena.instances) {
        if (taken.wall.get() == &wall) return true;
    }
    return false;
}

/// Takes the wall under a cursor. A wall in the last column stays, as rock, and sends the cursor
/// on to its next row; met again on that row, it is not taken twice. Returns the end flag.
bool take(work_boss2_remove_walls& arena, work_boss2_remove_walls::Cursor& cursor, bool end,
          bool rings) {
    Game& game = arena.game();
    obj_wall* wall = wall_at(game, cursor.at);
    if (!wall) return end;
    // The wall's own x decides, not the cursor's, since a wide wall can be met from a column to
    // its left.
    if (!same(wall->x, last_column)) {
        // An empty old_sprite tells put_back that the look was not changed. The cursor stays put,
        // and the next scan looks at this point again.
        arena.instances.push_back({*wall, std::nullopt});
        game.create<obj_bulimp>(wall->position());
        if (rings) game.play_sound(snd_boss2_ShieldNodeDestroy, 5);
        wall->move_to(out_of_play);
        return end;
    }
    if (!already_taken(arena, *wall)) {
        // The sprite has to be saved before spr_rock overwrites it below.
        arena.instances.push_back({*wall, wall->sprite});
        game.create<obj_bulimp>(wall->position());
        if (rings) game.play_sound(snd_boss2_ShieldNodeDestroy, 5);
        wall->sprite = spr_rock;
    }
    cursor.at.x = first_column;
    if (same(cursor.at.y, cursor.last_row)) return true;
    cursor.at.y += cursor.row_step;
    return false;
}

void clear_step(work_boss2_remove_walls& arena) {
    Game& game = arena.game();
    // Only the first bubble is ever looked at. Taking it is a step of its own, at once.
    if (auto* bubble = game.first<obj_shootdoor_dummy>(); bubble && bubble->visible) {
        hide_piece(arena, *bubble);
        if (bubble->master) hide_piece(arena, *bubble->master);
        game.play_sound(snd_boss2_ShieldNodeDestroy, 5);
        return;
    }
    bool end = scan(game, arena.upper);
    // The scan stands left of the || so that the lower cursor still moves on when the upper one
    // has reached its end.
    end = scan(game, arena.lower) || end;
    end = take(arena, arena.upper, end, true);
    end = take(arena, arena.lower, end, false);
    if (end) arena.state = Phase::wall_ring;
    restart(arena);
}

void build_ring(work_boss2_remove_walls& arena) {
    Game& game = arena.game();
    for (int column = 0; column <= ring_columns; ++column) {
        for (int row = 0; row <= ring_rows; ++row) {
            // The border of 21 by 14 cells is 66 points. Those that already hold a wall are
            // skipped, so sidewalls lists just the walls that restore_step may remove.
            const bool on_ring =
                column == 0 || column == ring_columns || row == 0 || row == ring_rows;
            const Vec2 point{ring_cell * column - ring_cell / 2, ring_cell * row - ring_cell / 2};
            if (!on_ring || game.at_point<obj_wall>(point)) continue;
            arena.sidewalls.emplace_back(game.create<obj_wall>(point));
        }
    }
    restart(arena);
    // The list is complete by now, and putting back starts from its end. If nothing was taken this
    // is -1, and restore_step goes straight to its last part.
    arena.instances_cur = static_cast<int>(arena.instances.size()) - 1;
    arena.state = Phase::reveal;
}

void reveal_step(work_boss2_remove_walls& arena) {
    Game& game = arena.game();
    restart(arena);
    // The visible flags serve as the progress marker: a step shows the first piece still hidden
    // and returns. With a holder and four sockets, the sixth step shows the links and the
    // submarine.
    if (auto* holder = game.first<obj_boss2_sub_holder>(); holder && !holder->visible) {
        holder->visible = true;
        return;
    }
    for (auto& socket : game.all<obj_boss2_arm_socket>()) {
        if (socket.visible) continue;
        socket.visible = true;
        return;
    }
    for (auto& link : game.all<obj_boss2_body_seg>()) link.visible = true;
    if (auto* sub = game.first<obj_boss2_sub>()) {
        sub->visible = true;
        sub->spawn<obj_enemydeath_explosion>().depth = sub->depth + 1;
    }
    // The bar follows the arena's own hp first, which climbs from 0; fill_bar hands it to the
    // submarine when full.
    show_boss_bar(arena);
    arena.state = Phase::bar_fill;
}

void fill_bar(work_boss2_remove_walls& arena) {
    if (!same(arena.hp, arena.hp_target)) {
        // A target of 170 takes 34 ticks, with a sound at 15, 30 and so on up to 165.
        arena.hp = approach(arena.hp, arena.hp_target, fill_speed);
        if (is_multiple_of(arena.hp, fill_tick_every)) arena.game().play_sound(UImove, 5);
        return;
    }
    arena.state = Phase::fight;
    if (auto* sub = arena.game().first<obj_boss2_sub>()) show_boss_bar(*sub);
}

void teardown_step(work_boss2_remove_walls& arena) {
    Game& game = arena.game();
    restart(arena);
    // One socket goes per step, and its on_remove takes its links and claw along.
    if (auto* socket = game.first<obj_boss2_arm_socket>()) {
        socket->remove();
        return;
    }
    if (game.exists<obj_boss2_body_seg>() || game.exists<obj_boss2_sub_holder>()) {
        game.remove_all<obj_boss2_body_seg>();
        game.remove_all<obj_boss2_sub_holder>();
        return;
    }
    auto* wreck = game.first<obj_boss2_sub_dummy>();
    if (wreck && wreck->explosion_counter > 0) {
        // Ever faster, with a flash now and then.
        arena.timer = wreck->explosion_counter * countdown_per_explosion;
        --wreck->explosion_counter;
        wreck->spawn<obj_enemydeath_explosion>(scatter(arena.random(), explosion_scatter));
        if (arena.timer % flash_every == 2) scr_flash(game, 0.5, 1);
        shake_screen(game, explosion_shake);
        return;
    }
    if (wreck) wreck->remove();
    arena.state = Phase::restore;
}

void put_back(work_boss2_remove_walls::Taken& taken) {
    if (!taken.wall) return;
    obj_wall& wall = *taken.wall;
    // A wall that was merely given the look of rock is at its start position already, so for it
    // just the sprite changes back.
    wall.move_to(wall.start_position());
    if (taken.old_sprite) wall.sprite = *taken.old_sprite;
    wall.spawn<obj_dust_cloud_jump>().depth = wall.depth - 1;
}

void restore_step(work_boss2_remove_walls& arena) {
    Game& game = arena.game();
    restart(arena);
    if (arena.instances_cur >= 0) {
        // Two a step, the last taken first; an odd count ends on one.
        for (int wall = 0; wall < walls_per_step && arena.instances_cur >= 0; ++wall) {
            put_back(arena.instances[arena.instances_cur--]);
        }
        game.play_sound(snd_boss2_ShieldNodeCreate, 5);
        return;
    }
    for (auto& piece : arena.shootdoors) {
        if (!piece) continue;
        piece->move_to(piece->start_position());
        piece->visible = true;
        piece->spawn<obj_dust_cloud_jump>().depth = piece->depth - 1;
    }
    for (auto& wall : arena.sidewalls) {
        if (wall) wall->remove();
    }
    arena.sidewalls.clear();
    game.play_sound(snd_boss2_ShieldNodeCreate, 5);
    game.remove_all<obj_wall2>();
    game.remove_all<obj_boss2_seg_wall>();
    // The arena is removed before the music calls, which is why they use the game reference taken
    // at the top.
    arena.remove();
    music_return_to_theme(game, theme_return_ms);
    music_duck(game, 1, theme_return_ms);
}

}  // namespace

void obj_boss2_sub_dummy::create() {
    depth = 10;
    frame_speed = 0;
    qu_set(game(), qu_boss2_ending);
}

void work_boss2_remove_walls::create() {
    const auto* sub = game().first<obj_boss2_sub>();
    hp = 0;
    // The maximum is the submarine's own, so the bar keeps its scale when fill_bar passes it on.
    hp_target = hp_max = sub ? sub->hp_max : full_hp;
}

void work_boss2_remove_walls::tick() {
    switch (state) {
        case Phase::clearing:
            if (step_due(*this)) clear_step(*this);
            break;
        case Phase::wall_ring: build_ring(*this); break;
        case Phase::reveal:
            if (step_due(*this)) reveal_step(*this);
            break;
        case Phase::bar_fill: fill_bar(*this); break;
        case Phase::fight: break;
        case Phase::teardown:
            if (step_due(*this)) teardown_step(*this);
            break;
        case Phase::restore:
            if (step_due(*this)) restore_step(*this);
            break;
    }
}

void work_boss2_remove_walls::on_remove() {
    // Without c_destroy the walls are left as they stand, which suits restore_step: it has put
    // them back before it removes the arena.
    if (c_destroy) {
        // The area is being cleared: the next build takes every wall from the map again.
        for (auto& taken : instances) {
            if (taken.wall) taken.wall->remove_quietly();
        }
        for (auto& piece : shootdoors) {
            if (piece) piece->remove_quietly();
        }
        for (auto& wall : sidewalls) {
            if (wall) wall->remove_quietly();
        }
    }
    par_hitpoints::on_remove();
}

void add_submarine_arena(Catalogue& catalogue) {
    catalogue.object<obj_boss2_sub_dummy, ACTOR>("obj_boss2_sub_dummy");
    catalogue.object<work_boss2_remove_walls, par_hitpoints>("work_boss2_remove_walls");
}
