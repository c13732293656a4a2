/*
 * Moves the view after the player, glides it to another screen and shakes it. In each step a
 * pending glide runs alone; otherwise an active camera follows along one axis, and the view is set
 * to its position plus jitter. The free functions that move the camera either set a glide's target
 * or place camera and view at once, and do nothing when there is no camera. The limits from xmin
 * to ymax decide which axis scrolls and how far following may go.
 */
#include "core/camera.h"

#include <algorithm>
#include <cmath>

#include "player/services.h"

namespace {

constexpr double dead_zone = 0.2;  // To either side of the centre, as a fraction of the view.
constexpr double slowest_chase = 4;
constexpr Vec2 glide_speed{9.5, 6};
constexpr double jitter_per_frame_left = 0.25;
constexpr double widest_jitter = 3;

void move_view(Game& game, Vec2 corner) {
    game.view().x = corner.x;
    game.view().y = corner.y;
}

/// Where the camera should head on one axis. It waits while the player moves about the middle, and
/// follows for as long as the player keeps going the remembered way.
double follow_target(obj_camera& camera, double corner, double span, double player, int heading) {
    const double off_center = player - (corner + span / 2);
    const bool in_dead_zone = std::abs(off_center) <= dead_zone * span;

    // While locked, the target centres the player for as long as they head in locked_dir or are
    // outside the dead zone. Turning back inside the zone unlocks, and the corner then stays put.
    if (camera.locked) {
        if (heading == camera.locked_dir || !in_dead_zone) return player - span / 2;
        camera.locked = false;
    } else if (off_center * camera.locked_dir > 0) {
        // On the remembered side, being past the centre is enough to lock. This call still returns
        // the old corner, so the movement starts with the next one.
        camera.locked = true;
    } else if (!in_dead_zone) {
        // On the other side the player must first leave the dead zone, 61.6 pixels from the centre
        // for a span of 308, and that reverses the remembered direction.
        camera.locked = true;
        camera.locked_dir = -camera.locked_dir;
    }
    return corner;
}

double cameralogic_horizontal(obj_camera& camera, const obj_player& player, double view_width) {
    return follow_target(camera, camera.x, view_width, player.x, sign(player.x_scale));
}

double cameralogic_vertical(obj_camera& camera, const obj_player& player, double view_height) {
    return follow_target(camera, camera.y, view_height, player.y, sign(player.vspd));
}

double chase(double corner, double target, double player_speed) {
    // Moves at least 4 a step, and as fast as the player when that is more, so that a fast player
    // does not outrun the view.
    return approach(corner, target, std::max(std::abs(player_speed), slowest_chase));
}

void follow(obj_camera& camera, const obj_player& player) {
    const platform::View& view = camera.game().view();
    // Only one axis is followed at a time, so both can share locked and locked_dir. If both ranges
    // are open, the horizontal one wins.
    if (camera.xmin != camera.xmax) {
        const double target = cameralogic_horizontal(camera, player, view.width);
        camera.x = clamp(chase(camera.x, target, player.hspd), camera.xmin, camera.xmax);
    } else if (camera.ymin != camera.ymax) {
        const double target = cameralogic_vertical(camera, player, view.height);
        camera.y = clamp(chase(camera.y, target, player.vspd), camera.ymin, camera.ymax);
    }
}

void glide(obj_camera& camera) {
    // The x axis is finished before y starts, and one further call after arrival clears
    // reposition.
    if (!same(camera.x, camera.repo_xtarget)) {
        camera.x = approach(camera.x, camera.repo_xtarget, glide_speed.x);
    } else if (!same(camera.y, camera.repo_ytarget)) {
        camera.y = approach(camera.y, camera.repo_ytarget, glide_speed.y);
    } else {
        camera.reposition = false;
    }
    move_view(camera.game(), camera.position());
}

Vec2 jitter(Game& game) {
    if (game.run.shake == 0) return {};
    const double reach = std::min(std::abs(game.run.shake) * jitter_per_frame_left, widest_jitter);
    return {game.random.real(-reach, reach), game.random.real(-reach, reach)};
}

/// Where the camera stands to show the screen that holds a point.
Vec2 rest_position(Vec2 point) {
    const auto on_axis = [](double place, int screen) {
        // A screen's span starts view_margin before its corner: 301 falls on screen 0 and gives
        // -2, while 302 gives 304 / 304 = 1 and so 302. Because floor rounds down, this holds left
        // of 0 too, where -10 gives -306.
        return std::floor((place + view_margin) / screen) * screen + obj_camera::home;
    };
    return {on_axis(point.x, screen_width), on_axis(point.y, screen_height)};
}

void jump_to_height(Game& game, double y) {
    auto* camera = game.first<obj_camera>();
    if (!camera) return;
    camera->y = clamp(y, camera->ymin, camera->ymax);
    move_view(game, camera->position());
}

}  // namespace

void obj_camera::create() {
    move_to({home, home});
    game().run.shake = 0;
}

void obj_camera::step() {
    if (!game().prefs.rumble) rumble_mag = 0;
    if (reposition) {
        glide(*this);
        return;
    }
    if (!is_active) return;

    if (const auto* player = game().first<obj_player>(); player && center) follow(*this, *player);
    // Jitter goes to the view alone. Added to the camera's own position, it would build up and
    // disturb the dead zone.
    move_view(game(), position() + jitter(game()));
    game().input.pad.rumble = game().run.shake == 0 ? 0 : rumble_mag;
}

// Nothing else would ever stop the motors.
void obj_camera::room_end() {
    game().input.pad.rumble = 0;
}

void obj_camera::on_remove() {
    room_end();
}

bool outside_area(const Game& game, Vec2 point) {
    const auto* camera = game.first<obj_camera>();
    return !camera || point.x < camera->xmin || point.x > camera->xmax + screen_width ||
           point.y < camera->ymin || point.y > camera->ymax + screen_height;
}

void let_camera_follow(Game& game, bool follows) {
    if (auto* camera = game.first<obj_camera>()) camera->center = follows;
}

void snap_camera_to_player(Game& game) {
    auto* camera = game.first<obj_camera>();
    const auto* player = game.first<obj_player>();
    if (!camera || !player) return;
    camera->move_to(rest_position(player->position()));
    move_view(game, camera->position());
}

void glide_camera_to_player(Game& game) {
    auto* camera = game.first<obj_camera>();
    const auto* player = game.first<obj_player>();
    if (!camera || !player) return;
    const Vec2 rest = rest_position(player->position());
    camera->repo_xtarget = clamp(rest.x, camera->xmin, camera->xmax);
    camera->repo_ytarget = clamp(rest.y, camera->ymin, camera->ymax);
    camera->reposition = true;
}

void process_try_center_camera(Game& game) {
    if (const auto* player = game.first<obj_player>()) {
        // Half of 192 puts the player 96 below the view's top: a player at 200 asks for 104,
        // before the limits apply.
        jump_to_height(game, player->y - screen_height / 2.0);
    }
}

void process_try_center_camera_targeted(Game& game, const Instance& target) {
    constexpr double view_above_target = 160;
    jump_to_height(game, target.y - view_above_target);
}

void add_camera(Catalogue& catalogue) {
    catalogue.object<obj_camera, GameObject>("obj_camera");
}
