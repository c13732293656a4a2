#include "world/area/screen_change.h"

#include <utility>

#include "core/camera.h"
#include "core/game_manager.h"
#include "core/quest.h"
#include "core/screen_effects.h"
#include "enemies/services.h"
#include "player/services.h"
#include "world/services.h"

namespace {

constexpr double home = obj_camera::home;
constexpr double near_enough = 2;  // The slide ends this close to home.
constexpr double sideways_pace = 19;
constexpr double downward_pace = 12;
constexpr double slide_acceleration = 0.1;
constexpr double top_extra_speed = 1.5;
constexpr double depth_while_building = 20000;
constexpr double depth_while_sliding = 100;

/// Going up the picture cuts instead of sliding, so the old screen lies under the new one.
Vec2 old_screen_after_leaving(Side side) {
    if (side == Side::up) return {};
    const Vec2 way = toward(side);
    return {-way.x * screen_width, -way.y * screen_height};
}

void show_from(Game& game, Vec2 screen_corner) {
    game.view().x = screen_corner.x + home;
    game.view().y = screen_corner.y + home;
}

/// Makes the player's position relative to the screen it left from.
void rebase_player(obj_player& player, const obj_switch_room& strip) {
    if (strip.dir == Side::up) {
        // A fresh jump's speed, or it would drop straight back through the floor's gap.
        if (!player.touching<obj_lavatop>()) player.vspd = -obj_player::jumpspeed;
        player.y += screen_height;
    }
    player.x -= strip.screen_offset_x * screen_width;
    player.y -= strip.screen_offset_y * screen_height;
}

void set_game_state(Game& game, Routine state) {
    if (auto* manager = game.first<GAME_MANAGER>()) manager->state = state;
}

/// One frame's move of the view along one axis. False when it is home already.
bool slide_home(obj_changeroom& slide, double& view, double pace) {
    if (std::abs(view - home) <= near_enough) return false;
    const double way = sign(home - view);
    view = std::round(approach(view, home, pace)) + slide.spd;
    slide.spd = approach(slide.spd, way * top_extra_speed, slide_acceleration);
    return true;
}

/// The new screen may have a wall where the player came in.
void back_out_of_walls(obj_player& player) {
    if (!player.blocked() || player.blocked(-player.hspd, 0)) return;
    const int back = -sign(player.hspd);
    for (int left = platform::to_pixel(std::abs(player.hspd)) + 1; left > 0; --left) {
        if (player.blocked()) player.x += back;
    }
}

}  // namespace

void obj_changeroom::create() {
    persistent = true;
    depth = depth_while_building;
}

void obj_changeroom::room_start() {
    Game& game = this->game();
    show_from(game, position());
    depth = depth_while_sliding;

    auto* player = game.first<obj_player>();
    if (!player) return;
    set_game_state(game, scr_none);
    player_auto(game);
    scr_pause_enemies(game);
    player->move_by(position());
    for (auto& blast : game.all<obj_rocketboom>()) blast.move_by(position());
    if (game.exists<obj_door_auto_U>()) scr_hide_enemies(game);
}

void obj_changeroom::end_step() {
    platform::View& view = game().view();
    if (slide_home(*this, view.x, sideways_pace)) return;
    if (view.y < home && slide_home(*this, view.y, downward_pace)) return;

    show_from(game(), {});
    player_play(game());
    scr_init_autodoors(game());
    remove();
}

void obj_changeroom::draw() {
    // After a cut it would show through the new screen's empty space.
    if (position() != Vec2{}) graphics().image(old_room, position());
}

void obj_changeroom::on_remove() {
    if (auto* camera = game().first<obj_camera>()) {
        camera->is_active = true;
        camera->move_to({home, home});
    }
    if (auto* player = game().first<obj_player>()) back_out_of_walls(*player);
    set_game_state(game(), gamestate_play);
}

void scr_changeroom(Game& game, const obj_switch_room& strip, Image snapshot) {
    auto& slide = game.create<obj_changeroom>(old_screen_after_leaving(strip.dir));
    slide.old_room = std::move(snapshot);
    if (auto* player = game.first<obj_player>()) rebase_player(*player, strip);
    show_from(game, slide.position());

    game.remove_all<obj_shake>();
    game.run.shake = 0;
    qu_reset(game);
    scr_room_goto(game, strip.target_room);
    game.first<obj_camera>()->is_active = false;
}

bool screen_is_changing(const Game& game) {
    return game.exists<obj_changeroom>();
}

void add_screen_change(Catalogue& catalogue) {
    catalogue.object<obj_changeroom, GameObject>("obj_changeroom");
}
