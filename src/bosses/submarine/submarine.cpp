/*
 * Builds the submarine boss, runs it each tick and clears it away. obj_boss2_sub::create() makes
 * the unseen holder, the chain links and the arm sockets and keeps handles to them, so that
 * on_remove() can take them along on a quiet removal. tick() waits until the boss is the target of
 * the boss bar, then runs the current state routine and lets bubbles, recoil and motor sound
 * follow from the movement. The free functions act on the same object: one lays out the chain, one
 * fires the cannon, and sub_phase() sums up the current routine without changing anything.
 */
#include "bosses/submarine/submarine.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/fight.h"
#include "bosses/submarine/arena.h"
#include "bosses/submarine/projectiles.h"
#include "core/effects.h"
#include "sounds/bosses/submarine.h"
#include "sounds/story.h"
#include "sprites/bosses/submarine.h"
#include "world/area/room_methods.h"

namespace {

constexpr double full_hp = 170;
constexpr int stun_ticks = 2;
constexpr double in_front = 10;      // Of its parts, in depth.
constexpr double rest_left_of = 21;  // Its rest point lies this far left of where it is placed.
constexpr Vec2 chain_anchor{14, 6};  // From the rest point.
// Listed by rising y and mirrored about y 96. The index is the arm's number, so 0 and 3 are the
// outer pair.
constexpr std::array<Vec2, obj_boss2_sub::arm_count> sockets{Vec2{280, 24}, Vec2{280, 56},
                                                             Vec2{280, 136}, Vec2{280, 168}};

/// Its shots, its shields and its wreck.
constexpr std::array fight_pictures{
    spr_boss2_bullet_spark, spr_boss2_body_sub_stun, spr_boss2_rocket,  spr_boss2_seg_wall,
    spr_boss2_seg_grenade,  spr_boss2_sub_wreck,     spr_boss2_sub_gibs};
constexpr std::array fight_sounds{snd_boss2_SubCannonShoot,   snd_boss2_SubMovementLoop,
                                  snd_boss2_ArmShootRelease,  snd_boss2_ArmEndPoint,
                                  snd_boss2_ClawReleaseBomb,  snd_boss2_ShieldNodeCreate,
                                  snd_boss2_ShieldNodeDestroy};

constexpr Vec2 parked{600, 600};  // Spare hull segments wait out of sight.
constexpr double segment_length = 16;
constexpr double chain_hang = 6;  // The chain leaves the hull this far below its middle.
constexpr double chain_sag = 30;  // The chain is drawn toward its anchor by i / this.
constexpr double chain_shift = 4;

constexpr int slowest_bubbles = 15;
constexpr int fastest_bubbles = 4;
constexpr double bubbles_per_speed = 6;
constexpr Vec2 bubble_vent{4, -28};

constexpr double recoil_easing = 0.5;
constexpr double motor_gain_per_pixel = 0.5;
constexpr double loudest_motor = 0.7;
constexpr double motor_rise_ms = 1;
constexpr double motor_fall_ms = 100;

// The links and the claw go first, because the handles to them live in the socket. An empty handle
// is skipped.
void remove_chain_quietly(obj_boss2_arm_socket& socket) {
    for (auto& link : socket.armsegment) {
        if (link) link->remove_quietly();
    }
    if (socket.armwave_claw) socket.armwave_claw->remove_quietly();
    socket.remove_quietly();
}

void trail_bubbles(obj_boss2_sub& sub) {
    if (!count_down(sub.bubble_timer)) return;
    const double moved = distance(sub.previous_position(), sub.position());
    platform::Random& random = sub.random();
    const int reach = static_cast<int>(moved);
    const int bubbles = 1 + random.whole(0, reach + 1);
    for (int bubble = 0; bubble < bubbles; ++bubble) {
        // Faster movement spreads the bubbles up to reach pixels from the vent; at rest they start
        // right on it. Braces evaluate left to right, so x is drawn from the random stream before
        // y.
        sub.game().create<testobj_bubble>(sub.position() + bubble_vent +
                                          Vec2{static_cast<double>(random.whole(0, reach)),
                                               -static_cast<double>(random.whole(0, reach))});
    }
    sub.bubble_timer =
        std::max(static_cast<int>(slowest_bubbles - bubbles_per_speed * moved), fastest_bubbles);
}

/// The recoil wobble dies down, swinging from side to side.
double settle(double offset) {
    // The sign flips on each call while the size shrinks by half a pixel: 2, -1.5, 1, -0.5, 0.
    return same(offset, 0) ? 0 : -approach(offset, 0, recoil_easing);
}

void hum_with_motion(obj_boss2_sub& sub) {
    const double rise = std::abs(sub.y - sub.previous_position().y);
    if (rise > 0) {
        sub.game().audio.fade(sub.subsound, clamp(rise * motor_gain_per_pixel, 0, loudest_motor),
                              motor_rise_ms);
    } else {
        sub.game().audio.fade(sub.subsound, 0, motor_fall_ms);
    }
}

}  // namespace

void obj_boss2_sub_holder::create() {
    visible = false;
}

void obj_boss2_sub_holder::on_remove() {
    if (!c_destroy) spawn<obj_enemydeath_explosion>();
}

void obj_boss2_body_seg::on_remove() {
    if (!c_destroy) spawn<obj_enemydeath_explosion>();
}

void obj_boss2_seg_wall::create() {
    obj_wall::create();
    frame_speed = 0;
}

void obj_boss2_sub::create() {
    obj_boss::create();
    hide = false;
    state = scr_none;
    depth = depth - in_front;
    iindex = 0;
    frame_speed = 0;
    // Saved before x is shifted to the rest point: the holder stands here, and the chain's length
    // is measured from here. The depth is settled earlier still, since the holder and the links
    // take theirs from it.
    placed = position();
    auto& holder = game().create<obj_boss2_sub_holder>(placed);
    holder.depth = depth + 1;
    sub_holder = holder;

    x = x - rest_left_of;
    xbegin = x;
    ybegin = y;
    stun_sprite = spr_boss2_body_sub_stun;
    gibs_sprite = spr_boss2_sub_gibs;
    visible = false;
    hp = hp_max = full_hp;
    stuntimer = stun_ticks;
    hitsound = snd_boss_hit;
    read_ahead(game(), fight_pictures, fight_sounds);

    // The anchor lies 6 below the rest point, as far as chain_hang, so the chain is level while
    // the hull is at rest.
    xnod = xbegin + chain_anchor.x;
    ynod = ybegin + chain_anchor.y;
    for (int index = 0; index < segment_count; ++index) {
        auto& link = game().create<obj_boss2_body_seg>({xnod, ynod});
        // Each link lies one step deeper than the one before, and all of them behind the hull and
        // the holder.
        link.depth = depth + 2 + index;
        link.visible = false;
        segment[index] = link;
    }

    circle_x = circle_xstart = 182;
    circle_y = circle_ystart = 84;
    circle_r = circle_rstart = 28;
    circle_angle = 0;
    circle_angle_speed = circle_angle_speed_o = platform::radians(3.8);
    for (int index = 0; index < arm_count; ++index) {
        arm[index] = game().create<obj_boss2_arm_socket>(sockets[index]);
    }
    // The loop runs from the start at no volume; hum_with_motion() only fades it up and down, and
    // on_remove() stops it.
    subsound = game().loop_sound(snd_boss2_SubMovementLoop, 100);
    game().audio.fade(subsound, 0);

    process_boss2_begin_sub_barrage1(*this);
    // Whatever state the barrage setup leaves is replaced, so the boss idles until another routine
    // is set.
    state = scr_none;
}

void obj_boss2_sub::room_start() {
    cut_this(*this);
}

void obj_boss2_sub::tick() {
    // Hidden, talking and while its bar fills, it does nothing at all.
    if (game().run.boss_hud_target.get() != this) return;
    // The state routine moves the hull, so it runs first: the bubbles and the hum compare the new
    // position with the previous one.
    state(*this);
    trail_bubbles(*this);
    draw_offset_x = settle(draw_offset_x);
    draw_offset_y = settle(draw_offset_y);
    hum_with_motion(*this);
}

void obj_boss2_sub::draw() {
    if (stunned()) {
        obj_enemy::draw();
    } else {
        // The recoil shifts only the picture. The position that shots and the chain start from
        // stays put.
        graphics().sprite(sprite, iindex, {x + draw_offset_x, y + draw_offset_y}, look());
    }
}

void obj_boss2_sub::on_remove() {
    obj_boss::on_remove();
    game().audio.stop(subsound);
    // A quiet removal takes the parts along, with the claw grenades and shells still in flight.
    // Otherwise the parts are left alone here, and a dummy takes the hull's place.
    if (c_destroy) {
        for (auto& socket : arm) {
            if (socket) remove_chain_quietly(*socket);
        }
        for (auto& link : segment) {
            if (link) link->remove_quietly();
        }
        if (sub_holder) sub_holder->remove_quietly();
        for (auto& grenade : game().all<obj_boss2_claw_grenade>()) grenade.remove_quietly();
        for (auto& bullet : game().all<obj_boss2_bullet>()) bullet.remove_quietly();
        return;
    }
    game().play_sound(snd_mouse_deathcry, 100);
    game().create<obj_boss2_sub_dummy>(position());
}

void obj_boss2_sub::key_pressed(Key key) {
    // Two arms at a time, by hand: for trying the arms out.
    const auto launch = [this](int first, int second) {
        for (const int index : {first, second}) {
            // An arm that is gone gives null and is skipped, so the other one of the pair still
            // launches.
            if (auto* socket = arm_at(index)) process_boss2_shootarm(*socket);
        }
    };
    if (key == '7') launch(0, 1);
    if (key == '8') launch(0, 3);
    if (key == '9') launch(2, 3);
}

// Lays one link for each 16 pixels between the placed point and the hull, counted from the hull,
// and parks the rest. The count keeps its fraction: at rest the distance is about 21.8, which
// gives 1.37 and so shows links 0 and 1.
void process_boss2_update_body_segments(obj_boss2_sub& sub) {
    const Vec2 leaving{sub.x, sub.y + chain_hang};
    const double links =
        clamp(distance(sub.placed, leaving) / segment_length, 0, obj_boss2_sub::segment_count);
    for (int index = 0; index < obj_boss2_sub::segment_count; ++index) {
        auto& link = sub.segment[index];
        if (!link) continue;
        // With links at 0 even the first link is parked here, so the division below never meets a
        // 0.
        if (index >= links) {
            link->move_to(parked);
            continue;
        }
        const double along_chain = index / links;
        const double straight_x = std::min(sub.xnod, sub.x + segment_length * (1 + index));
        const double hung_x = sub.x + (sub.xnod - sub.x) * along_chain;
        const double hung_y = leaving.y + (sub.ynod - leaving.y) * along_chain;
        // x is the mean of a row with even 16 pixel steps, stopped at the anchor, and an even
        // spread over the whole chain. y is pulled toward the anchor more for later links: link 2,
        // hanging 15 below it, rises by 15 * 2 / 30 = 1.
        link->move_to({chain_shift + (straight_x + hung_x) / 2,
                       hung_y + (sub.ynod - hung_y) * index / chain_sag});
    }
}

void process_boss2_sub_shoot(obj_boss2_sub& sub) {
    constexpr Vec2 muzzle{-23, 10};
    constexpr double smoke_scatter = 2;
    sub.game().create<obj_boss2_bullet>(sub.position() + muzzle).depth = sub.depth - 1;
    platform::Random& random = sub.random();
    // The kick goes right, against the shell's flight to the left; settle() then swings it out
    // over the next ticks.
    sub.draw_offset_x = random.whole(2, 4);
    sub.shoot_repeat = sub.shoot_repeat_max;
    sub.sprite = spr_boss2_body_sub_shooting;
    sub.game().play_sound(snd_boss2_SubCannonShoot, 5);
    for (int puff = 0; puff < 3; ++puff) {
        const Vec2 scatter{random.real(-smoke_scatter, smoke_scatter),
                           random.real(-smoke_scatter, smoke_scatter)};
        // The random sign puts a puff in front of the hull or behind it.
        sub.game().create<obj_bubble>(sub.position() + muzzle + scatter).depth =
            sub.depth + random.sign();
    }
}

SubPhase sub_phase(const obj_boss2_sub& sub) {
    SubPhase phase{.circle_centre = {sub.circle_x, sub.circle_y}};
    // Until the boss is the bar's target, only the circle's centre is filled in and the move keeps
    // its default.
    if (sub.game().run.boss_hud_target.get() != &sub) return phase;
    // During a stun the interrupted routine counts, so being hit does not change the reported
    // move.
    const Routine doing = sub.stunned() ? sub.previous_state : sub.state;
    const bool timed_out = sub.circletimer <= 0;
    using Move = SubPhase::Move;
    if (doing == state_boss2_sub_barrage1) {
        // Once circletimer has run out, the barrage and the traced circle both count as returning;
        // the approach to the circle ignores the timer.
        phase.move = timed_out ? Move::returning : Move::barrage;
    } else if (doing == state_boss2_sub_approach_circle) {
        phase.move = Move::circling;
    } else if (doing == state_boss2_sub_trace_circle) {
        phase.move = timed_out ? Move::returning : Move::circling;
    } else if (doing == state_boss2_drift) {
        phase.move = Move::drifting;
    } else if (doing == state_boss2_pre_arm_shield_retract ||
               doing == state_boss2_create_arm_shield || doing == state_boss2_shield_barrage) {
        phase.move = Move::shielding;
    } else {
        // Also reached with scr_none, the state that create() leaves.
        phase.move = Move::other;
    }
    return phase;
}

void add_submarine_boss(Catalogue& catalogue) {
    catalogue.object<obj_boss2_sub, obj_boss>("obj_boss2_sub");
    catalogue.object<obj_boss2_sub_holder, ACTOR>("obj_boss2_sub_holder");
    catalogue.object<obj_boss2_body_seg, ACTOR>("obj_boss2_body_seg");
    catalogue.object<obj_boss2_seg_wall, obj_wall>("obj_boss2_seg_wall");
}
