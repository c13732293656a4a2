// The ride down into the lab: waves of enemies drop into the view while the big lift sinks
// through a shaft that goes on for as long as the waves do.

#include <initializer_list>

#include "bosses/guardian_bullet.h"
#include "core/camera.h"
#include "core/effects.h"
#include "core/music.h"
#include "enemies/carrybot.h"
#include "enemies/drone.h"
#include "enemies/frog.h"
#include "enemies/trashcan.h"
#include "music.h"
#include "player/services.h"
#include "quests/rides.h"
#include "quests/scene_memory.h"
#include "world/services.h"
#include "world/stations/elevator.h"

namespace {

constexpr double spawn_below_top = 12;
constexpr int last_wave = 32;
constexpr double view_pad = 12;  ///< Past this, a straggler of the last wave is taken away.
constexpr double shaft_loop = 128;
constexpr double shaft_long_loop_at = 1024;
constexpr double shaft_long_loop = 640;
constexpr double screen_below = 1;

// ---- The shaft ----

/// The lift's own descent carries these along, so that the view keeps them where they are.
bool rides_with_the_view(const Instance& instance) {
    // The tiles, the lift and every other kind of wall slide past; a plain hidden wall rides.
    // Walls are most of the shaft, so they are told first: the player and the trashcans are none.
    if (instance.is<obj_wall>()) return instance.is_exactly<obj_wall>();
    return !instance.is<obj_player>() && !instance.is<obj_trashcan>();
}

void move_riders(Game& game, double dy) {
    for (auto& actor : game.all<ACTOR>()) {
        if (rides_with_the_view(actor)) actor.y += dy;
    }
}

// ---- Who comes down ----

/// A new enemy stands still in a puff until the puff clears, and then starts as `init_state`.
template <class Enemy>
Enemy& drop_in(Game& game, Vec2 at) {
    auto& enemy = game.create<Enemy>(at);
    auto& cloud = game.create<obj_hidecloud>(at);
    cloud.parent = enemy;
    cloud.depth = enemy.depth - 1;
    enemy.state = scr_none;
    return enemy;
}

double view_top(const Game& game) {
    const auto* camera = game.first<obj_camera>();
    return camera ? camera->y : 0;
}

double spawn_height(const Game& game) {
    return view_top(game) + spawn_below_top;
}

void drop_bullet(Game& game, double x) {
    drop_in<obj_guardian_bullet>(game, {x, spawn_height(game)}).vspd = 2;
}

void drop_frog(Game& game, double x) {
    auto& frog = drop_in<obj_frog>(game, {x, spawn_height(game)});
    frog.init_state = frog_state_midair;
}

obj_drone& drop_drone(Game& game, double x) {
    auto& drone = drop_in<obj_drone>(game, {x, spawn_height(game)});
    drone.no_screen_exit = true;
    process_drone_piss_off(drone);
    drone.init_state = drone.state;
    drone.state = scr_none;
    return drone;
}

void drop_carrybot(Game& game, double x) {
    drop_in<obj_carrybot>(game, {x, spawn_height(game)}).carry(kind<obj_frog>);
}

/// Bullets that cross the view, from the side away from the player.
void send_bullet_column(obj_controller& quest) {
    constexpr double first_row = 14;
    constexpr double row_spacing = 32;
    constexpr double middle = 150;
    Game& game = quest.game();
    const double top = view_top(game) + first_row;
    const double x = player_of(quest).x < middle ? 256 : 48;
    for (int row = 0; row < 5; ++row) {
        auto& bullet = drop_in<obj_guardian_bullet_h>(game, {x, top + row_spacing * row});
        bullet.destroyontouch = false;
        bullet.hspd = 2 * sign(middle - x);
    }
}

/// A row of `places`, 32 px apart from `first`, one of them left open at random.
void send_row(obj_controller& quest, int places, double first, void (*drop)(Game&, double)) {
    constexpr double spacing = 32;
    const int gap = quest.random().whole(0, places - 1);
    for (int place = 0; place < places; ++place) {
        if (place != gap) drop(quest.game(), first + spacing * place);
    }
}

// ---- The fight's progress ----

int& waves(const obj_controller& quest) {
    return scene_memory(quest).obj_counter;
}

int& step_timer(const obj_controller& quest) {
    return scene_memory(quest).step_timer;
}

void move_fight_room_down(Game& game) {
    game.run.elevator_fight_room.row += static_cast<int>(screen_below);
}

/// A step acts only once its timer has run out.
Script::Action when_due(void (*action)(obj_controller&)) {
    return [action](obj_controller& quest) {
        if (step_timer(quest) > 0) {
            --step_timer(quest);
            return;
        }
        action(quest);
    };
}

// ---- The steps ----

void begin_fight(obj_controller& quest) {
    Game& game = quest.game();
    music_duck(game, 1, 0);
    music_xfade(game, mu_elevator_fight, 0);
    hold_scene(quest);
    qu_wait(quest, 1);
    game.run.elevator_fight_room = game.progress.current_room;
    move_fight_room_down(game);
}

/// The trashcans in the shaft's niches get walls of their own, to stand in as the shaft slides.
void wall_in_trashcans(obj_controller& quest) {
    Game& game = quest.game();
    for (auto& trashcan : game.all<obj_trashcan>()) {
        for (const double dy : {6, -10, -26}) {
            game.create<obj_wall3>(trashcan.position() + Vec2{0, dy}).visible = false;
        }
    }
}

void start_waves(obj_controller& quest) {
    if (!qu_trigger(quest)) return;
    player_play(quest.game());
    hud_text_reset(quest.game());
    step_timer(quest) = 80;
    qu_go_to(quest.game(), *quest.state, 4);
}

void bullet_rows(obj_controller& quest) {
    int& sent = waves(quest);
    if (sent > 0 && sent % 3 == 0) {
        step_timer(quest) = 1;
        qu_wait(quest, 1);
        return;
    }
    if (quest.game().exists<obj_frog>()) {
        step_timer(quest) = 30;
        return;
    }
    ++sent;
    send_row(quest, 8, 40, drop_bullet);
    step_timer(quest) = 80;
}

void frog_rows(obj_controller& quest) {
    if (quest.game().exists<obj_frog>()) {
        step_timer(quest) = 30;
        return;
    }
    if (waves(quest) < 10) {
        ++waves(quest);
        qu_go_to(quest.game(), *quest.state, 4);
    } else {
        qu_wait(quest, 1);
        move_fight_room_down(quest.game());
    }
    send_row(quest, 7, 56, drop_frog);
    step_timer(quest) = 160;
}

/// True once the group's last wave has gone out.
bool drone_group(obj_controller& quest, int until, std::initializer_list<double> places) {
    if (quest.game().exists<obj_drone>()) {
        step_timer(quest) = 30;
        return false;
    }
    if (++waves(quest) < until) {
        for (const double x : places) drop_drone(quest.game(), x);
        step_timer(quest) = 160;
        return false;
    }
    step_timer(quest) = 20;
    qu_wait(quest, 1);
    return true;
}

void drone_pairs(obj_controller& quest) {
    drone_group(quest, 16, {88, 216});
}

void drone_trio(obj_controller& quest) {
    if (drone_group(quest, 18, {152, 72, 232})) move_fight_room_down(quest.game());
}

void lone_drones(obj_controller& quest) {
    constexpr int until = 20;
    if (waves(quest) >= until) {
        qu_wait(quest, 1);
        move_fight_room_down(quest.game());
        return;
    }
    Game& game = quest.game();
    if (!game.exists<obj_drone>()) {
        ++waves(quest);
        drop_drone(game, 152).enemy_bounce = false;
    }
    send_bullet_column(quest);
    step_timer(quest) = 150;
}

void carrybots(obj_controller& quest) {
    constexpr int until = 24;
    if (waves(quest) >= until) {
        qu_wait(quest, 1);
        move_fight_room_down(quest.game());
        return;
    }
    Game& game = quest.game();
    if (!game.exists<obj_carrybot>()) {
        ++waves(quest);
        drop_carrybot(game, 152);
    }
    send_bullet_column(quest);
    step_timer(quest) = 150;
}

void drop_any(Game& game, double x) {
    switch (game.random.whole(0, 2)) {
        case 0: drop_drone(game, x); break;
        case 1: drop_frog(game, x); break;
        default: drop_carrybot(game, x); break;
    }
}

void clear_stragglers(Game& game) {
    for (auto& enemy : game.all<obj_enemy>()) {
        if (!enemy.in_view(view_pad)) enemy.remove();
    }
}

void mixed_waves(obj_controller& quest) {
    constexpr int crowd = 5;
    constexpr int spread = 8;
    Game& game = quest.game();
    if (waves(quest) < last_wave) {
        if (game.count<obj_enemy>() >= crowd) {
            step_timer(quest) = 30;
            return;
        }
        ++waves(quest);
        drop_any(game, 60 + spread * game.random.whole(0, 23));
        step_timer(quest) = 120;
        return;
    }
    if (game.exists<obj_enemy>()) return clear_stragglers(game);
    step_timer(quest) = 1;
    qu_wait(quest, 1);
    move_fight_room_down(game);
    set_room_state(game, RoomState::visited);
    music_return_to_theme(game, music_return_ms);
}

/// The lift rides on down to the shaft's floor by itself, and saves there.
void land(obj_controller& quest) {
    const auto* lift = quest.game().first<obj_demo_end_elevator_big>();
    if (lift && lift->landed()) finish().at_once()(quest);
}

void loop_short(obj_controller& quest) {
    process_loop_lab_elevator(quest, shaft_loop, shaft_loop);
}

void loop_long(obj_controller& quest) {
    process_loop_lab_elevator(quest, shaft_long_loop_at, shaft_long_loop);
}

void start_count(obj_controller& quest) {
    waves(quest) = 0;
    step_timer(quest) = 0;
    qu_wait(quest, 1);
}

const Script qu_027{
    {
        {0, start_count},
        {1, begin_fight},
        {2, opening(20, cat(0)).first(wall_in_trashcans)},
        {3, start_waves},
        {4, when_due(bullet_rows)},
        {5, when_due(frog_rows)},
        {6, when_due(drone_pairs)},
        {7, when_due(drone_trio)},
        {8, when_due(lone_drones)},
        {9, when_due(carrybots)},
        {10, when_due(mixed_waves)},
        {11, land},
    },
    {{2, 9, loop_short}, {10, 10, loop_long}},
};

}  // namespace

void process_loop_lab_elevator(obj_controller& quest, double loop_position, double loop_distance) {
    Game& game = quest.game();
    auto* lift = game.first<obj_demo_end_elevator_big>();
    auto* camera = game.first<obj_camera>();
    if (!lift || !camera) return;
    auto* player = game.first<obj_player>();
    if (camera->y > camera->ymin + loop_position) {
        lift->y -= loop_distance;
        if (player) player->y -= loop_distance;
        process_try_center_camera_targeted(game, *lift);
        move_riders(game, -loop_distance);
    }
    move_riders(game, 1);
    if (player && player->y < camera->y) player->y = camera->y;
}

void add_elevator_fight(Catalogue& catalogue) {
    catalogue.quest("qu_027", qu_027);
}
