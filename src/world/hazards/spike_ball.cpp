/*
 * Swings a spiked ball on a chain like a pendulum, hurting on touch. The state is an angle and its
 * speed; tick() works out the ball's place afresh from the anchor each time, and draw() lays the
 * chain along the same line. Maps choose length and angle through the methods registered at the
 * end.
 */
#include "sprites/world/hazards.h"
#include "world/hazards/hazard.h"
#include "world/wall.h"

namespace {

constexpr double straight_down = 270;
constexpr double pull = 0.2;  // Degrees a tick, each tick, with the chain level.
constexpr double rebound = 0.75;
constexpr int link_length = 5;
/// The chain is fastened this far above the centre of its cell.
constexpr int anchor_lift = 4;

/// Swings on a chain for ever.
struct obj_spikeball : Hazard {
    Vec2 anchor_point;
    int length = 32;
    /// From the anchor to the ball. It starts level, on the right.
    double grapple_direction = straight_down + 90;
    double ang_vel = 0;

    void create() override;
    void room_start() override;
    void tick() override;
    void draw() override;
};

void obj_spikeball::create() {
    Hazard::create();
    anchor_point = position();
}

void obj_spikeball::room_start() {
    // The anchor goes up by as much as the chain grows, so the ball's lowest point stays where it
    // was. This must come after set_length(), which overwrites length.
    anchor_point.y -= anchor_lift;
    length += anchor_lift;
}

void obj_spikeball::tick() {
    // At 360 degrees the cosine is 1 and the speed falls by 0.2, which turns the ball down towards
    // 270, where the pull is 0. The speed changes before the angle; the other way round, the swing
    // would grow.
    ang_vel -= pull * std::cos(radians(grapple_direction));
    grapple_direction += ang_vel;
    const Vec2 target = anchor_point + along(grapple_direction, length);
    // A speed of 4 comes back as -3.
    if (touching_at<obj_wall>(target)) ang_vel *= -rebound;
    move_to(target);
}

void obj_spikeball::draw() {
    // A length of 36 gives seven links, 0 to 30 pixels from the anchor.
    for (int link = 0; link < length / link_length; ++link) {
        graphics().sprite(spr_spikeball_chain, 0,
                          anchor_point + along(grapple_direction, link * link_length),
                          {.rotation = grapple_direction});
    }
    draw_self_actor();
}

template <int length>
void set_length(obj_spikeball& ball) {
    ball.length = length;
}

// Counted from hanging towards the right: 75 gives 345 degrees, just below level. As a template
// argument, the value needs no parameter when a map calls the method.
template <int degrees_from_hanging>
void set_angle(obj_spikeball& ball) {
    ball.grapple_direction = straight_down + degrees_from_hanging;
}

}  // namespace

void add_spike_ball(Catalogue& catalogue) {
    catalogue.object<obj_spikeball, obj_enemy>("obj_spikeball");

    catalogue.method("make_spikeball_length_48", set_length<48>);
    catalogue.method("make_spikeball_length_64", set_length<64>);
    catalogue.method("make_spikeball_length_80", set_length<80>);
    catalogue.method("make_spikeball_length_96", set_length<96>);
    catalogue.method("make_spikeball_length_112", set_length<112>);
    catalogue.method("make_spikeball_length_128", set_length<128>);
    catalogue.method("make_spikeball_angle_75", set_angle<75>);
    catalogue.method("make_spikeball_angle_60", set_angle<60>);
    catalogue.method("make_spikeball_angle_45", set_angle<45>);
    catalogue.method("make_spikeball_angle_30", set_angle<30>);
    catalogue.method("make_spikeball_angle_15", set_angle<15>);
}
