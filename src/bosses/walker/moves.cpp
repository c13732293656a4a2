// How the walker moves: rest, crouch, spring and jump; stand tall, brace, ride and drop.

#include <algorithm>
#include <cmath>

#include "bosses/walker/walker.h"
#include "core/effects.h"
#include "core/screen_effects.h"
#include "player/services.h"
#include "sounds/bosses/walker.h"
#include "sounds/player/suit.h"
#include "world/movement.h"

namespace {

// Lengths of the legs, in pixels.
constexpr double hanging_height = 3;
constexpr double tucked_height = 5;
constexpr double resting_height = 12;
constexpr double crouch_height = 15;
constexpr double hop_height = 17;
constexpr double leading_leg_height = 26;
constexpr double sprung_height = 38;
constexpr double tall_height = 78;

// Up is negative. Against `gravity`, a start at -4.5 rises for about 16 ticks and some 38 pixels.
// The sideways part is multiplied by the way chosen, -1 or 1.
constexpr Vec2 jump_speed{3, -4.5};
constexpr Vec2 hop_speed{4, -3.5};
constexpr double gravity = 0.28;
constexpr double top_fall_speed = 8;
constexpr Pitch heavy{0.6, 0.7};

constexpr int rests_before_ride = 3;
constexpr int pause_ticks = 30;
constexpr int ride_ticks = 480;
constexpr int return_ticks = 120;
constexpr double arm_growth = 0.33;  // Links a tick.
constexpr double stowed_arm = 0.5;
constexpr double rail_margin = 20;
constexpr double lowest_rail_pitch = 0.3;

double ease(double value, double target, double share) {
    return value + (target - value) * share;
}

/// Within `snap` of the target it arrives.
double settle(double value, double target, double share, double snap) {
    // Easing alone would only creep closer, and callers compare the result with the target
    // exactly. With target 15, share 0.2 and snap 1, 14 eases to 14.2 and so returns 15.
    const double next = ease(value, target, share);
    return std::abs(next - target) < snap ? target : next;
}

void keep_looping(Game& game, Voice& voice, SoundId sound) {
    // Starts the loop only if it is silent, so a state can call this on each of its ticks.
    if (!game.audio.playing(voice)) voice = game.loop_sound(sound, 100);
}

void kick_up_dust(const obj_boss1& body, Kind dust, double least) {
    const Vec2 underside{body.x, static_cast<double>(body.bounds().bottom)};
    create_particles(body.game(), underside, dust, body.random().real(least, least + 2));
}

// ---- Limbs ----

void scr_boss1_leg_height(obj_boss1& body, double height) {
    for (const auto& side : body.sides) side.leg->set_length(height / Limb::link);
}

/// Each leg goes halfway to its length.
void scr_boss1_leg_height_sep(obj_boss1& body, double left, double right) {
    for (const auto& side : body.sides) {
        // Heights come in pixels and lengths are kept in links of 9 pixels, so 18 pixels are 2
        // links.
        const double links = (side.way < 0 ? left : right) / Limb::link;
        side.leg->set_length(ease(side.leg->x_scale, links, 0.5));
    }
}

bool scr_boss1_legs_check(const obj_boss1& body) {
    return body.sides[0].leg->blocked() || body.sides[1].leg->blocked();
}

void scr_boss1_arms_retract(obj_boss1& body, double links) {
    for (const auto& side : body.sides) {
        obj_boss1_arm& arm = *side.arm;
        // `settle` lands exactly on the length, so a later call gets here. The arm then counts as
        // planted, which has to be cleared before it can reach out again.
        if (same(arm.x_scale, links)) {
            arm.planted = true;
            shake_screen(body.game(), 2);
        } else {
            arm.set_length(settle(arm.x_scale, links, 0.1, links / 90));
        }
    }
}

/// The feet stay where they are, and stay out however low the body sinks.
void stand_at(obj_boss1& body, double height) {
    // Moves the body by the change in height: from 12 to 15 it rises 3 pixels, and the feet keep
    // their place. This needs the old `leg_height`, so the new one is stored afterwards.
    scr_boss1_body_move(body, {body.x, body.y + body.leg_height - height});
    body.leg_height = height;
    // Written directly, since `set_length` would fold the feet away at a low height.
    for (const auto& side : body.sides) side.leg->x_scale = height / Limb::link;
}

// ---- Jumping ----

/// Back from either end of the room; from the middle, right and left in turn.
int choose_jump_way(obj_boss1& body, double reach) {
    double target = body.start_position().x;
    // In the middle third the target lies `reach` to one side of the start, and the side swaps
    // each time. Nearer either end the target is the start itself, and the turn is not used up.
    if (body.has_room_left() && body.has_room_right()) {
        target += body.cur1 ? -reach : reach;
        body.cur1 = !body.cur1;
    }
    return sign(target - body.x);
}

void take_off(obj_boss1& body, double hspd, double vspd) {
    body.state = scr_boss1_jump;
    // The jump adds up its movement in `xtar` and `ytar`, so they must start from where the body
    // is now, or it would leap back to an older spot.
    body.xtar = body.x;
    body.ytar = body.y;
    body.hspd = hspd;
    body.vspd = vspd;
}

void scr_boss1_jump_prep2(obj_boss1& body) {
    scr_boss1_arms_retract(body, obj_boss1_arm::folded);
    // The spring gathers speed: from 15 the legs reach 17, 20, 24, 28, 32, 36 and then 38, where
    // the cap stops them. That takes seven ticks.
    stand_at(body, std::min(body.leg_height + body.jumpspeed, sprung_height));
    body.jumpspeed = approach(body.jumpspeed, 4, 1);
    if (body.leg_height < sprung_height) return;

    const int way = choose_jump_way(body, 80);
    // The leg on the side it jumps to is drawn up. It goes halfway from 38 to 26, so it leaves the
    // ground at 32, while the other stays at 38.
    scr_boss1_leg_height_sep(body, way < 0 ? leading_leg_height : sprung_height,
                             way > 0 ? leading_leg_height : sprung_height);
    take_off(body, way * jump_speed.x, jump_speed.y);
    body.show_face(walker_face::gloating);
    body.game().play_sound(snd_jump, 100, heavy);
}

void scr_boss1_jump_prep1(obj_boss1& body) {
    scr_boss1_arms_retract(body, obj_boss1_arm::folded);
    // From 12 this takes five ticks: the gap of 3 shrinks by a fifth each time, and below 1 it
    // closes.
    stand_at(body, settle(body.leg_height, crouch_height, 0.2, 1));
    if (body.leg_height != crouch_height) return;

    body.jumpspeed = 2;
    body.state = scr_boss1_jump_prep2;
    body.show_face(walker_face::busy);
}

void boss1_jump(obj_boss1& body) {
    body.leg_height = hop_height;
    take_off(body, choose_jump_way(body, 90) * hop_speed.x, hop_speed.y);
    body.show_face(walker_face::gloating);
    kick_up_dust(body, kind<obj_dust_cloud_jump>, 2);
    body.game().play_sound(snd_jumpair, 100, heavy);
}

/// After a ride: a hop if it has ground under it, otherwise a drop.
void boss1_jump_mode(obj_boss1& body) {
    if (scr_boss1_legs_check(body)) {
        boss1_jump(body);
    } else {
        take_off(body, 0, 0);
        body.phase_timer.arm(obj_boss1::phase_ticks);
    }
    // Cleared after the hop, which may itself have swapped `cur1`. The count of rests starts anew,
    // and the next jump from the middle goes right.
    body.cur0 = 0;
    body.cur1 = false;
}

void move_to_nearest_pixel(obj_boss1& body) {
    // The fractions stay in `xtar` and `ytar`, so slow movement still adds up while the parts sit
    // on whole pixels.
    scr_boss1_body_move(body, {std::round(body.xtar), std::round(body.ytar)});
}

void land(obj_boss1& body) {
    shake_screen(body.game(), 14);
    kick_up_dust(body, kind<obj_dust_cloud_land>, 4);
    body.game().play_sound(snd_land, 100, {0.9, 1});
    body.spawn<obj_hidecloud>({0, 4 + body.sides[0].leg->x_scale * Limb::link});

    // Lifts the walker out of the ground a pixel at a time until both legs are free. The bound
    // ends the loop even if they never come free.
    for (int lifted = 0; lifted < screen_height && scr_boss1_legs_check(body); ++lifted) {
        body.ytar -= 1;
        move_to_nearest_pixel(body);
    }
    body.state = scr_boss1_idle;
    body.show_face(walker_face::calm);
}

// ---- Bracing between the walls ----

void scr_boss1_legs_retract(obj_boss1& body) {
    Game& game = body.game();
    body.leg_height = settle(body.leg_height, hanging_height, 0.1, 2);
    // Only the legs shorten here. The body keeps its height, so the feet leave the floor while the
    // walker hangs between its arms.
    scr_boss1_leg_height(body, body.leg_height);
    keep_looping(game, body.extendsound, RailBossExtened);
    // The pitch stays at its lowest until the legs are shorter than 7.2 pixels, then climbs to 1
    // at 3 pixels.
    game.audio.set_pitch(body.extendsound,
                         std::max(1.5 - std::abs(body.leg_height) / 6, lowest_rail_pitch));
    if (body.leg_height != hanging_height) return;

    game.audio.stop(body.extendsound);
    body.pause.scr_wait_state(body.state, pause_ticks, scr_boss1_homing);
    // Speed left over from the last jump would otherwise carry into the chase.
    body.hspd = 0;
    deploy_rail_gun(body);
    // Armed before the pause, so the wait is taken out of the ride's 480 ticks.
    body.phase_timer.arm(ride_ticks);
    body.show_face(walker_face::gloating);
}

/// False when the arm has no further to go.
bool reach_for_wall(obj_boss1_arm& arm) {
    if (arm.planted || arm.blocked()) return false;
    arm.set_length(arm.x_scale + arm_growth);
    // Where there is no wall, the edge of the area serves.
    if (!arm.blocked() && !leaving_area(arm.game(), arm.end(), along(arm.rotation))) return true;

    // One step takes it out of the wall, and two more make room for the claw.
    arm.set_length(arm.x_scale - 3 * arm_growth);
    arm.planted = true;
    shake_screen(arm.game(), 5);
    return true;
}

/// The ratchet steps up with each new link.
void sound_reach(obj_boss1& body, const obj_boss1_arm& arm) {
    Game& game = body.game();
    if (std::fmod(arm.x_scale, 1) < 0.1) {
        game.audio.set_pitch(body.extendsound, arm.x_scale / 10 + 0.8);
    }
    // `reach_for_wall` still returns true on the tick that plants the arm and false from then on,
    // so this sounds once.
    if (arm.planted) game.play_sound(RailBossAttach, 100);
}

void scr_boss1_arms_extend(obj_boss1& body) {
    keep_looping(body.game(), body.extendsound, RailBossExtened);
    body.show_face(walker_face::busy);

    // Both calls must run on every tick. Joined in one `||`, the right arm would wait until the
    // left had finished.
    const bool left_grew = reach_for_wall(*body.sides[0].arm);
    const bool right_grew = reach_for_wall(*body.sides[1].arm);
    if (right_grew) sound_reach(body, *body.sides[1].arm);
    if (left_grew || right_grew) return;

    body.game().audio.stop(body.extendsound);
    body.show_face(walker_face::calm);
    body.body_offset = 1;
    body.pause.scr_wait_state(body.state, pause_ticks, scr_boss1_legs_retract);
}

void scr_boss1_legs_extend(obj_boss1& body) {
    stand_at(body, settle(body.leg_height, tall_height, 0.15, 1));
    // `stand_at` has set the lengths but left the feet alone. Setting them again through
    // `set_length` brings the feet out.
    scr_boss1_leg_height(body, body.leg_height);
    if (body.leg_height != tall_height) return;

    // Folding the arms before a jump leaves them marked as planted. Unless this is cleared,
    // `reach_for_wall` would refuse to extend them.
    for (const auto& side : body.sides) side.arm->planted = false;
    body.pause.scr_wait_state(body.state, pause_ticks, scr_boss1_arms_extend);
    shake_screen(body.game(), 12);
    body.show_face(walker_face::gloating);
}

// ---- Riding ----

/// One arm takes up what the other pays out, so both claws keep their hold.
void ride_to(obj_boss1& body, double x) {
    for (const auto& side : body.sides) {
        // Moving 9 pixels right adds a link to the left arm and takes one from the right. It reads
        // the old `body.x`, so the body moves only after the loop.
        side.arm->x_scale = side.arm->x_scale - side.way * (x - body.x) / Limb::link;
    }
    scr_boss1_body_move(body, {x, body.y});
}

void sound_ride(obj_boss1& body, double pitch) {
    keep_looping(body.game(), body.railsound, RailBossRailmovement);
    body.game().audio.set_pitch(body.railsound, std::max(pitch, lowest_rail_pitch));
}

void chase(obj_boss1& body, double target) {
    // Within 6 pixels of the target the speed is left as it is, so the walker can glide past and
    // has to turn back.
    if (std::abs(target - body.x) > 6) body.hspd += 0.02 * sign(target - body.x);
    // Two parts add up: 4% of the distance, and the built-up speed. From 100 towards 200 at rest,
    // the first tick gives 104 + 0.02.
    const double wanted = ease(body.x, target, 0.04) + body.hspd;
    if (wanted <= rail_margin || wanted >= screen_width - rail_margin) {
        // Bounces off the end of the rail at half speed, so 1.2 becomes -0.6.
        body.hspd *= -0.5;
        shake_screen(body.game(), 15);
    } else {
        sound_ride(body, 0.4 * std::abs(body.hspd) + 0.6);
    }
    ride_to(body, clamp(wanted, rail_margin, screen_width - rail_margin));
}

void let_go(obj_boss1& body) {
    body.game().audio.stop(body.railsound);
    if (!same(body.sides[0].arm->x_scale, stowed_arm)) {
        body.show_face(walker_face::gloating);
        scr_boss1_arms_retract(body, stowed_arm);
        return;
    }
    body.show_face(walker_face::calm);
    if (body.leg_height < resting_height) {
        // Counts up from 3 through 3.5 and 4.05, and passes 12 after eleven ticks. Only then does
        // the walker jump or drop.
        body.leg_height += body.leg_height / 10 + 0.2;
    } else {
        boss1_jump_mode(body);
    }
}

}  // namespace

void scr_boss1_idle(obj_boss1& body) {
    body.idle += 0.08;
    // The sine is added to the last height, so it acts as a speed and the bob builds up over many
    // ticks.
    double height = body.leg_height + std::sin(body.idle) / 1.2;
    // Pulls back only below 0 or above 24 pixels: 26 is 14 away from 12 and eases to 25.3, while
    // 20 is left alone.
    const bool strayed = std::abs(height - resting_height) > resting_height;
    if (strayed) height = ease(height, resting_height, 0.05);
    stand_at(body, height);
    work_turrets(body);
}

void scr_boss1_jump(obj_boss1& body) {
    body.xtar += body.hspd;
    body.ytar += body.vspd;
    body.vspd = clamp(body.vspd + gravity, -top_fall_speed, top_fall_speed);
    body.leg_height = ease(body.leg_height, tucked_height, 0.18);
    scr_boss1_leg_height_sep(body, body.leg_height, body.leg_height);

    const Vec2 before = body.position();
    move_to_nearest_pixel(body);
    // Only a tick that moved the body by a whole pixel can land it. Legs that touch something
    // while it stands still do not count.
    if (body.position() != before && scr_boss1_legs_check(body)) land(body);
}

void scr_boss1_homing(obj_boss1& body) {
    if (const auto* player = body.game().first<obj_player>()) {
        chase(body, player->x);
    } else {
        // With no player to chase, it drifts back to the middle of the rail.
        ride_to(body, ease(body.x, obj_boss1::xbegin, 0.1));
    }
    warn_of_rail_gun(body);
}

void scr_boss1_homing_end(obj_boss1& body) {
    body.turretc_vis = false;
    if (same(body.x, obj_boss1::xbegin)) return let_go(body);
    // The snap of 1.5 puts it exactly on `xbegin`, so that later ticks go on to `let_go`.
    ride_to(body, settle(body.x, obj_boss1::xbegin, 0.07, 1.5));
    sound_ride(body, body.hspd);
}

void scr_boss1_alarm11(obj_boss1& body) {
    // Armed again whatever the state, so an alarm in the middle of a jump or while bracing changes
    // nothing and another still follows.
    body.phase_timer.arm(obj_boss1::phase_ticks);
    if (body.state == scr_boss1_homing) {
        body.state = scr_boss1_homing_end;
        body.show_face(walker_face::busy);
        body.phase_timer.arm(return_ticks);
    } else if (body.state == scr_boss1_idle) {
        ++body.cur0;
        // The first three rests end in a jump, and the fourth in a ride if the walker is in the
        // middle third. If not, it jumps and the count goes on, so the next rest that ends in the
        // middle leads to the ride.
        const bool rides =
            body.cur0 > rests_before_ride && body.has_room_left() && body.has_room_right();
        body.state = rides ? scr_boss1_legs_extend : scr_boss1_jump_prep1;
        if (rides) body.show_face(walker_face::busy);
    }
}

WalkerPhase walker_phase(const obj_boss1& walker) {
    using enum WalkerPhase::Move;
    // States without a line of their own, such as crouching or bracing, come out as `other`.
    // `rest_left` is filled in only while resting.
    if (walker.state == scr_none) return {.move = asleep};
    if (walker.state == scr_boss1_idle)
        return {.move = resting, .rest_left = walker.phase_timer.left()};
    if (walker.state == scr_boss1_jump) return {.move = jumping};
    if (walker.state == scr_boss1_homing) return {.move = riding};
    return {};
}
