#include "world/area/switch_strip.h"

#include <cmath>

#include "core/camera.h"
#include "core/game_manager.h"
#include "hud/services.h"
#include "player/services.h"
#include "sprites/world/ground.h"
#include "world/area/screen_change.h"
#include "world/map/map_manager.h"
#include "world/services.h"

namespace {

constexpr double view_gap = 4;  // Between the view's edge and a strip.
constexpr double overhang = 8;  // Of a strip past the view's corner.
/// How far below the bottom strip a falling player is out of sight, and lost.
constexpr double lost_below = 2 * cell_size;

bool moves_outward(const obj_player& player, Side side) {
    const Vec2 out = toward(side);
    return sign(out.x * player.hspd + out.y * player.vspd) > 0;
}

/// Which screen along one axis of the area a position lies in, counted from the entered one.
int screen_offset(double position, double low, double high, int screen_length) {
    return static_cast<int>(std::floor((clamp(position, low, high) + view_margin) / screen_length));
}

/// Works out which screen the player leaves from, and which it goes to.
void find_target(obj_switch_room& strip, const obj_player& player, const obj_camera& limits) {
    strip.screen_offset_x = screen_offset(player.x, limits.xmin, limits.xmax, screen_width);
    strip.screen_offset_y = screen_offset(player.y, limits.ymin, limits.ymax, screen_height);

    // An area is straight runs from the entered screen: it has no screen that is off on both axes.
    RoomId from = strip.game().progress.current_room;
    if (strip.screen_offset_y == 0) from.column += strip.screen_offset_x;
    if (strip.screen_offset_x == 0) from.row += strip.screen_offset_y;
    strip.target_room = strip.target_room_override.value_or(get_room_id(strip.dir, 1, from));
}

void fire(obj_switch_room& strip, obj_player& player) {
    strip.flag0 = true;
    strip.ready = false;
    player_freeze_for_slide(player);
    for (auto& other : strip.game().all<obj_switch_room>()) {
        if (&other != &strip) other.remove();
    }
    if (!strip.roomcenter_flag) game_changestate_reposition_camera(strip.game());
}

/// The player and the dialogue go on to the new screen, so they stay out of the old one's picture.
void show_travellers(Game& game, bool shown) {
    if (auto* player = game.first<obj_player>()) player->visible = shown;
    if (auto* box = game.first<obj_hud>()) box->linesvisible = shown;
}

Image photograph_screen(const Game& game) {
    const auto* manager = game.first<GAME_MANAGER>();
    if (!manager || !manager->surf) return Image({screen_width, screen_height}, colors::black);
    return manager->surf->cut({view_margin, view_margin, screen_width, screen_height});
}

/// Draws what was held back for the photograph, so that nothing blinks.
void finish_picture(Game& game) {
    if (const auto* player = game.first<obj_player>()) player->draw_self_actor();
    const platform::View& view = game.view();
    draw_frame4(game.graphics, {view.x, view.y}, {view.x + view.width, view.y + view.height});
}

/// A player who has passed the bottom strip without a screen change, where no room lies below or
/// beside the area or under automatic control, would fall for ever. It dies, and goes back to the
/// last save.
void catch_fall(const obj_switch_room& strip) {
    auto* player = strip.game().first<obj_player>();
    if (player && player->y > strip.y + lost_below) player_take_final_hit(*player);
}

void lay_strip(Game& game, Side side, Vec2 corner, Vec2 scale, bool scrolls) {
    auto& strip = game.create<obj_switch_room>(corner);
    strip.dir = side;
    strip.x_scale = scale.x;
    strip.y_scale = scale.y;
    strip.roomcenter_flag = !scrolls;
}

}  // namespace

void obj_switch_room::create() {
    mask = spr_switch_room;
}

void obj_switch_room::room_start() {
    if (ready) target_room = get_room_id(dir, 1, game().progress.current_room);
}

void obj_switch_room::begin_step() {
    if (roomcenter_flag_prep) roomcenter_flag = true;
}

void obj_switch_room::tick() {
    if (ready && touching<obj_player>()) touch();
    if (ready && dir == Side::down) catch_fall(*this);
}

void obj_switch_room::touch() {
    auto* player = game().first<obj_player>();
    const auto* camera = game().first<obj_camera>();
    if (!ready || !player || !camera) return;
    if (!allow_player_auto && !(player->under_manual_control() && moves_outward(*player, dir))) {
        return;
    }

    find_target(*this, *player, *camera);
    if (room_exists_in(game(), target_map.value_or(current_map(game())), target_room)) {
        fire(*this, *player);
    }
}

void obj_switch_room::draw_begin() {
    if (!flag0 || !roomcenter_flag) return;
    flag1 = true;
    show_travellers(game(), false);
}

void obj_switch_room::draw_end() {
    if (!flag1) return;
    Image snapshot = photograph_screen(game());
    show_travellers(game(), true);
    finish_picture(game());
    remove();

    if (target_map && *target_map != current_map(game())) {
        process_mapmanager_changemap(game(), *target_map);
    }
    scr_changeroom(game(), *this, std::move(snapshot));
}

void create_switch_strips(Game& game) {
    const obj_camera& limits = *game.first<obj_camera>();
    const double across = (limits.xmax - limits.xmin) / screen_width + 1;
    const double down = (limits.ymax - limits.ymin) / screen_height + 1;
    const bool scrolls = across > 1 || down > 1;

    const Vec2 upright{1, down * (play_view_size.height + 2 * overhang) / cell_size};
    const Vec2 level{across * (play_view_size.width + 2 * overhang) / cell_size, 1};
    const Vec2 start{limits.xmin - overhang, limits.ymin - overhang};
    const double right = limits.xmax + play_view_size.width + view_gap;
    const double bottom = limits.ymax + play_view_size.height + view_gap;
    const double left = limits.xmin - view_gap - cell_size;
    const double top = limits.ymin - view_gap - cell_size;

    lay_strip(game, Side::right, {right, start.y}, upright, scrolls);
    lay_strip(game, Side::down, {start.x, bottom}, level, scrolls);
    lay_strip(game, Side::left, {left, start.y}, upright, scrolls);
    lay_strip(game, Side::up, {start.x, top}, level, scrolls);
}

void add_switch_strip(Catalogue& catalogue) {
    catalogue.object<obj_switch_room, ACTOR>("obj_switch_room");
}
