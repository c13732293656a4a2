// How the submarine moves and fights: the opening barrage, the three circles, and the shield.

#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "bosses/submarine/projectiles.h"
#include "bosses/submarine/submarine.h"
#include "core/screen_effects.h"
#include "sounds/bosses/submarine.h"
#include "sprites/bosses/submarine.h"

namespace {

using Launch = void (*)(obj_boss2_arm_socket&);

// One lap takes about 95 ticks, so the 220 ticks of a trace make a little over two laps.
constexpr double turn_speed_degrees = 3.8;  // Of the point it chases, round its circle.
constexpr double pattern_share = 0.65;      // Of its speed that it moves in a tick.
constexpr double approach_share = 0.7;
constexpr double pattern_speed = 2.2;
constexpr double pattern_thrust = 0.018;

// The opening barrage: a narrow ellipse left of the rest point, whose middle bobs.
constexpr double barrage_left_of_mount = 48;
constexpr double barrage_y = 84;
constexpr double barrage_bob = 12;
constexpr double barrage_radius = 28 / 2.5;
constexpr double barrage_narrowing = 3;
constexpr double barrage_start_angle = 70;
// The timer is lowered before the launches are checked, so they see 359 down to 0. That gives
// seven tries on the 56 gap, at 336 down to 0, and four on the 83 gap, at 332, 249, 166 and 83.
constexpr int barrage_ticks = 360;
constexpr int barrage_cannon_gap = 30;
constexpr int barrage_arm_gap = 56;
constexpr int barrage_other_arm_gap = 83;
constexpr double homing_pull = 0.05;  // Of the way left to its cruise speed, each tick.

// The circles.
constexpr int circle_cannon_gap = 20;
constexpr int first_cannon_wait = 30;
constexpr int trace_ticks = 220;
constexpr int first_orders_at = 180;
constexpr int second_orders_at = 60;
constexpr int drift_ticks = 35;
constexpr double drift_kept = 0.83;  // Of its speed, each tick.
constexpr double near_circle = 28;
constexpr double arrived = 4;
constexpr double returning_near = 16;

// The shield.
constexpr double shield_below_hp = 135;
constexpr double badly_hurt = 2.2;  // Below its full hit points divided by this.
constexpr int shield_first_step = 16;
constexpr int shield_step_gap = 8;
constexpr int nodes_in_row = 5;
constexpr int nodes_per_arm = 8;
constexpr double node_gap = 12;
constexpr double node_start = 6;
constexpr double column_x = 66;
constexpr Vec2 closing_node{-66, -40};
constexpr int node_fuse = 60;
constexpr int node_fuse_step = 4;
constexpr int closing_fuse = 92;
constexpr int shield_wait = 140;
constexpr Vec2 shield_fan_source{400, 96};
constexpr int mines_at = -30;
constexpr int circles_after = -60;
constexpr double missile_speed = 1.5;
constexpr double volley_from_socket = 12;
constexpr int volley_shake = 10;
constexpr int node_shake = 5;

constexpr int top = 0, upper = 1, lower = 2, bottom = 3;

struct Order {
    int arm;
    Launch launch;
};

// The first orders go out with 180 ticks left on the trace and the last with 60 left.
struct Circle {
    Vec2 centre;
    std::array<Order, 2> at_first;
    Order at_second;
};

// The circles are flown in this order, and circle_index points into the table. An arm ordered
// while it is still out pulls back instead of launching, so the times between orders matter to
// what is seen.
constexpr std::array circles{
    Circle{{182, 84},
           {Order{top, process_boss2_shootarm}, Order{bottom, process_boss2_shootarm}},
           {upper, process_boss2_shootarm_half_grenade}},
    Circle{
        {168, 32},
        {Order{lower, process_boss2_shootarm_half_grenade}, Order{bottom, process_boss2_shootarm}},
        {top, process_boss2_shootarm_half_grenade}},
    Circle{{168, 144},
           {Order{top, process_boss2_shootarm}, Order{upper, process_boss2_shootarm_half_grenade}},
           {bottom, process_boss2_shootarm_half_grenade}},
};

void give(obj_boss2_sub& sub, Order order) {
    // A destroyed arm is passed over, and its order is lost, not handed to another arm.
    if (auto* socket = sub.arm_at(order.arm)) order.launch(*socket);
}

bool badly_hurt_now(const obj_boss2_sub& sub) {
    // The same limit as in the claw's release, and strict: at exactly the limit the submarine does
    // not count as badly hurt.
    return sub.hp < sub.hp_max / badly_hurt;
}

/// Which way it is going up or down: 1 up, -1 down, 0 neither.
int rising(double heading) {
    return sign(std::sin(platform::radians(heading)));
}

void head_for(obj_boss2_sub& sub, Vec2 point) {
    sub.dir = direction(sub.position(), point);
}

void go(obj_boss2_sub& sub, double share) {
    sub.move_by(along(sub.dir, share * sub.spd));
}

/// The cannon fires at the top and the bottom of each swing, once it has cooled down.
void fire_at_turns(obj_boss2_sub& sub, int was_rising) {
    if (sub.shoot_repeat > 0) {
        // The tick that ends the cooling restores the body sprite and still returns, so a turn on
        // that very tick fires nothing.
        if (--sub.shoot_repeat == 0) sub.sprite = spr_boss2_body_sub;
        return;
    }
    // A heading that was level does not count as a turn. Passing from up through level to down
    // therefore fires once, on reaching level, and not again on the next tick.
    if (was_rising == 0 || was_rising == rising(sub.dir)) return;
    process_boss2_sub_shoot(sub);
    sub.iindex = same(sub.iindex, 2) ? 0 : 2;
}

/// A tick of a pattern: after the point it chases, faster, firing at the turns.
void chase(obj_boss2_sub& sub, Vec2 point) {
    // This must be read before head_for overwrites dir, or no turn would ever be seen.
    const int was_rising = rising(sub.dir);
    head_for(sub, point);
    --sub.circletimer;
    sub.spd = approach(sub.spd, pattern_speed, pattern_thrust);
    // At the full speed of 2.2 the submarine moves 1.43 pixels a tick.
    go(sub, pattern_share);
    fire_at_turns(sub, was_rising);
}

Vec2 point_on_circle(obj_boss2_sub& sub) {
    // The point is taken before the angle moves on, so a call at angle 0 gives the rightmost
    // point, where the approach ended. Each call advances the angle, so it belongs once in a tick.
    const Vec2 point{sub.circle_x + sub.circle_r * std::cos(sub.circle_angle),
                     sub.circle_y + sub.circle_r * std::sin(sub.circle_angle)};
    sub.circle_angle += sub.circle_angle_speed;
    return point;
}

/// The first idle arm in that order gets a launch chosen at random from its own list.
template <std::size_t Count>
void launch_first_idle(obj_boss2_sub& sub, const std::array<int, Count>& order,
                       const std::function<Launch(int)>& launch_for) {
    for (const int index : order) {
        auto* socket = sub.arm_at(index);
        // Missing and busy arms are skipped, and launch_for is asked just for the arm that is
        // picked, so no random choice is drawn when all are busy.
        if (!socket || !socket->idle()) continue;
        launch_for(index)(*socket);
        return;
    }
}

void barrage_launches(obj_boss2_sub& sub) {
    platform::Random& random = sub.random();
    const auto outer = [&](int index) { return index == top || index == bottom; };
    // The gaps 56 and 83 share no multiple within the barrage except 0, where this branch wins. It
    // tries the top arm first and the other branch the bottom one, which spreads the launches over
    // the wall.
    if (sub.circletimer % barrage_arm_gap == 0) {
        launch_first_idle(sub, std::array{top, lower, upper, bottom}, [&](int index) -> Launch {
            if (!outer(index)) return process_boss2_shootarm_fifth_grenade;
            return random.pick(
                {process_boss2_shootarm_fifth_grenade, process_boss2_shootarm_fourth_grenade});
        });
    } else if (sub.circletimer % barrage_other_arm_gap == 0) {
        launch_first_idle(sub, std::array{bottom, upper, lower, top}, [&](int index) -> Launch {
            if (outer(index)) {
                return random.pick(
                    {process_boss2_shootarm_fifth_grenade, process_boss2_shootarm_fourth_grenade});
            }
            return random.pick({process_boss2_shootarm_fifth_grenade,
                                process_boss2_shootarm_fourth_grenade,
                                process_boss2_shootarm_third_grenade});
        });
    }
}

void arrive_at_rest(obj_boss2_sub& sub) {
    // These launches play out if the barrage follows. The shield set-up below turns all arms back
    // at once, so the orders must come before it.
    give(sub, {upper, process_boss2_shootarm_half_grenade});
    give(sub, {lower, process_boss2_shootarm_half_grenade});
    sub.circle_y = sub.circle_ystart;
    sub.circle_angle = 0;
    // Arrival is accepted within 4 pixels, so the submarine is set exactly on the rest point; the
    // barrage later compares positions for equality.
    sub.move_to(sub.rest());
    sub.spd = 0;
    if (sub.hp < shield_below_hp) {
        process_boss2_begin_create_arm_shield(sub);
    } else {
        process_boss2_begin_sub_barrage1(sub);
    }
}

void return_to_rest(obj_boss2_sub& sub) {
    const double gap = distance(sub.position(), sub.rest());
    // Beyond 16 pixels it gathers speed toward 5; inside, it brakes six times as hard toward 1, to
    // come in slowly.
    sub.spd = gap > returning_near ? approach(sub.spd, 5, 0.025) : approach(sub.spd, 1, 0.15);
    head_for(sub, sub.rest());
    go(sub, pattern_share);
    if (distance(sub.position(), sub.rest()) <= arrived) arrive_at_rest(sub);
}

void start_next_circle(obj_boss2_sub& sub) {
    ++sub.circle_index;
    const Vec2 centre = circles[sub.circle_index].centre;
    sub.circle_x = centre.x;
    sub.circle_y = centre.y;
    // Flipping the sign makes it trace neighbouring circles in opposite directions. The caller has
    // already checked that a next circle exists.
    sub.circle_angle_speed = -sub.circle_angle_speed;
    sub.circle_angle = 0;
    // It coasts on along its heading, which is the way it last moved.
    sub.state = state_boss2_drift;
}

obj_boss2_rocket& fire_missile(obj_boss2_sub& sub, const obj_boss2_arm_socket& socket) {
    return sub.game().create<obj_boss2_rocket>(socket.position() - Vec2{volley_from_socket, 0});
}

void fire_mine(obj_boss2_sub& sub, const obj_boss2_arm_socket& socket) {
    sub.game().create<obj_boss2_mine>(socket.position() - Vec2{volley_from_socket, 0});
}

/// The next node of an inner arm's half of the bracket: a row out of the wall, then a column
/// toward the middle. `way` is 1 for the upper arm's, which goes down, and -1 for the lower one's.
void place_node(obj_boss2_arm_socket& socket, int way, bool rings) {
    // armlength counts nodes here, not links, so it must be 0 when the shield starts, or the first
    // nodes would be left out.
    const int placed = static_cast<int>(socket.armlength);
    const bool in_row = placed < nodes_in_row;
    // Nodes 0 to 4 stand 6, 18, 30, 42 and 54 pixels left of the socket. Nodes 5 to 7 stand 66
    // pixels left and 1, 14 and 27 pixels toward the middle.
    const Vec2 at =
        in_row ? Vec2{socket.x - node_start - node_gap * placed, socket.y}
               : Vec2{socket.x - column_x,
                      socket.y + way * (node_gap * (placed - nodes_in_row) + (placed - 4))};
    auto& node = socket.game().create<obj_boss2_seg_wall>(at);
    node.iindex = in_row ? obj_boss2_seg_wall::in_row : obj_boss2_seg_wall::in_column;
    // The fuses grow along the bracket, from 60 for the first node to 88 for the eighth, so they
    // run out in the order of placing.
    node.tick_timer_to_pass = node_fuse + node_fuse_step * placed;
    node.endsound_to_pass = rings;
    socket.armlength = placed + 1;
}

}  // namespace

// ---- Set-ups ----

void process_boss2_begin_sub_barrage1(obj_boss2_sub& sub) {
    sub.circle_x = sub.placed.x - barrage_left_of_mount;
    sub.circle_y = barrage_y;
    sub.circle_r = barrage_radius;
    sub.circle_angle = barrage_start_angle;
    sub.circle_angle_speed = platform::radians(turn_speed_degrees);
    sub.shoot_repeat = sub.shoot_repeat_max = barrage_cannon_gap;
    sub.circletimer = barrage_ticks;
    sub.state = sub.init_state = sub.pause_state = state_boss2_sub_barrage1;
}

void process_boss2_begin_circle_barrage(obj_boss2_sub& sub) {
    sub.circle_index = 0;
    sub.circle_x = circles[0].centre.x;
    sub.circle_y = circles[0].centre.y;
    // The barrage shrank the radius to 11.2, so the full one has to be set again.
    sub.circle_r = sub.circle_rstart;
    sub.circle_angle = 0;
    sub.circle_angle_speed = platform::radians(turn_speed_degrees);
    sub.shoot_repeat = first_cannon_wait;
    sub.shoot_repeat_max = circle_cannon_gap;
    // Here state alone is written; init_state and pause_state keep their values, whereas the other
    // three set-ups write all three.
    sub.state = state_boss2_sub_approach_circle;
}

void process_boss2_begin_create_arm_shield(obj_boss2_sub& sub) {
    sub.shoot_repeat = shield_first_step;
    sub.shoot_repeat_max = shield_step_gap;
    sub.state = sub.init_state = sub.pause_state = state_boss2_pre_arm_shield_retract;
    // Nodes and links share armlength, so the arms must come in before a node is placed.
    process_boss2_retract_all_arms(sub);
}

void process_boss2_begin_shield_barrage(obj_boss2_sub& sub) {
    sub.shoot_repeat = shield_wait;
    sub.state = sub.init_state = sub.pause_state = state_boss2_shield_barrage;
}

// ---- States ----

void state_boss2_sub_barrage1(obj_boss2_sub& sub) {
    // The point swings about 3.7 pixels sideways and 11.2 up and down. The middle itself, updated
    // below for the next tick, bobs 12 pixels around y 84.
    const Vec2 point{sub.circle_x - sub.circle_r * std::cos(sub.circle_angle) / barrage_narrowing,
                     sub.circle_y + sub.circle_r * std::sin(sub.circle_angle)};
    sub.circle_angle += sub.circle_angle_speed;
    sub.circle_y = barrage_y + barrage_bob * std::sin(sub.circle_angle);

    if (sub.circletimer > 0) {
        chase(sub, point);
        barrage_launches(sub);
    } else if (sub.position() != sub.rest()) {
        sub.spd += (1 - sub.spd) * homing_pull;
        head_for(sub, sub.rest());
        const Vec2 share = along(sub.dir);
        // The axes are brought in one by one with approach, not with go, because the branch ends
        // on exact equality with the rest point and a free step could pass it.
        sub.x = approach(sub.x, sub.xbegin, std::abs(share.x) * sub.spd);
        sub.y = approach(sub.y, sub.ybegin, std::abs(share.y) * sub.spd);
    } else {
        process_boss2_begin_circle_barrage(sub);
        sub.iindex = 1;
    }
    process_boss2_update_body_segments(sub);
}

void state_boss2_sub_approach_circle(obj_boss2_sub& sub) {
    const Vec2 point{sub.circle_x + sub.circle_r, sub.circle_y};
    const bool far = distance(sub.position(), point) > near_circle;
    // At the top speed of 4 a tick covers 2.8 pixels, less than the arrival distance of 4, so the
    // submarine does not jump over its goal.
    sub.spd = far ? approach(sub.spd, 4, 0.043) : approach(sub.spd, 1.5, 0.067);
    head_for(sub, point);
    go(sub, approach_share);
    if (distance(sub.position(), point) <= arrived) {
        sub.circletimer = trace_ticks;
        // The drift time is set ahead here, for the coast after this circle.
        sub.drifttimer = drift_ticks;
        sub.state = state_boss2_sub_trace_circle;
    }
    process_boss2_update_body_segments(sub);
}

void state_boss2_sub_trace_circle(obj_boss2_sub& sub) {
    const Vec2 point = point_on_circle(sub);
    if (sub.circletimer > 0) {
        chase(sub, point);
        const Circle& circle = circles[sub.circle_index];
        // chase lowers the timer by one each tick, so the equality holds once per circle: on the
        // 40th tick here, and on the 160th for the last order.
        if (sub.circletimer == first_orders_at) {
            for (const Order order : circle.at_first) give(sub, order);
        } else if (sub.circletimer == second_orders_at) {
            give(sub, circle.at_second);
        }
    } else {
        sub.iindex = 0;
        if (sub.circle_index + 1 < static_cast<int>(circles.size())) {
            start_next_circle(sub);
        } else {
            sub.circle_x = sub.circle_xstart;
            // After the last circle the state stays the same and this runs every tick, until
            // arrive_at_rest picks the next pattern.
            return_to_rest(sub);
        }
    }
    process_boss2_update_body_segments(sub);
}

void state_boss2_drift(obj_boss2_sub& sub) {
    if (sub.drifttimer > 0) {
        --sub.drifttimer;
        // Over 35 ticks the speed falls to almost nothing; from 2.2 the submarine coasts about
        // 10.7 pixels in all.
        sub.spd *= drift_kept;
        go(sub, 1);
    } else {
        sub.state = state_boss2_sub_approach_circle;
        sub.iindex = 1;
    }
    process_boss2_update_body_segments(sub);
}

void state_boss2_pre_arm_shield_retract(obj_boss2_sub& sub) {
    const auto* upper_arm = sub.arm_at(upper);
    const auto* lower_arm = sub.arm_at(lower);
    // A lost arm counts as in, so the shield cannot wait for it forever. The outer arms carry no
    // nodes and are not waited for.
    const bool in =
        (!upper_arm || upper_arm->armlength <= 0) && (!lower_arm || lower_arm->armlength <= 0);
    if (!in) return;
    sub.state = state_boss2_create_arm_shield;
    process_boss2_shoot_4_homing_missiles(sub);
}

void state_boss2_create_arm_shield(obj_boss2_sub& sub) {
    if (sub.shoot_repeat > 0) {
        --sub.shoot_repeat;
        return;
    }
    // A count of 8 means a node step every ninth tick, after a first wait of 16.
    sub.shoot_repeat = sub.shoot_repeat_max;
    shake_screen(sub.game(), node_shake);

    bool placed_any = false;
    for (const auto& [index, way] : {std::pair{upper, 1}, std::pair{lower, -1}}) {
        auto* socket = sub.arm_at(index);
        // The two arms build side by side, eight nodes apiece. If one is gone, the other builds
        // its half alone.
        if (!socket || socket->armlength >= nodes_per_arm) continue;
        place_node(*socket, way, index == lower);
        placed_any = true;
    }
    auto* lower_arm = sub.arm_at(lower);
    if (lower_arm) sub.game().play_sound(snd_boss2_ShieldNodeCreate, 5);
    // The closing part below is reached on the first step that finds nothing left to place,
    // normally the ninth.
    if (placed_any) return;

    if (lower_arm) {
        // The offset of -40 carries on the lower column, whose last nodes stand at -14 and -27.
        // The fuse of 92 likewise follows the eighth node's 88.
        auto& node = sub.game().create<obj_boss2_seg_wall>(lower_arm->position() + closing_node);
        node.iindex = obj_boss2_seg_wall::in_column;
        node.endsound_to_pass = node.soundflag_to_pass = true;
        node.tick_timer_to_pass = closing_fuse;
    }
    process_boss2_begin_shield_barrage(sub);
}

void state_boss2_shield_barrage(obj_boss2_sub& sub) {
    // The same counter later runs on below 0 to time what follows, so this test has to let 0 and
    // negative values through.
    if (sub.shoot_repeat > 0) {
        --sub.shoot_repeat;
        return;
    }
    Game& game = sub.game();
    // The first pass turns the nodes into grenades and the count stays at 0. With no node
    // standing, as when both inner arms are gone, the code goes straight on.
    if (game.exists<obj_boss2_seg_wall>()) {
        for (auto& node : game.all<obj_boss2_seg_wall>()) {
            auto& grenade = game.create<obj_boss2_seg_grenade>(node.position());
            grenade.tick_timer = node.tick_timer_to_pass;
            grenade.soundflag = node.soundflag_to_pass;
            grenade.endsound = node.endsound_to_pass;
            // The source lies to the right at y 96, so nodes above that height head up and left
            // and those below head down and left, as a fan.
            grenade.dir = direction(shield_fan_source, node.position());
            grenade.iindex = node.iindex;
            node.remove();
        }
        game.play_sound(snd_boss2_ShieldNodeDestroy, 5);
        return;
    }
    // The pause after the shield starts when the last grenade is gone, however long that takes.
    if (game.exists<obj_boss2_seg_grenade>()) return;

    --sub.shoot_repeat;
    // Equality makes the mines come once, 30 ticks into the pause; the circles begin on its 61st
    // tick.
    if (sub.shoot_repeat == mines_at) process_boss2_shoot_2_mines_inner(sub);
    if (sub.shoot_repeat < circles_after) process_boss2_begin_circle_barrage(sub);
}

// ---- Actions ----

void process_boss2_shoot_4_homing_missiles(obj_boss2_sub& sub) {
    for (const int index : {top, bottom}) {
        // The outer missiles get their speed through spd, the inner ones through a leftward hspd.
        if (const auto* socket = sub.arm_at(index)) fire_missile(sub, *socket).spd = missile_speed;
    }
    for (const int index : {upper, lower}) {
        const auto* socket = sub.arm_at(index);
        if (!socket) continue;
        if (badly_hurt_now(sub)) {
            fire_mine(sub, *socket);
        } else {
            fire_missile(sub, *socket).hspd = -missile_speed;
        }
    }
    shake_screen(sub.game(), volley_shake);
}

void process_boss2_shoot_2_mines_inner(obj_boss2_sub& sub) {
    for (const int index : {upper, lower}) {
        if (const auto* socket = sub.arm_at(index)) fire_mine(sub, *socket);
    }
    shake_screen(sub.game(), volley_shake);
}

void process_boss2_retract_all_arms(obj_boss2_sub& sub) {
    for (auto& socket : sub.arm) {
        // This overrides whatever an arm was doing, including a launch ordered in the same tick.
        // An arm still moving outward slows down before it comes back.
        if (socket) socket->state = state_boss2_arm_retract;
    }
}
