/*
 * Gives a wreck its steam, with `smoke_timer` pacing both the sure puffs and the chance ones.
 */
#include "player/smoking.h"

#include "core/effects.h"

namespace {

constexpr int extra_puff_gap = 8;
constexpr int scatter = 3;

void puff(SmokingProp& wreck, int layers_behind) {
    platform::Random& random = wreck.random();
    const auto near = [&] { return static_cast<double>(random.whole(-scatter, scatter)); };
    auto& steam = wreck.spawn<obj_steam_cloud>({near(), near()});
    steam.hspd *= random.sign();
    steam.vspd = 0;
    steam.depth = wreck.depth + layers_behind;
}

}  // namespace

void scr_plr_smoking(SmokingProp& wreck) {
    if (count_down(wreck.smoke_timer)) {
        wreck.smoke_timer = wreck.smoke_timer_max;
        puff(wreck, 1);
    } else if (wreck.smoke_timer % extra_puff_gap == 0 && wreck.random().one_in(3)) {
        // With a timer of 15 only the value 8 qualifies, so at most one chance puff falls between
        // two sure ones. The sign puts it in front of the wreck or behind.
        puff(wreck, wreck.random().sign());
    }
}
