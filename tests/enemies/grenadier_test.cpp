/*
 * Checks a grenadier's throws, its pacing and the shots it takes.
 */
#include "enemies/grenadier.h"

#include "enemies/enemy_play.h"

namespace {

using Grenadier = EnemyPlay;

TEST_F(Grenadier, LobsRightThenLeftAndItsGrenadesExplode) {
    start_in_suit();
    auto& grenadier = place("obj_grenadier", {200, 168});
    for (const int side : {1, -1, 1}) {
        ASSERT_TRUE(wait_until([&] { return count("obj_grenade_grenadier") == 1; }));
        EXPECT_EQ(sign(the<obj_grenade_grenadier>().hspd), side);
        // The grenade has to go, or the next round would find this one again instead of a new
        // throw. Going quietly, it leaves no explosion, so the one awaited below comes from a
        // grenade left alone.
        the<obj_grenade_grenadier>().remove_quietly();
    }
    EXPECT_EQ(count("obj_grenade_explosion_big"), 0);
    EXPECT_TRUE(wait_until([&] { return count("obj_grenade_explosion_big") == 1; }));
    EXPECT_TRUE(grenadier.on_ground() && !grenadier.blocked());
}

TEST_F(Grenadier, PacesItsLedgeAndTakesSixteenShots) {
    start_in_suit({{{"..........###", "..@", "...", "###################"}}});
    shield_player();
    auto& grenadier = place("obj_grenadier", {184, 120});
    wait(1);
    // The ledge covers columns 10 to 12, x 160 to 208, so the two limits lie 11 to either side of
    // its middle at 184.
    EXPECT_TRUE(wait_until([&] { return grenadier.x > 195; }, 1500));
    EXPECT_TRUE(wait_until([&] { return grenadier.x < 173; }, 1500));
    EXPECT_FALSE(wait_until([&] { return !grenadier.on_ground(); }));
    EXPECT_EQ(expect_hurts_and_dies(grenadier), 16);
}

}  // namespace
