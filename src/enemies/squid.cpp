// Swims in strokes, each along whichever of eight directions is nearest to the player.

#include "sounds/enemies/squid.h"

#include "core/effects.h"
#include "enemies/water_enemy.h"
#include "player/player.h"
#include "sounds/common.h"
#include "sprites/enemies/squid.h"
#include "world/breakable/glass_tube.h"
#include "world/movement.h"

namespace {

constexpr double swim_power = 1.8;
constexpr double decel = 0.018;
constexpr double floor_rebound = 0.8;
constexpr double arm_speed = 0.2;
constexpr int gliding_frame = 6;
constexpr double resting_speed = 0.05;
constexpr double bubbling_speed = 0.5;
constexpr int ticks_per_bubble = 7;

// A mark rather than a wait. `stroke` compares against it to tell the opening stroke from those
// that `take_aim` has prepared.
constexpr int before_first_stroke = -1;
constexpr int between_strokes = 120;
constexpr int stroke_after_air = 60;

constexpr double up = 90;
constexpr double top_vspd = 8;
constexpr double plunge_share = 0.6;
constexpr Flop flop{snd_squidflop};

constexpr Vec2 place_in_tube{8, 32};

struct obj_squid : obj_water_enemy {
    int swim_timer = before_first_stroke;
    int bubble_ticker = 0;
    double move_dir = 0;  ///< Of the next stroke, or the present one.

    Ref<obj_lab_tube> tube_container;
    TubeBob bob;

    void create() override;
    void room_start() override;

    double speed() const { return std::hypot(hspd, vspd); }
    void head_along_speed() { move_dir = direction({}, {hspd, vspd}); }
};

void squid_state_idle(obj_squid& squid);

// Wraps the angle into one turn, then cuts it down to a multiple: 100 by 45 gives 90, and -45
// becomes 315. The tolerance keeps a heading that arithmetic left a hair under 90 from falling to
// 45.
int round_down(double degrees, int multiple) {
    return static_cast<int>(wrap(degrees + platform::tolerance, 0, 360)) / multiple * multiple;
}

/// Pixels only turn well by right angles, so the diagonals have pictures of their own.
void point(obj_squid& squid, double heading) {
    // The diagonal picture already holds the odd 45 degrees, so only the right angle below it goes
    // into the rotation. A heading of 135 shows the diagonal picture turned by 90. The stun sprite
    // is swapped too, so that a hit does not change the pose.
    const int draw_dir = round_down(heading, 45);
    const bool straight = draw_dir % 90 == 0;
    squid.sprite = straight ? spr_squid_swim : spr_squid_swim_diag;
    squid.stun_sprite = straight ? spr_squid_stun : spr_squid_stun_diag;
    squid.rotation = round_down(draw_dir, 90);
}

// ---- Out of the water ----

/// It noses over as it falls.
double heading_in_air(double vspd) {
    // Negative speeds rise. The nose goes from up through 45 and level to 315 and then straight
    // down, passing the three middle poses while the speed is within half a pixel a tick of zero.
    if (vspd <= -0.5) return up;
    if (vspd < -0.25) return 45;
    if (vspd < 0.25) return 0;
    return vspd <= 0.5 ? 315 : 270;
}

void squid_state_outofwater(obj_squid& squid) {
    if (squid.on_ground()) {
        flop_about(squid, flop);
    } else {
        // In the air the picture follows the vertical speed alone. `move_dir` is updated only on a
        // rebound, and shows again once the squid is back in the swimming state.
        if (tumble(squid, top_vspd)) squid.head_along_speed();
        point(squid, heading_in_air(squid.vspd));
    }
    if (splash_back_in(squid)) {
        // Water takes part of the fall: entering at 5 leaves 3. The next stroke then comes after
        // 60 ticks instead of the usual 120.
        squid.vspd *= plunge_share;
        squid.swim_timer = stroke_after_air;
        squid.state = squid_state_idle;
    }
}

// ---- Swimming ----

void stroke(obj_squid& squid) {
    const Vec2 push = along(squid.move_dir, swim_power);
    squid.hspd = push.x;
    squid.vspd = push.y;
    squid.iindex = gliding_frame;
    squid.state = squid_state_idle;
    // The opening stroke has no `take_aim` before it, so the wait is set here, and the stroke is
    // silent. Later strokes arrive with the timer already set.
    if (squid.swim_timer == before_first_stroke) {
        squid.swim_timer = between_strokes;
    } else {
        process_play_swim_sound(squid.game());
    }
}

void squid_state_start_swim(obj_squid& squid) {
    point(squid, squid.move_dir);
    // The push waits until the arms reach the gliding frame. The swim timer stands still
    // meanwhile, because only the idle state counts it down.
    if (squid.iindex < gliding_frame) {
        squid.play(squid.sprite, arm_speed);
    } else {
        stroke(squid);
    }
}

void take_aim(obj_squid& squid) {
    // Rounds to the nearest eighth of a turn, so 130 gives 135 where `round_down` would give 90.
    // With no player about, the squid strokes along its last heading.
    if (const auto* player = squid.game().first<obj_player>()) {
        squid.move_dir = mround(direction(squid.position(), player->position()), 45);
    }
    squid.swim_timer = between_strokes;
    squid.state = squid_state_start_swim;
    process_play_swim_sound(squid.game());
}

void trail_bubbles(obj_squid& squid) {
    // Slowing down resets the count, so each fast stretch leaves its first bubble on its seventh
    // tick. Bubbles appear where the squid was, which puts them behind it.
    if (squid.speed() <= bubbling_speed) {
        squid.bubble_ticker = 0;
    } else if (++squid.bubble_ticker % ticks_per_bubble == 0) {
        squid.game().create<obj_water_bubble_catbreath>(squid.previous_position());
    }
}

void glide(obj_squid& squid) {
    // Each axis loses speed on its own. A straight stroke of 1.8 at 0.018 a tick is spent after
    // 100 ticks, inside the 120 between strokes, so the squid normally comes to rest before it
    // aims again.
    squid.hspd = approach(squid.hspd, 0, decel);
    squid.vspd = approach(squid.vspd, 0, decel);
    trail_bubbles(squid);

    if (move_or_bounce_x(squid, squid.hspd)) squid.head_along_speed();
    // On contact the speed is turned round and cut to 0.8 of itself, and `y` gets no further step
    // this tick. The heading follows, so the picture faces along the rebound.
    if (close_in_y(squid, squid.vspd)) {
        squid.vspd *= -floor_rebound;
        squid.head_along_speed();
    } else {
        squid.y += squid.vspd;
    }
}

void squid_state_idle(obj_squid& squid) {
    // Away from the view everything stops: the timer, the glide and the water test below.
    if (!squid.in_view(awake_margin)) return;
    if (count_down(squid.swim_timer)) take_aim(squid);
    glide(squid);
    // At rest its arms relax to the first frame, and stay so.
    if (squid.speed() < resting_speed && squid.iindex >= 1) squid.animate_actor();
    point(squid, squid.move_dir);

    // Tested last, so leaving the water overrides the state that `take_aim` may have set this same
    // tick. Doubling the speed makes a leap of it: leaving at -1.5, it rises at -3.
    if (!squid.touches_water()) {
        squid.state = squid_state_outofwater;
        squid.vspd *= 2;
        squid.game().play_sound(Splash, 5);
    }
}

// ---- In a lab tube ----

void squid_state_tubefloat(obj_squid& squid) {
    // A tube that no longer exists counts as broken. The squid then swims or falls according to
    // whether there is water around it.
    if (squid.tube_container && !squid.tube_container->broken()) {
        squid.bob.tick(squid);
    } else if (squid.touches_water()) {
        squid.state = squid_state_idle;
    } else {
        squid.state = squid_state_outofwater;
    }
}

void float_in(obj_squid& squid, obj_lab_tube& tube) {
    squid.tube_container = tube;
    squid.start_in(squid_state_tubefloat);
    squid.rotation = squid.move_dir = up;
    squid.show(spr_squid_tubefloat, 0.1);
    squid.move_to(tube.position() + place_in_tube);
    // Must follow `move_to`: the bob is centred on the height the squid has inside the tube.
    squid.bob.float_y = squid.y;
}

void obj_squid::create() {
    obj_enemy::create();
    start_in(squid_state_start_swim);
    hp = 3;
    stun_sprite = spr_squid_stun;
    gibs_sprite = spr_squid_gibs;
    hitsound = snd_squid_hit;
}

void obj_squid::room_start() {
    // The tube is tested first, whether or not the squid touches water. In open water the placed
    // rotation gives the direction of the first stroke, cut down to a right angle.
    if (auto* tube = touching<obj_lab_tube>()) {
        float_in(*this, *tube);
    } else if (touches_water()) {
        move_dir = round_down(rotation, 90);
    } else {
        // Only `init_state` changes, and it takes effect when the room control copies it into
        // `state`. When a drain runs this again, a squid already swimming leaves the water by the
        // test in its idle state.
        init_state = squid_state_outofwater;
        frame_speed = gasping_speed;
        move_dir = up;
    }
}

}  // namespace

void add_squid(Catalogue& catalogue) {
    catalogue.object<obj_squid, obj_water_enemy>("obj_squid");
}
