/*
 * Moves the hound and the mouse of the story scenes. The hound's state function lets it run ahead
 * of the player, stop when its lead grows too long, and drop through a bridge once the player is
 * near. Scripts fetch the mouse through pilot and then pose it, make it leap or throw it;
 * throw_across sets the target and speed that fall uses on later ticks.
 */
#include "quests/story_actors.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "core/effects.h"
#include "player/player.h"
#include "sprites/story.h"
#include "world/movement.h"
#include "world/platforms/bridge.h"
#include "world/services.h"

namespace {

// One full bob takes 120 calls, since two pi divided by this step is 120.
constexpr double angle_speed = std::numbers::pi / 60;
constexpr double bob_height = 3;

constexpr double hound_gravity = 0.2;
constexpr double hound_speed = 3;
constexpr double longest_lead = 100;
constexpr double near_enough_to_follow = 64;

void pose_in_air(obj_barkley_ai& hound) {
    hound.show(spr_barkley_jump, 0);
    // Speed picks the frame: -2 keeps frame 0 for the rise, 0 gives frame 1 at the top, and 1
    // gives frame 2 for the descent.
    if (hound.vspd >= -0.5) hound.iindex = hound.vspd < 0.5 ? 1 : 2;
}

void look_back(obj_barkley_ai& hound) {
    hound.sprite = spr_barkley_idle;
    hound.frame_speed = 0.2;
    hound.x_scale = -1;
}

void gallop(obj_barkley_ai& hound) {
    hound.hspd = approach(hound.hspd, hound_speed, 0.1);
    hound.sprite = spr_barkley_run;
    // The legs keep pace with the ground: at the full speed of 3 this gives 0.3.
    hound.frame_speed = 0.1 * std::abs(hound.hspd);
}

void barkley_state_jumpthru(obj_barkley_ai& hound) {
    hound.vspd += hound_gravity;
    pose_in_air(hound);
    // Written straight to y instead of through move_or_stop_y, so the bridge does not stop the
    // hound. From -2 it rises 9 pixels before it sinks.
    hound.y += hound.vspd;
}

void fall(obj_barkley_ai& hound) {
    pose_in_air(hound);
    hound.grounded = ::fall(hound, hound.vspd, hound_gravity);
}

void wait_on_bridge(obj_barkley_ai& hound, double lead) {
    if (lead < near_enough_to_follow) {
        hound.state = barkley_state_jumpthru;
        hound.vspd = -2;
    }
    look_back(hound);
    hound.hspd = approach(hound.hspd, 0, 0.08);
}

void lead_the_way(obj_barkley_ai& hound, const obj_player& player) {
    // Dust appears on every third frame of the run, at the hound's feet.
    if (hound.hspd != 0 && static_cast<int>(hound.iindex) % 3 == 0) {
        hound.spawn<obj_dust_cloud_walk>({0, hound.bounds().bottom - hound.y});
    }
    // Straight-line distance, so height counts: a player 60 across and 80 up is 100 away, and a
    // hound ahead of it slows down.
    const double lead = distance(hound.position(), player.position());
    // Tested first, so on a bridge the hound waits even if the player has overtaken it.
    if (hound.touching<obj_bridgenode>(0, 1)) {
        wait_on_bridge(hound, lead);
    } else if (hound.x <= player.x) {
        gallop(hound);
    } else if (lead < longest_lead) {
        gallop(hound);
        // look_back may have left it facing left, so the facing is taken from the speed again.
        if (hound.hspd != 0) hound.x_scale = sign(hound.hspd);
    } else {
        hound.hspd = approach(hound.hspd, 0, 0.1);
        if (hound.hspd == 0) look_back(hound);
    }
}

void barkley_state_run_right(obj_barkley_ai& hound) {
    const auto* player = hound.game().first<obj_player>();
    if (!player) return;

    if (hound.grounded) {
        lead_the_way(hound, *player);
    } else {
        fall(hound);
    }
    move_or_stop_x(hound, hound.hspd);
    move_or_stop_y(hound, hound.vspd);
    hound.animate_actor();
}

}  // namespace

void obj_mouse::create() {
    x_scale = -1;
    float_y = y;
}

obj_mouse& pilot(const obj_controller& quest, Vec2 entrance) {
    auto* found = quest.game().first<obj_mouse>();
    // The entrance matters just when the mouse is made; one already there keeps its place.
    return found ? *found : quest.game().create<obj_mouse>(entrance);
}

Script::Action pose(SpriteId sprite, double speed) {
    return [=](obj_controller& quest) {
        pilot(quest).sprite = sprite;
        pilot(quest).frame_speed = speed;
    };
}

obj_mouse& place_waiting_mouse(Game& game, Vec2 at) {
    constexpr double waiting_speed = 0.1;
    auto& mouse = game.create<obj_mouse>(at);
    mouse.frame_speed = waiting_speed;
    mouse.x_scale = -1;
    rise_out_of_wall(mouse);
    return mouse;
}

void vanish_in_a_puff(obj_mouse& mouse) {
    // The puffs are placed relative to the mouse, so they come before its removal.
    mouse.spawn<obj_hidecloud>();
    mouse.spawn<obj_dustcloud>({0, 4});
    mouse.spawn<obj_bubble>({-4, 0});
    mouse.spawn<obj_bubble>({4, 0});
    mouse.remove();
}

bool leap_into(obj_mouse& mouse, Vec2 cockpit) {
    constexpr double leap_share = 0.13;  // Of the way that is left, each tick.
    // Only the x distance decides the arrival, and the last pixel is not closed. From 100 away the
    // steps are 13, then 11.31, and so on.
    if (std::abs(mouse.x - cockpit.x) <= 1) return true;
    mouse.move_by((cockpit - mouse.position()) * leap_share);
    return false;
}

void throw_across(obj_mouse& mouse, int facing, double from_wall) {
    constexpr double middle = screen_width / 2.0;
    mouse.x_scale = facing;
    // The target lies by the wall behind the mouse: with from_wall 20, facing 1 gives x 20 and
    // facing -1 gives screen_width minus 20.
    mouse.xtar = middle - facing * (middle - from_wall);
    mouse.vspd = -1;
}

Script::Action once_pilot_lands(Script::Action action, double floors_from) {
    return [action = std::move(action), floors_from](obj_controller& quest) {
        if (!fall(pilot(quest), floors_from)) return;
        quest.game().frames_per_second = full_speed;
        action(quest);
    };
}

bool fall(obj_mouse& figure, double floors_from) {
    constexpr double drift_share = 0.1;  // Of the way left to `xtar`, each tick.
    constexpr double gravity = 0.25;
    figure.x += (figure.xtar - figure.x) * drift_share;
    // Whole pixels keep the moves even while the speed grows by quarters. After a throw, -1, -0.75
    // and -0.5 each lift by one, the next three calls hold still, and 0.5 begins the fall.
    const double drop = std::round(figure.vspd);
    // Above floors_from this test is skipped, so the figure passes through floors there.
    if (figure.y >= floors_from && close_in_y(figure, drop)) return true;
    // Dropping out of the area counts as landing, or once_pilot_lands would wait for a floor that
    // is not there.
    if (drop > 0 && leaving_area(figure.game(), {figure.x, figure.y + drop}, {0, 1})) return true;
    figure.y += drop;
    figure.vspd += gravity;
    return false;
}

void obj_mouse::tick() {
    state(*this);
    animate_actor();
}

void mouse_state_tubefloat(obj_mouse& mouse) {
    mouse.angle += angle_speed;
    // Measured from the height stored at creation, not from the current y, so the bobbing does not
    // drift.
    mouse.y = mouse.float_y + bob_height * std::sin(mouse.angle);
    mouse.animate_actor();
}

void obj_barkley_ai::create() {
    frame_speed = 0.25;
    state = barkley_state_run_right;
}

// Each screen of the escape places a hound of its own. One that the cat has passed is not needed.
void obj_barkley_ai::room_start() {
    const auto* player = game().first<obj_player>();
    if (current_map(game()) == maps::lab && player && player->x > x) remove();
}

void add_story_actors(Catalogue& catalogue) {
    catalogue.object<obj_mouse, ACTOR>("obj_mouse");
    catalogue.object<obj_barkley_ai, ACTOR>("obj_barkley_ai");
}
