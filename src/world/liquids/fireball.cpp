// A fireball lurks in lava, stirs the surface as a warning, leaps and falls back.

#include "sprites/world/fireball.h"
#include "core/effects.h"
#include "enemies/services.h"
#include "sounds/common.h"
#include "sounds/world/lava.h"
#include "world/liquids/lava.h"
#include "world/movement.h"

namespace {

constexpr double grav = 0.18;
constexpr double burst_vspd = -4.2;
constexpr double curl_vspd = -2;
constexpr double flicker_speed = 0.2;
constexpr int first_wait = 10;
constexpr int wait_per_fireball = 30;
constexpr int submerged_timer_max = 90;
constexpr int tell_ticks = 30;
constexpr double awake_reach = 16;
constexpr double crown_inset = 4;
constexpr double tell_draught = 3;

struct obj_fireball_tell : ACTOR {
    void create() override {
        frame_speed = flicker_speed;
        y_scale = -1;
        // It slides up until clear of the lava and then settles 3 pixels back, so the warning sits
        // at the surface however deep the fireball lies.
        slide_until(*this, {0, -1}, [&] { return !touching<obj_hotlava>(); });
        y += tell_draught;
    }

    void tick() override { animate_actor(); }
};

/// Shots stun it like any enemy, but it never runs `state`, so they neither stop nor kill it.
struct obj_fireball : obj_enemy {
    // The phases run in this order and then begin again. A timer ends the first, leaving the lava
    // the second, loss of speed the third, the end of an animation the fourth, and the return to
    // the start height the last.
    enum class Phase { submerged, bursting, rising, turning, falling };

    Phase phase = Phase::submerged;
    int myid = 0;
    int submerged_timer = 0;
    bool touching_lava = true;
    double vspd = 0;
    Ref<obj_fireball_tell> tell_obj;

    void create() override {
        obj_enemy::create();
        atk = 2;
        enemy_null(*this);
        if (lava_is_cooled_here(game())) return remove_quietly();

        hitsound = snd_fireball_hit;
        frame_speed = flicker_speed;
        myid = game().count<obj_fireball>();
        // Ids spread the leaps out: id 1 waits 40 ticks, id 2 waits 70.
        submerged_timer = first_wait + wait_per_fireball * myid;
    }

    void tick() override {
        if (phase == Phase::submerged && !in_view(awake_reach)) {
            // Out of view the wait is reloaded on each tick, so the full count, 60 ticks for id 1,
            // starts once it nears the view. A fireball in mid-leap carries on regardless.
            submerged_timer = wait_per_fireball * (1 + myid);
            return;
        }
        const bool wrapped = animate_actor();
        switch (phase) {
            case Phase::submerged: lurk(); break;
            case Phase::bursting: burst(); break;
            case Phase::rising: rise(); break;
            case Phase::turning:
                if (wrapped) dive();
                break;
            case Phase::falling: fall(); break;
        }
    }

    void draw() override { draw_self_actor(); }

    void on_remove() override {
        obj_enemy::on_remove();
        if (tell_obj) tell_obj->remove();
    }

    void lurk() {
        // From 90, the tell appears when the count reaches 29 and the leap begins at 0.
        if (--submerged_timer <= 0) {
            phase = Phase::bursting;
            vspd = burst_vspd;
            if (tell_obj) tell_obj->remove();
        } else if (submerged_timer < tell_ticks) {
            if (!tell_obj) tell_obj = spawn<obj_fireball_tell>();
            if (random().one_in(5)) let_off_steam();
        }
    }

    void let_off_steam() const {
        auto& cloud = spawn<obj_steam_cloud>({random().real(-2, 2), random().real(-2, 2)});
        cloud.hspd = random().pick({-1.0, 1.0, -0.6, 0.6});
        cloud.vspd = 0.2;
    }

    void cross_surface() {
        touching_lava = !touching_lava;
        spawn<obj_lavasplash>();
        game().play_sound(Splash, 5);
    }

    void burst() {
        // No gravity acts until the whole body is clear of the lava, so the leap rises equally far
        // above the surface from any depth.
        y += vspd;
        const Vec2 crown{x, bounds().top + crown_inset};
        if (touching_lava && !game().at_point<obj_hotlava>(crown)) cross_surface();
        if (!touching<obj_hotlava>()) phase = Phase::rising;
    }

    void rise() {
        // From -4.2 the speed passes -2 on the 13th tick, which starts the curl, and 0 on the
        // 24th, some 47 pixels up.
        vspd += grav;
        if (vspd > curl_vspd && sprite == spr_fireball_up) show(spr_fireball_cd, flicker_speed);
        if (vspd < 0) {
            y += vspd;
        } else {
            vspd = 0;
            phase = Phase::turning;
        }
    }

    void dive() {
        show(spr_fireball_down, flicker_speed);
        phase = Phase::falling;
    }

    void fall() {
        // The flag was cleared on the way up, so the splash comes once on the way down.
        if (!touching_lava && touching<obj_hotlava>()) cross_surface();
        vspd += grav;
        y += vspd;
        if (y <= start_position().y) return;

        // Undoes the overshoot of the last step, so that repeated leaps do not sink lower and
        // lower.
        y = start_position().y;
        sprite = spr_fireball_up;
        phase = Phase::submerged;
        submerged_timer = submerged_timer_max;
    }
};

}  // namespace

void add_fireball(Catalogue& catalogue) {
    catalogue.object<obj_fireball, obj_enemy>("obj_fireball");
    catalogue.object<obj_fireball_tell, ACTOR>("obj_fireball_tell");
}
