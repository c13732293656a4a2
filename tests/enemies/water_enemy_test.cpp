/*
 * Puts the robofish, pufferfish and squid through the same tests of shots, torpedoes, draining and
 * falling in, then checks what each does alone. Pool starts the game in its constructor, so tests
 * built on it can place a fish at once. The parameterised tests take type, sound and hit count
 * from a Swimmer, while the tube test starts a room of its own.
 */
#include "enemies/water_enemy.h"

#include "enemies/enemy_play.h"
#include "world/breakable/glass_tube.h"
#include "world/liquids/water.h"

namespace {

/// The player stands on a dry shelf, high above a pool whose floor is at y 176.
TestRoom pool() {
    // At 16 a row the water runs from y 64 to 176. Fish placed at y 120 or 150 therefore start
    // submerged, and one at y 24 starts in the air.
    return {{
        "#.@...............#",
        "#.................#",
        "#####.............#",
        "#.................#",
        "#~~~~~~~~~~~~~~~~~#",
        "#~~~~~~~~~~~~~~~~~#",
        "#~~~~~~~~~~~~~~~~~#",
        "#~~~~~~~~~~~~~~~~~#",
        "#~~~~~~~~~~~~~~~~~#",
        "#~~~~~~~~~~~~~~~~~#",
        "#~~~~~~~~~~~~~~~~~#",
        "###################",
    }};
}

struct Pool : EnemyPlay {
    Pool() { start_in_suit({pool()}); }
};

struct Swimmer {
    const char* type;
    const char* flop_sound;
    int hits;
};

// GoogleTest finds this by argument lookup and names the type in its messages.
void PrintTo(const Swimmer& swimmer, std::ostream* out) {
    *out << swimmer.type;
}

struct WaterEnemy : Pool, testing::WithParamInterface<Swimmer> {};

TEST_P(WaterEnemy, HurtsAndDies) {
    auto& fish = place(GetParam().type, {200, 120});
    expect_hurts(fish);
    // Shots end in water.
    process_drain_water(game());
    EXPECT_EQ(shoot_dead(fish), GetParam().hits);
    expect_nothing_left();
}

TEST_P(WaterEnemy, DiesToTorpedoesUnderWater) {
    // A Ref, since the fish dies inside the loop, which ends as soon as it does. At most 20
    // torpedoes are spent, each spawned right on the fish.
    const Ref<obj_enemy> fish = place(GetParam().type, {200, 150});
    for (int fired = 0; fish && fired < 20; ++fired) {
        driver.spawn("obj_torpedo", fish->position());
        wait(20);
    }
    EXPECT_FALSE(fish);
}

TEST_P(WaterEnemy, FlopsOnTheSpotAfterADrain) {
    auto& fish = place(GetParam().type, {150, 120});
    wait(40);
    process_drain_water(game());
    ASSERT_TRUE(wait_until([&] { return hears(GetParam().flop_sound); }));
    EXPECT_TRUE(fish.on_ground());

    // Taken at the first flop. The sound then has to stop and start again, so the comparison is
    // made at a second flop and not during the same one.
    const Vec2 stranded = fish.position();
    EXPECT_TRUE(wait_until([&] { return !hears(GetParam().flop_sound); }));
    EXPECT_TRUE(wait_until([&] { return hears(GetParam().flop_sound); }));
    EXPECT_EQ(fish.position(), stranded);
}

TEST_P(WaterEnemy, PlacedInTheAirFallsInWithASplash) {
    auto& fish = place(GetParam().type, {200, 24});
    // Read straight after placing, this is the routine for falling, which must have been replaced
    // once the fish touches water.
    const Routine falling = fish.state;
    ASSERT_TRUE(wait_until([&] { return fish.touches_water(); }, 60));
    EXPECT_EQ(count("obj_splash"), 1);
    EXPECT_FALSE(fish.state == falling);
}

INSTANTIATE_TEST_SUITE_P(, WaterEnemy,
                         testing::Values(Swimmer{"obj_robofish", "snd_robofish_flop", 2},
                                         Swimmer{"obj_pufferfish", "snd_pufferfish_flop", 8},
                                         Swimmer{"obj_squid", "snd_squidflop", 3}));

struct Robofish : Pool {
    // Puts the player level with the fish, dx to its right, or to its left if negative.
    void show_player_to(const obj_enemy& fish, double dx) {
        shield_player();
        player().move_to(fish.position() + Vec2{dx, 0});
    }
};

TEST_F(Robofish, DashesAtAPlayerAheadAndTurnsAtTheWall) {
    auto& fish = place("obj_robofish", {120, 120});
    // Behind the fish the player goes unnoticed for 10 ticks; ahead of it, even at 100, they are
    // seen within 3.
    show_player_to(fish, -60);
    EXPECT_FALSE(wait_for_sprite(fish, "spr_robofish_alert", 10));

    show_player_to(fish, 100);
    ASSERT_TRUE(wait_for_sprite(fish, "spr_robofish_alert", 3));
    ASSERT_TRUE(wait_for_sprite(fish, "spr_robofish_dash", 35));
    ASSERT_TRUE(wait_for_sprite(fish, "spr_robofish_turnaround", 60));
    EXPECT_TRUE(fish.blocked(1, 0));
    EXPECT_EQ(fish.x_scale.get(), -1);
    EXPECT_FALSE(hears("snd_robofish_dashing"));
    EXPECT_TRUE(wait_for_sprite(fish, "spr_robofish_swim", 15));
}

TEST_F(Robofish, TakesItsDashSoundWithIt) {
    auto& fish = place("obj_robofish", {120, 120});
    show_player_to(fish, 100);
    // The sound must be heard first, or its absence below would prove nothing.
    ASSERT_TRUE(wait_until([&] { return hears("snd_robofish_dashing"); }));
    fish.remove_quietly();
    EXPECT_FALSE(hears("snd_robofish_dashing"));
}

using Pufferfish = Pool;

TEST_F(Pufferfish, IsArmouredWhileItSwellsAndThenFiresARing) {
    auto& fish = place("obj_pufferfish", {150, 150});
    ASSERT_TRUE(wait_for_sprite(fish, "spr_pufferfish_puff", 125));
    // A hit while it swells costs nothing; after the ring of eight spikes the same hit takes it
    // from 8 to 7.
    enemy_take_damage(fish, 1, 0, 0);
    EXPECT_EQ(fish.hp, 8);

    ASSERT_TRUE(wait_until([&] { return count("obj_pufferfish_spike") == 8; }, 45));
    const Vec2 hit_at = fish.position();
    enemy_take_damage(fish, 1, 0, 0);
    wait(10);
    EXPECT_EQ(fish.hp, 7);
    EXPECT_TRUE(fish.stunned());
    // Stunned or not, it goes on moving.
    EXPECT_NE(fish.position(), hit_at);
}

TEST_F(Pufferfish, DiesEarlyWhenAPuffCutsItsLastStunShort) {
    auto& fish = place("obj_pufferfish", {150, 150});
    // Just short of the puff, which the test above expects within 125 ticks. The hit is lethal,
    // and the fish is gone 8 ticks later, although an ordinary stun lasts for more than 10.
    wait(115);
    enemy_take_damage(fish, 8, 0, 0);
    wait(8);
    EXPECT_EQ(count("obj_pufferfish"), 0);
}

TEST_F(Pufferfish, StrandedJustAsItWouldSwellCanStillBeHurt) {
    auto& fish = place("obj_pufferfish", {150, 150});
    wait(120);
    // The water goes at about the moment of swelling. The later hit must still count, so no armour
    // may be left over from a puff that was cut off.
    game().remove_all<WATER>();
    wait(30);
    enemy_take_damage(fish, 1, 0, 0);
    EXPECT_EQ(fish.hp, 7);
}

using Squid = Pool;

TEST_F(Squid, StrokesAsItWasPlacedAndThenTowardThePlayer) {
    auto& squid = place("obj_squid", {250, 160});
    // The rotation is set after placing, so room_start is called by hand for the squid to take it
    // up.
    squid.rotation = 180;
    squid.room_start();
    wait(140);
    // The first strokes carry it 90 to the left, from 250 to 160, at an unchanged height.
    EXPECT_NEAR(squid.x, 160, 2);
    EXPECT_EQ(squid.y.get(), 160);

    const Vec2 rest = squid.position();
    wait(70);
    EXPECT_LT(squid.x, rest.x - 10);
    // Equal shifts left and up mean an exact diagonal, toward the player on the shelf.
    EXPECT_NEAR(rest.x - squid.x, rest.y - squid.y, 0.01);
    EXPECT_TRUE(wait_for_sprite(squid, "spr_squid_swim_diag", 1));
}

using SquidInATube = EnemyPlay;

TEST_F(SquidInATube, FloatsUntilItBreaks) {
    start_in_suit();
    auto& tube = spawn<obj_lab_tube>({200, 120});
    auto& squid = place("obj_squid", {200, 136});
    wait(200);
    // The tube at x 200 has its middle at 208, where the squid stays even after 200 ticks.
    EXPECT_EQ(squid.x.get(), 208);
    EXPECT_NEAR(squid.y, 152, 3);

    process_break_lab_tube(tube);
    EXPECT_TRUE(wait_until([&] { return hears("snd_squidflop"); }));
}

}  // namespace
