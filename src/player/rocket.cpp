/*
 * Turns a press of the rocket button into a shot or an empty click, then flies the rocket until it
 * bursts. A press fires only if the ability, the ready flag and the heat in the run state all
 * allow it, and firing adds the heat that can shut the launcher. Each tick of the rocket moves it,
 * sways it, leaves smoke and tests for contact last, where a boom object takes its place. The gap
 * between the suit and the area's side governs both the recoil and the push of a wall blast.
 */
#include "player/rocket.h"

#include <algorithm>

#include "core/camera.h"
#include "core/screen_effects.h"
#include "enemies/services.h"
#include "player/services.h"
#include "sounds/player/weapons.h"
#include "sprites/player/weapons.h"
#include "world/liquid.h"
#include "world/platforms/bridge.h"
#include "world/wall.h"

namespace {

constexpr int rocket_recovery = 10;
constexpr int wait_before_cooling = 60;
constexpr double kick = 3;
constexpr double least_lift = -2;
// This near the area's side, neither a kick nor a blast may throw the suit into the next screen.
constexpr double edge_margin = 16;
constexpr int trail_cycle = 8;

// Negative once the suit is past a side. Without a camera the answer is 0, which counts as being
// at the edge, so neither recoil nor a wall blast pushes the suit.
double gap_to_area_side(const obj_player& player) {
    const auto* camera = player.game().first<obj_camera>();
    if (!camera) return 0;
    return std::min(player.x - camera->xmin, camera->xmax + screen_width - player.x);
}

// ---- The launcher ----

void heat_launcher(Game& game) {
    // Heat is kept from 0 to 1. At a cost of 0.4, three shots without cooling give 0.4, 0.8 and 1,
    // the last one clamped. Reaching 1 also clears the ready flag, so a fall in heat alone does
    // not let try_rocket() fire again.
    RunState& run = game.run;
    run.rocket_heat = clamp(run.rocket_heat + game.progress.rocket_cost, 0, 1);
    run.rocket_cooldown_wait = wait_before_cooling;
    if (!same(run.rocket_heat, 1)) return;
    run.rocket_is_ready = false;
    game.play_sound(snd_hud_overheat, 10);
}

/// Where the rocket and its flash appear, from the suit's origin.
struct Launch {
    Vec2 rocket;
    Vec2 flash;
};

Launch launch_points(const obj_player& player) {
    // Vertical shots leave from the side that the suit faces, so their offsets are mirrored by
    // `side`. Level ones follow from the aim itself.
    const double side = player.facing;
    platform::Random& random = player.random();
    switch (player.shootdir) {
        case aim::up: return {{side * random.real(1, 2), -18}, {side * 6, -4}};
        case aim::down: return {{side, 13}, {side * 3, 0}};
        case aim::left: return {{-16, random.real(-1, 2)}, {0, 1}};
        default: return {{16, random.real(-1, 2)}, {0, 2}};
    }
}

void kick_back(obj_player& player) {
    const double recoil = gap_to_area_side(player) < edge_margin ? 0 : 1;
    if (player.shootdir != aim::down) {
        const Vec2 push = along(player.shootdir, kick * recoil);
        player.hspd -= push.x;
        player.vspd -= push.y;
    } else if (!player.grounded) {
        // Shooting down in mid-air always leaves a rise of at least 2: a fall of 5 becomes -2, and
        // a rise of -4 becomes -5. Near the area's side the extra 1 is dropped, but the least lift
        // stays, since it is vertical.
        player.vspd = std::min(player.vspd - recoil, least_lift);
    }
}

void fire_rocket(obj_player& player) {
    start_recovery(player, rocket_recovery);
    heat_launcher(player.game());
    player.game().play_sound(snd_rocket, 1, {0.5, 1});

    const Launch launch = launch_points(player);
    player.spawn<obj_rocket_new>(launch.rocket).rotation = player.shootdir;
    player.spawn<obj_muzzle_rocket>(launch.flash).rotation = player.shootdir;
    kick_back(player);
}

void click_empty(obj_player& player) {
    platform::Random& random = player.random();
    player.game().play_sound(RocketEmpty, 100);

    const Vec2 heading = along(player.shootdir);
    const double jitter = random.real(-1, 1);
    if (aim::is_level(player.shootdir)) {
        player.spawn<obj_dust_particle_gunempty>({16 * heading.x, 2 + jitter}).hspd *= heading.x;
        return;
    }
    auto& puff =
        player.spawn<obj_dust_particle_gunempty>({5 * player.facing + jitter, 14 * heading.y});
    // The puff keeps a quarter of its own sideways speed, toward a random side.
    puff.hspd *= 0.25 * random.sign();
    puff.vspd += 0.5 * random.sign();
}

// ---- The rocket ----

void wander(obj_rocket_new& rocket) {
    if (!rocket.random().one_in(3)) return;
    const double sway = rocket.random().sign();
    // The sway is one pixel across the path. It reads the `vspd` that fly() has just set, so fly()
    // must run first.
    const Vec2 step = sign(rocket.vspd) == 0 ? Vec2{0, sway} : Vec2{sway, 0};
    if (!rocket.blocked(step.x, step.y)) rocket.move_by(step);
}

/// Uneven groups of puffs, so that the smoke billows.
void trail_smoke(const obj_rocket_new& rocket) {
    // This is the tick's motion reversed: `puff(1, ...)` lands on the previous position, 0.5 lands
    // halfway, and 4 lands four such steps behind.
    const Vec2 back = rocket.previous_position() - rocket.position();
    const auto puff = [&](double steps_back, int layers_behind) {
        auto& smoke = rocket.spawn<obj_rocketrail>(back * steps_back);
        smoke.rotation = rocket.rotation;
        smoke.depth = rocket.depth + layers_behind;
    };
    switch (rocket.age % trail_cycle) {
        case 3: puff(0, 1); break;
        case 4:
            puff(4, 1);
            puff(1, 2);
            break;
        case 6:
            puff(0.5, 1);
            puff(1, 2);
            puff(0, 1);
            create_particles(rocket.game(), rocket.previous_position(), kind<obj_dust_cloud_walk>,
                             3);
            break;
        default: break;
    }
}

/// True when it has burst.
bool burst_on_contact(const obj_rocket_new& rocket) {
    auto* wall = rocket.touching<obj_wall>();
    // A wall with a bridge node at its place does not burst the rocket, but the enemy and lava
    // tests below still run.
    if (wall && !rocket.touching_at<obj_bridgenode>(wall->position())) {
        wall->wear(rocket.atk);
        rocket.spawn<obj_shakesmall>();
        const auto* player = rocket.game().first<obj_player>();
        const bool lifts = player && gap_to_area_side(*player) > edge_margin;
        rocket.spawn<obj_rocketboom_wallhit>().pushplayer = lifts;
        return true;
    }
    if (!rocket.touching<obj_enemy>()) {
        if (!rocket.touching<obj_lavatop>()) return false;
        rocket.spawn<obj_shakesmall>();
    }
    rocket.spawn<obj_rocketboom>().pushplayer = true;
    return true;
}

}  // namespace

void try_rocket(obj_player& player) {
    const Game& game = player.game();
    if (game.progress.can(ability::rockets) && game.run.rocket_is_ready &&
        game.run.rocket_heat < 1) {
        fire_rocket(player);
    } else {
        click_empty(player);
    }
}

void obj_rocket_new::create() {
    // From rest, the rocket moves 0, 0.5, 1 and so on, and reaches 9 in its nineteenth tick.
    atk = 5;
    target_spd = 9;
    acceleration = 0.5;
    frame_speed = 0.5;
}

void obj_rocket_new::tick() {
    ++age;
    animate_actor();
    fly();
    wander(*this);
    trail_smoke(*this);
    // Contact is tested first, so a rocket that hits something just as it leaves the area still
    // bursts.
    if (burst_on_contact(*this) || outside_area(game(), position())) remove();
}

void add_rocket(Catalogue& catalogue) {
    catalogue.object<obj_rocket_new, player_shot>("obj_rocket_new");
}
