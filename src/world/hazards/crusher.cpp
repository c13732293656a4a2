/*
 * Drives a crusher through a cycle that moving and dir describe between them: hanging (still, 1),
 * falling (moving, 1), resting on the floor (still, -1) and rising (moving, -1). Each tick goes
 * either to rest(), which counts the waits down and sets moving, or to travel(), which moves the
 * head until strike() or stop_at_top() clears moving and turns dir round. The head owns two helper
 * instances, a collider that hurts and a wall that makes the rod solid, and both have to follow it
 * as it moves.
 */
#include "world/hazards/crusher.h"

#include <algorithm>

#include "core/screen_effects.h"
#include "core/sustained_sounds.h"
#include "player/services.h"
#include "sounds/world/hazards.h"
#include "sprites/world/hazards.h"
#include "world/breakable/rock.h"
#include "world/movement.h"

namespace {

constexpr double crusher_depth = 6;
constexpr double centre_offset = 8;
constexpr int stagger = 30;  // Ticks between the first falls of neighbours.
constexpr double detach_jolt = 4;
constexpr double detach_sag = 2;
constexpr double detach_easing = 0.2;
constexpr double vspd_max = 10;
constexpr double crushing_distance = 20;
constexpr int impact_shake = 20;

/// Moves the player out of an instance. A wall ends the push.
void shove(obj_player& player, const Instance& pusher, Vec2 step) {
    while (player.overlaps(pusher) && !player.blocked(step.x, step.y)) player.move_by(step);
}

// Refills both timers now, so that they are ready when the head next hangs. The rod's wall is
// hidden until the first fall and stays active from then on.
void begin_fall(obj_smasher& crusher) {
    if (crusher.blocker) {
        crusher.blocker->activate();
        crusher.blocker->move_to({crusher.x + centre_offset, crusher.ytether - cell_size});
    }
    crusher.detach_timer = crusher.detach_timer_max;
    crusher.activation_timer = crusher.activation_timer_max;
    crusher.moving = true;
}

void hang(obj_smasher& crusher) {
    // The shudder relies on count_down() answering true on every tick once the timer is at 0.
    if (!count_down(crusher.activation_timer)) return;
    // True on the first tick of the shudder only, as the timer is counted down just below. The
    // head drops 4 pixels at once, then eases back by 0.2 a tick to 2 below ytether, which takes
    // ten ticks.
    if (crusher.detach_timer == crusher.detach_timer_max) {
        crusher.game().play_sound(snd_crusher_detach, 100);
        crusher.y += detach_jolt;
    }
    if (count_down(crusher.detach_timer)) return begin_fall(crusher);
    crusher.y = approach(crusher.y, crusher.ytether + detach_sag, detach_easing);
}

void rest(obj_smasher& crusher, obj_player* player) {
    // Sideways, towards whichever side of the head's middle the player is on.
    if (player) shove(*player, crusher, {player->x < crusher.x + centre_offset ? -1.0 : 1.0, 0});
    if (crusher.hanging()) {
        hang(crusher);
    } else if (count_down(crusher.cooldown_timer)) {
        // Refilled for the next landing. strike() has already set dir to -1, so moving now means
        // rising.
        crusher.cooldown_timer = crusher.cooldown_timer_max;
        crusher.moving = true;
    }
}

void strike(obj_smasher& crusher) {
    crusher.game().play_sound(snd_crusher_crush, 100);
    crusher.vspd = 0;
    if (crusher.collider) crusher.collider->deactivate();
    rise_out_of_wall(crusher);
    crusher.moving = false;
    crusher.dir = -1;
    shake_screen(crusher.game(), impact_shake);
}

void aim_collider(const obj_smasher& crusher, obj_smasher_collider& collider) {
    // Switches on when something solid lies 20 pixels below, and stays on until strike() switches
    // it off.
    if (crusher.blocked(0, crushing_distance)) collider.activate();
    collider.move_to(crusher.position());
}

/// Over a pit it would fall for ever.
bool has_left_area(const obj_smasher& crusher) {
    return leaving_area(crusher.game(), crusher.position(), {0, 1});
}

void fall(obj_smasher& crusher, obj_player* player) {
    // Tested before blocked(), so a tick that meets rock never ends in strike(): the head clears
    // all the rock it touches and keeps its speed.
    if (crusher.touching<obj_wall2>()) {
        while (auto* rock = crusher.touching<obj_wall2>()) rock->remove();
        shake_screen(crusher.game(), impact_shake);
    } else if (crusher.blocked() || has_left_area(crusher)) {
        return strike(crusher);
    } else if (crusher.collider) {
        aim_collider(crusher, *crusher.collider);
    }
    if (player && player->y > crusher.y) shove(*player, crusher, {0, 1});
}

void stop_at_top(obj_smasher& crusher) {
    // The last step up may overshoot, so the head is set back to exactly ytether, from which the
    // rod's length is measured.
    if (crusher.y >= crusher.ytether) return;
    crusher.y = crusher.ytether;
    crusher.vspd = 0;
    crusher.moving = false;
    crusher.dir = 1;
}

// The rod is left out because the player still overlaps it while being pushed.
bool in_a_wall_besides(const obj_player& player, const obj_wall& rod) {
    return std::ranges::any_of(player.all_touching<obj_wall>(),
                               [&](const obj_wall* wall) { return wall != &rod; });
}

/// Away from the rod's middle, up to any other wall: one that stands too close leaves the player
/// caught against the rod until it rises.
void push_off_rod(obj_player& player, const obj_wall& rod) {
    const double side = player.x > rod.x ? 1 : -1;
    while (player.overlaps(rod)) {
        player.x += side;
        if (in_a_wall_besides(player, rod)) {
            player.x -= side;
            return;
        }
    }
}

void stretch_rod(const obj_smasher& crusher, obj_wall& blocker, obj_player* player) {
    const double extension = crusher.y - crusher.ytether;
    // The centre moves by half of what the wall grows, so its top stays put while its lower end
    // follows the head. At an extension of two cells it is three times as tall and its centre one
    // cell lower.
    blocker.y = crusher.ytether - cell_size + extension / 2;
    blocker.y_scale = 1 + extension / cell_size;

    if (player) push_off_rod(*player, blocker);
}

void travel(obj_smasher& crusher, obj_player* player) {
    play_unless_playing(crusher.game(), snd_crusher_move, 100);
    // Gains 1 a tick up to 10 either way: a fall from rest covers 1 + 2 + ... + 10 = 55 pixels in
    // its first ten ticks.
    crusher.vspd = approach(crusher.vspd, crusher.dir * vspd_max, 1);
    crusher.y += crusher.vspd;
    if (crusher.dir > 0) {
        fall(crusher, player);
    } else {
        stop_at_top(crusher);
    }
    if (crusher.blocker) stretch_rod(crusher, *crusher.blocker, player);
}

}  // namespace

void obj_smasher::create() {
    depth = crusher_depth;
    ytether = y;
    // The count includes this crusher. Counts of 1, 2, 3 and 4 give first waits of 30, 60, 90 and
    // 30 ticks; later waits use activation_timer_max.
    const int place_in_round = (game().count<obj_smasher>() - 1) % 3;
    activation_timer = stagger * (place_in_round + 1);

    collider = spawn<obj_smasher_collider>();
    collider->deactivate();
    blocker = create_hidden_wall(game(), position() + Vec2{centre_offset, -cell_size});
}

void obj_smasher::tick() {
    if (!visible) return;
    auto* player = game().first<obj_player>();
    if (moving) {
        travel(*this, player);
    } else {
        rest(*this, player);
    }
}

void obj_smasher::draw() {
    draw_self_actor();
    // Draws nothing while the head is at ytether. Three cells down, it draws two pieces, at
    // ytether plus one cell and at ytether.
    for (double rod_y = y - 2 * cell_size; rod_y > ytether - cell_size; rod_y -= cell_size) {
        graphics().sprite(spr_smasher_rod, 0, {x, rod_y});
    }
}

void obj_smasher::on_remove() {
    if (collider) collider->remove();
    if (blocker) blocker->remove();
}

void add_crusher(Catalogue& catalogue) {
    catalogue.object<obj_smasher, ACTOR>("obj_smasher");
    catalogue.object<obj_smasher_collider, obj_enemy>("obj_smasher_collider");
}
