/*
 * Flies a hoist from wall to wall by a cycle of three states: flying leads to the drop once the
 * player is near in x, the drop leads back to flying, and after a wait flying leads to the
 * regeneration that restores the load. hasObject, dropped_obj and regen_timer carry this cycle
 * from one state to the next. Each state settles hspd first and then calls fly_across, which deals
 * with walls. A fan counts down, unfolds while it rises to its own height, and is replaced by a
 * bot that may be handed another load than the default bomb.
 */
#include "enemies/carrybot.h"

#include <utility>

#include "core/camera.h"
#include "enemies/bomb.h"
#include "enemies/frog.h"
#include "player/services.h"
#include "sounds/enemies/carrybot.h"
#include "sounds/enemies/machines.h"
#include "sprites/enemies/carrybot.h"
#include "world/movement.h"
#include "world/services.h"

namespace {

// ---- The carrybot ----

constexpr double rotor_speed = 0.2;
constexpr double empty_speed = 1.5;
constexpr double loaded_speed = 1;
constexpr double acceleration = 0.1;
constexpr double coasting = 0.01;
constexpr double wall_probe = 8;
constexpr double bob_speed = 0.3;
constexpr int bob_ticks = 90;
constexpr double headroom = 8;
constexpr double trigger_distance = 32;
constexpr Vec2 hook{0, 12};
constexpr Vec2 release_point{0, 8};
constexpr int regen_timer_max = 240;
constexpr int recheck_ticks = 10;
constexpr int reloaded_frame = 2;
constexpr double idling_pitch = 0.3;
constexpr double engine_gain = 0.6;

void carrybot_state_fly(obj_carrybot& bot);

// The first call only starts the sound; later ones tune it while a player exists. The pitch is
// |hspd| / 1.5 + 0.3, so standing still gives 0.3, a loaded cruise 0.97 and an empty one 1.3. The
// drop state does not call this, so the last pitch holds through it.
void run_engine(obj_carrybot& bot) {
    if (!bot.flying_audio.was_started()) {
        bot.flying_audio.start(bot.game(), snd_drone_fly, 10);
    } else if (bot.game().exists<obj_player>()) {
        bot.flying_audio.set_pitch(std::abs(bot.hspd) / empty_speed + idling_pitch);
        bot.flying_audio.fade_with_distance(bot, engine_gain);
    }
}

void stop_at_wall(obj_carrybot& bot) {
    if (bot.blocked(wall_probe * sign(bot.hspd), 0)) {
        close_in_x(bot, bot.hspd);
        bot.hspd = -bot.hspd;
        bot.turn();
    } else {
        bot.face(bot.hspd);
    }
    // Read after the reversal above, so it points away from the wall. With hspd at zero the facing
    // stands in, as a zero step could not slide the bot free.
    const int way_out = sign(bot.hspd) != 0 ? sign(bot.hspd) : bot.facing();
    slide_until(bot, Vec2(way_out, 0), [&] { return !bot.blocked(); });
    // fly_across still adds hspd after this call; zero keeps the position found here.
    bot.hspd = 0;
}

void fly_across(obj_carrybot& bot) {
    if (bot.blocked(bot.hspd, 0)) stop_at_wall(bot);
    bot.x += bot.hspd;
}

void bob(obj_carrybot& bot) {
    // The angle grows by 4 degrees a tick, so one bob lasts 90 ticks and peaks at 0.3 pixels a
    // tick.
    bot.vspd = bob_speed * std::sin(radians(360.0 / bob_ticks * bot.sin_timer++));
    const auto* camera = bot.game().first<obj_camera>();
    if (close_in_y(bot, bot.vspd)) {
        bot.vspd = 0;
    } else if (camera && bot.vspd < 0 && bot.y + bot.vspd < camera->y + headroom) {
        // Half a wave is skipped along with the flip, or the next tick would climb again. At timer
        // 60 the sine of 240 degrees gives -0.26, turned to 0.26; the timer goes on at 106, whose
        // angle of 64 degrees gives 0.27.
        bot.vspd = -bot.vspd;
        bot.sin_timer += bob_ticks / 2;
    }
    bot.y += bot.vspd;
}

void carrybot_state_drop(obj_carrybot& bot) {
    bot.play(spr_carrybot_drop, rotor_speed);
    bot.hspd = approach(bot.hspd, 0, coasting);
    fly_across(bot);
    if (bot.on_last_frame()) bot.state = carrybot_state_fly;
}

void carrybot_state_regen(obj_carrybot& bot) {
    bot.sprite = spr_carrybot_regen;
    if (bot.iindex > 1) bot.frame_speed = rotor_speed;
    bot.hspd = approach(bot.hspd, 0, acceleration);
    run_engine(bot);
    fly_across(bot);

    // The load counts as carried, and is drawn, from frame 2 on. The exchange lets the sound play
    // just once per reload.
    if (bot.iindex >= reloaded_frame && !std::exchange(bot.hasObject, true)) {
        bot.game().play_sound(snd_carrybot_regen, 100);
    }
    if (bot.iindex < bot.last_frame()) {
        bot.animate_actor();
    } else if (count_down(bot.regen_timer)) {
        // The last frame is held for the short count that wait_to_reload left in the timer.
        // Refilling it here sets the long wait that follows the next drop.
        bot.regen_timer = regen_timer_max;
        bot.state = carrybot_state_fly;
    }
}

// Only the horizontal distance counts, under 32 pixels; the player's height is not looked at.
void release_over_player(obj_carrybot& bot) {
    const auto* player = bot.game().first<obj_player>();
    if (!player || std::abs(player->x - bot.x) >= trigger_distance) return;

    bot.iindex = 0;
    bot.state = carrybot_state_drop;
    bot.game().play_sound(snd_carrybot_release, 100);
    Instance& load = bot.game().create(bot.holdingObject, bot.position() + release_point);
    load.x_scale = bot.facing();
    if (auto* frog = load.as<obj_frog>()) frog->state = frog_state_midair;
    bot.hasObject = false;
    bot.dropped_obj = load;
}

// The long count runs out first, then a look follows every 10 ticks. While dropped_obj still
// refers to the last load, no new one is wound out.
void wait_to_reload(obj_carrybot& bot) {
    if (!count_down(bot.regen_timer)) return;
    bot.regen_timer = recheck_ticks;
    if (bot.dropped_obj) return;
    bot.show(spr_carrybot_regen, rotor_speed / 2);
    bot.state = carrybot_state_regen;
}

void carrybot_state_fly(obj_carrybot& bot) {
    bot.play(spr_carrybot_holding, rotor_speed);
    const double flyspeed = bot.hasObject ? loaded_speed : empty_speed;
    bot.hspd = approach(bot.hspd, flyspeed * bot.facing(), acceleration);
    run_engine(bot);
    fly_across(bot);
    bob(bot);

    if (bot.hasObject) {
        release_over_player(bot);
    } else {
        wait_to_reload(bot);
    }
}

// ---- The fan ----

constexpr int shortest_wait = 60;
constexpr int wait_per_fan = 30;
constexpr int earliest_fan = 2;  // The others wait longer, the further from it in order.
constexpr int lift_off_frame = 3;
constexpr int rise_ticks = 25;

void become_carrybot(obj_carrybot_fan& fan) {
    fan.remove();
    auto& bot = fan.spawn<obj_carrybot>();
    bot.face(fan.x_scale);
    // This has to follow the bot's create(), which loads it with a bomb.
    if (fan.override_carryobj) bot.carry(*fan.override_carryobj);
}

void lift_off(obj_carrybot_fan& fan) {
    if (!std::exchange(fan.playedsound, true)) fan.game().play_sound(snd_carrybot_transform, 100);
    fan.y = approach(fan.y, fan.y_target, std::abs(fan.y_move_amt));
}

}  // namespace

void obj_carrybot::create() {
    obj_enemy::create();
    start_in(carrybot_state_fly);
    hp = 10;
    stun_sprite = spr_carrybot_stun;
    hitsound = snd_carrybot_hit;
    regen_timer = regen_timer_max;
    carry(kind<obj_carrybot_bomb>);
}

void obj_carrybot::carry(Kind load) {
    holdingObject = load;
    holdingSprite = game().types()[load].sprite;
}

void obj_carrybot::tick() {
    if (in_view(awake_margin)) obj_enemy::tick();
}

void obj_carrybot::draw() {
    if (hasObject) graphics().sprite(holdingSprite, 0, position() + hook, {x_scale});
    obj_enemy::draw();
}

void obj_carrybot::on_remove() {
    obj_enemy::on_remove();
    // A bot that goes while loaded leaves its load behind at the hook, unless c_destroy is set.
    if (hasObject && !c_destroy) game().create(holdingObject, position() + hook);
}

// Each fan of a room flies a cell higher than the one before, so that they never meet.
void obj_carrybot_fan::create() {
    obj_enemy::create();
    frame_speed = rotor_speed;
    const int nth = game().count<obj_carrybot_fan>();
    // With nth at 1, 2, 3 and 4 the waits are 90, 60, 90 and 120 ticks, and the targets lie 0, 1,
    // 2 and 3 cells above the fan.
    create_timer = shortest_wait + wait_per_fan * std::abs(nth - earliest_fan);
    y_target = y - cell_size * (nth - 1);
    y_move_amt = (y_target - y) / rise_ticks;
}

void obj_carrybot_fan::room_start() {
    if (current_map(game()) == maps::sorting_hall) override_carryobj = kind<obj_frog>;
}

void obj_carrybot_fan::tick() {
    // A hidden or paused fan keeps its countdown where it stands.
    if (!visible || pause_creation) return;

    const bool wrapped = animate_actor();
    if (!creating) {
        creating = count_down(create_timer);
        if (creating) show(spr_carrybot_start_flying, frame_speed);
    } else if (wrapped) {
        become_carrybot(*this);
    } else if (iindex >= lift_off_frame) {
        lift_off(*this);
    }
}

void add_carrybot(Catalogue& catalogue) {
    catalogue.object<obj_carrybot, obj_enemy>("obj_carrybot");
    catalogue.object<obj_carrybot_fan, obj_enemy>("obj_carrybot_fan");
}
