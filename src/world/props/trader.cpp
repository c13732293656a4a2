// The palette trader, his stall and his wares.

#include "enemies/services.h"
#include "player/services.h"
#include "sounds/world/breakable.h"
#include "sprites/world/props.h"

namespace {

constexpr double stall_depth = 10;
// One less than the stall, which draws the wares in front of it.
constexpr double wares_depth = 9;

struct obj_rebba : ACTOR {
    void create() override { frame_speed = 0.2; }
    void tick() override { animate_actor(); }
};

struct obj_rebbaroom0 : ACTOR {
    void create() override { depth = stall_depth; }
};

/// Stands in nobody's way, but a shot or a blast smashes it until the next visit.
struct TraderWare : ACTOR {
    void create() override { depth = wares_depth; }

    void tick() override {
        // Either kind of hit is enough, and the ware is gone in the same tick, so it breaks once
        // however many shots touch it.
        if (!touching<player_shot>() && !touching<obj_rocketboom>()) return;
        // Uses the ware's own position and sprite, so it comes before remove, and each kind breaks
        // into its own pieces.
        enemy_creat_gibs(*this, sprite);
        game().restart_sound(cratebreak, 10, {1.2, 1.5});
        remove();
    }
};

// The wares behave alike; separate types let each have its own catalogue name.
struct obj_rebbaroom1 : TraderWare {};
struct obj_rebbaroom2 : TraderWare {};
struct obj_rebbaroom3 : TraderWare {};
struct obj_rebbaroom4 : TraderWare {};

}  // namespace

void add_trader_props(Catalogue& catalogue) {
    catalogue.object<obj_rebba, ACTOR>("obj_rebba");
    catalogue.object<obj_rebbaroom0, ACTOR>("obj_rebbaroom0");
    // TraderWare has no entry of its own, so the wares name ACTOR as their parent.
    catalogue.object<obj_rebbaroom1, ACTOR>("obj_rebbaroom1");
    catalogue.object<obj_rebbaroom2, ACTOR>("obj_rebbaroom2");
    catalogue.object<obj_rebbaroom3, ACTOR>("obj_rebbaroom3");
    catalogue.object<obj_rebbaroom4, ACTOR>("obj_rebbaroom4");
}
