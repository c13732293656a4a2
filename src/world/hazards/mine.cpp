/*
 * Mines that wait for the player, then count down and burst. Until armed is set, lie_in_wait()
 * bobs the mine and measures the distance; from then on run_countdown() takes over for good, with
 * no way back. The airborne kind shares all of this and differs through afloat, which turns off
 * the bob, the need for water and the bubbles of the burst.
 */
#include <numbers>

#include "core/effects.h"
#include "core/screen_effects.h"
#include "enemies/services.h"
#include "player/services.h"
#include "sounds/common.h"
#include "sprites/world/hazards.h"

namespace {

using std::numbers::pi;

constexpr double mine_hp = 5;
constexpr int stun_ticks = 2;
constexpr int countdown_ticks = 180;
constexpr int beep_share = 10;  // The gap between beeps is about this share of what is left.
constexpr double trigger_distance = 64;
constexpr double bob_height = 4;
constexpr double bob_speed = pi / 30;
constexpr double drift_drag = 0.01;
constexpr double lamp_lit = 1.98;
constexpr double lamp_fading = 0.4;
constexpr double ring_radius = 12;
constexpr int burst_bubbles = 4;
constexpr int bubble_scatter = 4;

/// Bobs in water. Once the player has come near, it beeps ever faster and bursts into spikes.
struct obj_mine : obj_enemy {
    bool afloat = true;
    bool armed = false;
    int drift_delay = 20;  ///< Ticks before it starts to look out for the player.
    int tick_timer = countdown_ticks;
    int tick_timer_mod_value = countdown_ticks / beep_share + 1;
    double angle = 0;  ///< Of its bob, in radians.
    double vspd = 0;

    void create() override;
    void room_start() override;
    void tick() override;
};

/// Hangs still, wet or dry.
struct obj_mine_air : obj_mine {
    void create() override {
        obj_mine::create();
        afloat = false;
    }
};

void float_to(obj_mine& mine, double y) {
    // A blocked move is dropped whole, so the mine never enters a wall.
    if (!mine.blocked(0, y - mine.y)) mine.y = y;
}

void release_bubble(const obj_mine& mine) {
    auto& random = mine.random();
    auto& bubble = mine.spawn<obj_water_bubble_catbreath>();
    bubble.move_by(scatter(random, bubble_scatter));
    bubble.hspd = random.real(-1, 1);
    bubble.vspd = random.real(0, 1.5);
}

void lie_in_wait(obj_mine& mine) {
    const double old_y = mine.y;
    if (mine.afloat) {
        // Set from the start position rather than added up, so the bob cannot wander. One bob
        // takes 60 ticks.
        float_to(mine, mine.start_position().y + bob_height * std::sin(mine.angle));
        mine.angle += bob_speed;
    }
    if (!count_down(mine.drift_delay)) return;

    const auto* player = mine.game().first<obj_player>();
    if (!player || distance(player->position(), mine.position()) >= trigger_distance) return;
    mine.armed = true;
    // Hands the last tick's movement to the countdown, so the mine drifts on instead of stopping
    // dead. At most that is about 0.42 pixels, which the drag uses up within 42 ticks. A mine that
    // does not bob gets 0.
    mine.vspd = mine.y - old_y;
}

void burst(obj_mine& mine) {
    fire_spike_ring(mine, ring_radius);
    // The mine is still used after this call, to spawn the shake and the bubbles.
    mine.remove();
    mine.spawn<obj_shakesmall2>();
    if (!mine.afloat) return;
    for (int made = 0; made < burst_bubbles; ++made) release_bubble(mine);
}

void beep(obj_mine& mine) {
    mine.iindex = lamp_lit;
    release_bubble(mine);
    mine.game().play_sound(snd_boss2_TimerBeep, 5);
    // With 152 ticks left the divisor becomes 15 + 2 = 17, and the next multiple of 17 is 136, 16
    // ticks on. Adding 2 keeps the divisor above zero in the last ten ticks.
    mine.tick_timer_mod_value = mine.tick_timer / beep_share + 2;
}

void run_countdown(obj_mine& mine) {
    if (count_down(mine.tick_timer)) return burst(mine);
    mine.vspd = approach(mine.vspd, 0, drift_drag);
    float_to(mine, mine.y + mine.vspd);
    // The lamp falls from 1.98 to 0 in five ticks.
    mine.iindex = approach(mine.iindex, 0, lamp_fading);
    if (mine.tick_timer % mine.tick_timer_mod_value == 0) beep(mine);
}

void obj_mine::create() {
    obj_enemy::create();
    hp = mine_hp;
    stuntimer = stun_ticks;
    stun_state = enemy_state_stun_sprite_override;
    destroyontouch = true;
    makesound = false;
    // Mines created one after another bob a quarter turn apart.
    angle = game().count<obj_mine>() * pi / 2;
}

void obj_mine::room_start() {
    // A floating mine placed outside water is taken away here, so obj_mine_air must have cleared
    // afloat by now.
    if (afloat && !touches_water()) remove_quietly();
}

void obj_mine::tick() {
    if (armed) {
        run_countdown(*this);
    } else {
        lie_in_wait(*this);
    }
    // run_countdown() may have removed the mine during this tick.
    if (!removed() && stunned()) state(*this);
}

}  // namespace

void add_mine(Catalogue& catalogue) {
    catalogue.object<obj_mine, obj_enemy>("obj_mine");
    catalogue.object<obj_mine_air, obj_mine>("obj_mine_air");
}
