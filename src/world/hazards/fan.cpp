/*
 * Box fans that push the player along the way they face and puff out steam. One template holds the
 * behaviour, and its base class makes the fan solid or not. A fan blows only while both blow and
 * default_state are true; otherwise it just turns, and set_running() keeps its turning speed in
 * step with its state. Each blowing tick keeps the shared sound looping, adds to the player's
 * speed through push() and counts towards the next cloud in puff().
 */
#include "world/hazards/fan.h"

#include <algorithm>

#include "core/effects.h"
#include "core/sustained_sounds.h"
#include "player/services.h"
#include "sounds/world/hazards.h"
#include "sprites/world/hazards.h"
#include "world/wall.h"

namespace {

constexpr double running_speed = 1;
constexpr double idling_speed = 0.2;
constexpr double reach = 64;
constexpr double upward_reach = 88;
constexpr double fading_stretch = 32;  // The end of the reach, over which the push dies away.
constexpr double fastest_downdraught = 8;
constexpr int blowtimer_max = 20;
constexpr int early_puff_spacing = 5;
constexpr double steam_speed = 2;

/// Nothing unless the player is ahead of the fan and in line with it.
std::optional<double> push_strength(const ACTOR& fan, const obj_player& player, Vec2 heading) {
    // The offset is projected on the heading, and the fan is then tested as if moved that far
    // ahead: an overlap there means that the player is in line with it.
    const Vec2 offset = player.position() - fan.position();
    const double ahead = offset.x * heading.x + offset.y * heading.y;
    if (ahead <= 0 || !fan.overlaps(player, heading.x * ahead, heading.y * ahead)) return {};
    // Full strength up to 32 pixels ahead, 0.75 at 40 and 0 from 64 on. Upwards the full push
    // lasts to 56 pixels.
    return clamp(((heading.y < 0 ? upward_reach : reach) - ahead) / fading_stretch, 0, 1);
}

void push(const ACTOR& fan, obj_player& player) {
    // Only fans turned by a multiple of 90 degrees push.
    if (!same(wrap(fan.rotation, 0, 90), 0)) return;
    const Vec2 heading = along(fan.rotation);
    const std::optional<double> strength = push_strength(fan, player, heading);
    if (!strength) return;

    player.hspd += heading.x * *strength;
    player.vspd += heading.y * *strength;
    // Sideways speed has no cap here. Down is positive y, so a downward fan holds the player to 8
    // and an upward one to the speed of a jump.
    if (heading.y > 0) {
        player.vspd = std::min(player.vspd, fastest_downdraught);
    } else if (heading.y < 0) {
        player.vspd = std::max(player.vspd, -obj_player::jumpspeed);
        player_end_falling_spin(player);
    }
}

void puff(const ACTOR& fan, int& blowtimer) {
    const bool overdue = blowtimer == 0;
    // A cloud is certain at 0 and has a one in four chance at 20, 15, 10 and 5. After an overdue
    // cloud the timer is left at 20, so the next tick has such a chance again.
    if (overdue || (blowtimer % early_puff_spacing == 0 && fan.random().one_in(4))) {
        blowtimer = blowtimer_max;
        const Vec2 speed = along(fan.rotation, steam_speed);
        auto& cloud = fan.spawn<obj_steam_cloud>();
        cloud.hspd = speed.x;
        cloud.vspd = speed.y;
    }
    if (!overdue) --blowtimer;
}

/// Blows the way it is turned. `Body` decides whether it is solid.
template <class Body>
struct BoxFan : Body {
    bool default_state = false;  ///< Running.
    bool blow = false;           ///< Off: it only turns.
    int blowtimer = blowtimer_max;

    void create() override {
        Body::create();
        set_running(false);
    }
    void room_start() override { this->rotation = wrap(this->rotation, 0, 360); }
    void on_remove() override { this->game().audio.stop(snd_ventwhoosh); }

    void tick() override {
        // The base depends on the template parameter, so its members have to be reached through
        // this.
        this->animate_actor();
        if (!blow || !default_state) return;
        Game& game = this->game();
        loop_unless_playing(game, snd_ventwhoosh, 100);
        if (auto* player = game.first<obj_player>()) push(*this, *player);
        puff(*this, blowtimer);
    }

    void set_running(bool running) {
        default_state = running;
        this->frame_speed = running ? running_speed : idling_speed;
    }
};

struct obj_wall12 : BoxFan<obj_wall> {};
struct obj_wall12_nocollider : BoxFan<ACTOR> {};

void set_boxfan_no_wall(obj_wall12& fan) {
    auto& copy = fan.spawn<obj_wall12_nocollider>();
    // create() has left the copy standing still, so the state is copied after the spawn. The
    // blowtimer is not carried over and starts anew.
    copy.rotation = fan.rotation;
    copy.depth = fan.depth;
    copy.blow = fan.blow;
    copy.set_running(fan.default_state);
    fan.remove();
}

}  // namespace

void flip_fans(Game& game) {
    // Fans with blow off are flipped too, which changes only how fast they turn.
    for (auto& fan : game.all<obj_wall12>()) fan.set_running(!fan.default_state);
    for (auto& fan : game.all<obj_wall12_nocollider>()) fan.set_running(!fan.default_state);
}

void add_fan(Catalogue& catalogue) {
    catalogue.object<obj_wall12, obj_wall>("obj_wall12");
    catalogue.object<obj_wall12_nocollider, ACTOR>("obj_wall12_nocollider");

    // These two take the solid fan, so a map has to call them before set_boxfan_no_wall, which
    // removes it and carries their settings over.
    catalogue.method<obj_wall12>("set_boxfan_blow_true", [](obj_wall12& fan) { fan.blow = true; });
    catalogue.method<obj_wall12>("set_boxfan_default_on",
                                 [](obj_wall12& fan) { fan.set_running(true); });
    catalogue.method("set_boxfan_no_wall", set_boxfan_no_wall);
}
