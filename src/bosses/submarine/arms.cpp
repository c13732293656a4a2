/*
 * Moves the submarine's arms, whose state routine runs on every tick of the socket. A launch folds
 * the arm, sets its speed, length and wave, and switches to extending. At full length the arm lets
 * go of its load if it has one, its wave dies down, and it switches to retracting, which ends in
 * the idle state. Both routines change armlength first, then show or fold the link whose whole
 * number was crossed, then lay out the visible links and the claw, so armlength is the value the
 * rest of the arm follows.
 */
#include "bosses/submarine/arms.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "bosses/submarine/projectiles.h"
#include "bosses/submarine/submarine.h"
#include "core/effects.h"
#include "sounds/bosses/submarine.h"
#include "sprites/bosses/submarine.h"

namespace {

using std::numbers::pi;

constexpr Vec2 folded_away{8, 0};  // Where the links and the claw wait, inside the socket.
constexpr double link_gap = 8;     // Pixels between links, at a stretch of 1.
constexpr double chain_root = 6;   // The last link stands this far right of the socket, stretched.
constexpr double claw_reach = 8;   // Beyond the tip.
constexpr double wave_step = 0.3;  // Radians from one link to the next.
constexpr double wave_speed = 0.1;

constexpr double launch_speed = 0.34;
constexpr double launch_stretch = 0.8;
constexpr double held_stretch = 1.2;
constexpr double stretch_growth = 0.007;
constexpr double stretch_settling = 0.01;
constexpr double wave_dying = 0.19;
constexpr double wave_rising = 1;

constexpr double pull_back = 0.1;  // Taken off the speed each tick.
constexpr double fastest_pull = -0.9;
constexpr double pulled_stretch = 0.5;
constexpr double wave_stilling = 0.5;

constexpr int half_length = 15;
constexpr int third_length = 11;
constexpr int fourth_length = 8;
constexpr int fifth_length = 5;

constexpr double outer_above = 50;  // Sockets above this y or below the next are outer ones.
constexpr double outer_below = 150;
constexpr double rocket_from_claw = 12;
constexpr double mine_from_claw = 10;
constexpr double grenade_from_claw = 6;
constexpr double badly_hurt = 2.2;  // Below its full hit points divided by this.

void launch(obj_boss2_arm_socket& socket, double length, bool grenade) {
    // An arm that is out keeps its length, load and wave and merely turns back, so this launch
    // order is used up.
    if (socket.armlength > 0) {
        socket.state = state_boss2_arm_retract;
        return;
    }
    // The reset sets the length to 0 and hides what an earlier run left, so links appear again
    // from the tip.
    process_boss2_arm_reset_segments(socket);
    socket.state = state_boss2_arm_extend;
    socket.armwave_angle = socket.random().real(0, 2 * pi);
    socket.armspeed = launch_speed;
    socket.armsegment_stretch = launch_stretch;
    socket.armwave_mag = socket.armwave_magstart;
    socket.stretch_sound_ready = true;
    socket.game().play_sound(snd_boss2_ArmShootRelease, 5);
    socket.armlengthmax = length;
    socket.grenade_on_release = grenade;
    if (socket.armwave_claw) {
        socket.armwave_claw->iindex = grenade ? obj_boss2_claw::holding : obj_boss2_claw::empty;
    }
}

/// What the claw lets go of. The submarine's hit points count at this moment, not at the launch.
void release(obj_boss2_arm_socket& socket, const obj_boss2_claw& claw) {
    const auto* sub = socket.game().first<obj_boss2_sub>();
    if (!sub) return;
    Game& game = socket.game();
    // With 170 full hit points the limit is about 77.3: at 78 a grenade is let go, at 77 a rocket
    // or a mine.
    if (sub->hp >= sub->hp_max / badly_hurt) {
        game.create<obj_boss2_claw_grenade>(claw.position() - Vec2{grenade_from_claw, 0});
    } else if (socket.is_outer()) {
        // The shot leaves leftward at the arm's own speed, so this has to run before
        // hold_at_full_length sets armspeed to 0.
        game.create<obj_boss2_rocket>(claw.position() - Vec2{rocket_from_claw, 0}).hspd =
            -socket.armspeed;
    } else {
        game.create<obj_boss2_mine>(claw.position() - Vec2{mine_from_claw, 0}).hspd =
            -socket.armspeed;
    }
}

void hold_at_full_length(obj_boss2_arm_socket& socket) {
    // The arm stays at full length for many ticks; clearing the flag makes the release happen once
    // per launch.
    if (socket.grenade_on_release) {
        socket.grenade_on_release = false;
        if (socket.armwave_claw) {
            release(socket, *socket.armwave_claw);
            socket.armwave_claw->iindex = obj_boss2_claw::empty;
        }
        socket.game().play_sound(snd_boss2_ClawReleaseBomb, 5);
    }
    socket.armspeed = 0;
    // A wave of 8 pixels dies in 43 ticks, during which the stretch grows from 0.8 to about 1.1.
    // It then settles to 1 in 11 more ticks, and the arm turns back.
    if (socket.armwave_mag > 0) {
        socket.armsegment_stretch =
            approach(socket.armsegment_stretch, held_stretch, stretch_growth);
        socket.armwave_mag = approach(socket.armwave_mag, 0, wave_dying);
        if (std::exchange(socket.stretch_sound_ready, false)) {
            socket.game().play_sound(snd_boss2_ArmEndPoint, 5);
        }
        return;
    }
    socket.armsegment_stretch = approach(socket.armsegment_stretch, 1, stretch_settling);
    if (socket.armsegment_stretch <= 1) socket.state = state_boss2_arm_retract;
}

void show_link(obj_boss2_arm_socket& socket, int index) {
    // Retracting can coast past the longest arm, so the index is checked before it reaches the
    // array.
    if (index < 0 || index >= obj_boss2_arm_socket::segment_count) return;
    if (auto& link = socket.armsegment[index]) link->visible = true;
    if (socket.armwave_claw && !socket.armwave_claw->visible) socket.armwave_claw->set_shown(true);
}

void fold_link(obj_boss2_arm_socket& socket, int index) {
    if (index < 0 || index >= obj_boss2_arm_socket::segment_count) return;
    if (auto& link = socket.armsegment[index]) {
        link->visible = false;
        link->move_to(link->start_position());
    }
    // Link 0 is the tip, the last to fold, and the claw goes out of play with it.
    if (index == 0 && socket.armwave_claw) socket.armwave_claw->set_shown(false);
}

}  // namespace

void obj_boss2_arm_segment::on_remove() {
    if (!c_destroy) spawn<obj_bulimp>();
}

void obj_boss2_claw::create() {
    obj_enemy::create();
    hide = false;
    donotdestroy = true;
    stun_state = enemy_state_stun_invul;
    frame_speed = 0;
    set_shown(false);
}

void obj_boss2_claw::on_remove() {
    if (!c_destroy) spawn<obj_enemydeath_explosion>();
    obj_enemy::on_remove();
}

void obj_boss2_claw::set_shown(bool shown) {
    visible = shown;
    shown ? activate() : deactivate();
}

void obj_boss2_arm_socket::create() {
    visible = false;
    for (int index = 0; index < segment_count; ++index) {
        auto& link = spawn<obj_boss2_arm_segment>(folded_away);
        link.visible = false;
        // Index 27 gives about depth + 1.16, still behind the claw at depth + 1. The divisor must
        // stay a double, or each link would get the same depth.
        link.depth = depth + 2 - index / 32.0;
        armsegment[index] = link;
    }
    auto& claw = spawn<obj_boss2_claw>(folded_away);
    claw.depth = depth + 1;
    armwave_claw = claw;
}

void obj_boss2_arm_socket::on_remove() {
    // When c_destroy is set, the socket leaves its links and claw alone and sets off no explosion.
    if (c_destroy) return;
    for (auto& link : armsegment) {
        if (link) link->remove();
    }
    if (armwave_claw) armwave_claw->remove();
    spawn<obj_enemydeath_explosion>();
}

bool obj_boss2_arm_socket::is_outer() const {
    return y < outer_above || y > outer_below;
}

void process_boss2_shootarm(obj_boss2_arm_socket& socket) {
    launch(socket, socket.armlengthmax_start, false);
}

void process_boss2_shootarm_half_grenade(obj_boss2_arm_socket& socket) {
    launch(socket, half_length, true);
}

void process_boss2_shootarm_third_grenade(obj_boss2_arm_socket& socket) {
    launch(socket, third_length, true);
}

void process_boss2_shootarm_fourth_grenade(obj_boss2_arm_socket& socket) {
    launch(socket, fourth_length, true);
}

void process_boss2_shootarm_fifth_grenade(obj_boss2_arm_socket& socket) {
    launch(socket, fifth_length, true);
}

void state_boss2_arm_extend(obj_boss2_arm_socket& socket) {
    socket.armlength_old = whole_part(socket.armlength);
    // Capping the length lets the test below see the end exactly; 15 links at 0.34 a tick take 45
    // ticks.
    socket.armlength = std::min(socket.armlength + socket.armspeed, socket.armlengthmax);
    socket.armwave_angle += wave_speed;
    if (socket.armlength >= socket.armlengthmax) {
        hold_at_full_length(socket);
    } else {
        socket.armwave_mag = approach(socket.armwave_mag, socket.armwave_magstart, wave_rising);
    }
    // Going from 2.9 to 3.24 shows link 2. One link per tick is enough while armspeed stays below
    // 1.
    if (whole_part(socket.armlength) > socket.armlength_old)
        show_link(socket, socket.armlength_old);
    process_boss2_update_arm_segments(socket);
}

void state_boss2_arm_retract(obj_boss2_arm_socket& socket) {
    socket.armlength_old = whole_part(socket.armlength);
    socket.armlength = std::max(socket.armlength + socket.armspeed, 0.0);
    // The speed falls by 0.1 a tick to -0.9, so an arm caught extending at 0.34 still coasts
    // outward for four ticks. Staying under one link a tick means one fold per tick keeps up.
    socket.armspeed = std::max(socket.armspeed - pull_back, fastest_pull);
    socket.armsegment_stretch =
        approach(socket.armsegment_stretch, pulled_stretch, stretch_settling);
    socket.armwave_mag = approach(socket.armwave_mag, 0, wave_stilling);
    if (socket.armlength <= 0) {
        socket.armwave_mag = 0;
        socket.state = scr_none;
    }
    // While it still coasts outward the length may grow a link; nothing folds then.
    if (socket.armlength_old != 0 && whole_part(socket.armlength) < socket.armlength_old) {
        // Falling from 3 to 2.1 folds link 2, the one nearest the socket.
        fold_link(socket, --socket.armlength_old);
    }
    process_boss2_update_arm_segments(socket);
}

void process_boss2_arm_reset_segments(obj_boss2_arm_socket& socket) {
    socket.armlength = 0;
    for (int index = 0; index < obj_boss2_arm_socket::segment_count; ++index) {
        fold_link(socket, index);
    }
    // Folding moves the links home but just hides the claw, so the claw is moved here.
    if (socket.armwave_claw) socket.armwave_claw->move_to(socket.armwave_claw->start_position());
}

void process_boss2_update_arm_segments(obj_boss2_arm_socket& socket) {
    const int links = std::min(whole_part(socket.armlength), obj_boss2_arm_socket::segment_count);
    for (int index = 0; index < links; ++index) {
        auto& link = socket.armsegment[index];
        if (!link) continue;
        // The wave is full at the tip and weakest at the socket: with three links the factors are
        // 1, 2/3 and 1/3. With no links the loop does not run, so nothing is divided by 0.
        const double fade = 1 - static_cast<double>(index) / links;
        // With three links at a stretch of 1, the tip stands 18 pixels left of the socket, the
        // last link 2 pixels left, and the claw 26.
        link->move_to(
            {socket.x + chain_root - (links - index) * link_gap * socket.armsegment_stretch,
             socket.y +
                 std::sin(socket.armwave_angle + wave_step * index) * socket.armwave_mag * fade});
    }
    const auto& tip = socket.armsegment[0];
    if (socket.armwave_claw && tip)
        socket.armwave_claw->move_to(tip->position() - Vec2{claw_reach, 0});
}

void add_submarine_arms(Catalogue& catalogue) {
    catalogue.object<obj_boss2_arm_segment, ACTOR>("obj_boss2_arm_segment");
    catalogue.object<obj_boss2_claw, obj_enemy>("obj_boss2_claw");
    catalogue.object<obj_boss2_arm_socket, ACTOR>("obj_boss2_arm_socket");
}
