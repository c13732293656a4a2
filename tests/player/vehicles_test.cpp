/*
 * Tests the two vehicles that the cat can board by touch, the submarine and the turret: how they
 * drive and fire, what damage does to them, and when they can be left and boarded again. The
 * fixtures' constructors start the game as a cat, and the Turret one also boards, so its tests
 * begin in the turret. Vehicle state passes between the player and the obj_vacant_ object that
 * stands in while nobody is inside, and many checks compare the two sides of that exchange.
 */
#include "player/damage.h"
#include "player/movement.h"
#include "player/player_test.h"
#include "player/turret.h"
#include "world/wall.h"

namespace {

// The plan has no start mark, so a caller must write a row with an @ into it before starting.
TestRoom tank(int map) {
    return {.plan = {"#.................#", "#.................#", "#~~~~~~~~~~~~~~~~~#",
                     "#~~~~~~~~~~~~~~~~~#", "#~~~~~~~~~~~~~~~~~#", "#~~~~~~~~~~~~~~~~~#",
                     "#~~~~~~~~~~~~~~~~~#", "###################"},
            .map = map};
}

struct Submarine : PlayerTest {
    Submarine() {
        TestRoom room = tank(0);
        room.plan[0] = "#....@............#";
        start_as_cat({room});
    }

    void board_at(Vec2 place) {
        // The tests use x = 88, the centre of the start column (5 * 16 + 8), so the cat drops into
        // the submarine without a key being pressed.
        spawn<obj_vacant_sub>(place);
        ASSERT_TRUE(wait_until([&] { return player().move_state == state_sub_swim; }));
    }
    void eject() {
        press(eject_key);
        ASSERT_TRUE(wait_until([&] { return player().vehicle == vehicle_kind::cat; }, 30));
    }
};

TEST_F(Submarine, ItDrivesAtOneSpeedInAllDirectionsAndBouncesOffWalls) {
    board_at({88, 120});
    hold(keys::down);
    hold_for(keys::right, 20);
    // Two keys together give no more speed than one: both parts of the speed combine to 2.4.
    EXPECT_NEAR(std::hypot(player().hspd, player().vspd), 2.4, 1e-9);
    release(keys::down);

    hold(keys::right);
    ASSERT_TRUE(wait_until([&] { return player().hspd < 0; }));
    // The bounce turns the speed round and keeps 0.6 of it: 2.4 * 0.6 = 1.44.
    EXPECT_NEAR(player().hspd, -1.44, 1e-9);
}

TEST_F(Submarine, ItBacksAwayWhileItFires) {
    board_at({88, 120});
    const obj_enemy& enemy = dummy_at({170, 120});
    hold(shoot_key);
    hold_for(keys::left, 12);
    EXPECT_EQ(count("obj_torpedo"), 2);
    // Still facing right, towards the enemy, though it moves left: the held fire key keeps the
    // heading.
    EXPECT_EQ(player().x_scale, 1);
    wait(6);
    EXPECT_EQ(enemy.hp, 99);
}

TEST_F(Submarine, TheEmptyHullKeepsItsDamageAndWaitsForTheCatToStepOff) {
    board_at({88, 120});
    player_take_damage(player(), 1);
    wait(12);
    eject();
    // A false value, set while the cat is outside. Boarding has to overwrite it with what the hull
    // kept, the 4 that the one hit left.
    game().run.sub_hp = 1;
    wait(5);
    ASSERT_TRUE(player().move_state == scr_cat_swim);

    // Until the cat has stopped touching the hull, it cannot board again, so the strokes that
    // bring it back must come after this.
    ASSERT_TRUE(wait_until([&] { return !the<obj_vacant_sub>().cat_is_touching; }));
    for (int strokes = 0; strokes < 20 && player().cat; ++strokes) press(jump_key);
    EXPECT_FALSE(player().cat);
    EXPECT_EQ(game().run.sub_hp, 4);
}

TEST_F(Submarine, BreakingTheSurfaceDoesNotCallOffLeaving) {
    board_at({88, 150});
    hold(keys::up);
    // Five rows of water, 5 * 16 = 80 pixels, lie on the floor at 176, which puts the surface at
    // 96. The eject key is pressed just as the submarine passes it.
    ASSERT_TRUE(wait_until([&] { return player().y < 96; }));
    eject();
    EXPECT_TRUE(game().exists<obj_vacant_sub>());
}

using SunkSubmarine = PlayerTest;

TEST_F(SunkSubmarine, TheRespawnBringsAWholeOne) {
    TestRoom room = tank(1);
    room.plan[4] = "#~~~~@~~~~~~~~~~~~#";
    // The start mark lies in the water, and a suited start there begins in the submarine.
    start_in_suit({room});
    ASSERT_EQ(player().vehicle, vehicle_kind::submarine);
    game().run.sub_hp = 1;
    player_take_damage(player(), 1);
    // The player must be gone at this point, or the wait for its return would be met at once and
    // prove nothing.
    ASSERT_FALSE(game().exists<obj_player>());
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_player>(); }));
    EXPECT_EQ(player().vehicle, vehicle_kind::submarine);
    EXPECT_EQ(game().run.sub_hp, game().run.sub_hp_max);
}

struct Turret : PlayerTest {
    static constexpr Vec2 mount{88, 168};

    Turret() {
        stand_as_cat();
        spawn<obj_vacant_turret>(mount);
        hold(keys::right);
        // GoogleTest's fatal assertions cannot be used in a constructor, so this is an EXPECT and
        // a test still runs after it fails.
        EXPECT_TRUE(wait_until([&] { return player().move_state == state_turret_idle; }));
        release(keys::right);
    }
};

TEST_F(Turret, OnlyAFullChargeFiresAndItsBlastLeavesTheTurretInPlace) {
    // One tick short of a full charge: 14 ticks fire nothing, while the 15 further down do.
    hold_for(shoot_key, 14);
    wait(30);
    EXPECT_FALSE(game().exists<obj_rocketboom>() || game().exists<obj_turret_bullet>());

    const Ref<obj_wall> rock = game().create<obj_wall>(mount + Vec2{32, -32});
    rock->destruct = true;
    hold_for(shoot_key, 15);
    wait(30);
    EXPECT_FALSE(rock);
    EXPECT_EQ(player().position(), mount);
}

// A fan blows on whatever the player drives, and a hazard's hit throws the player aside; a turret
// is bolted to its mount all the same.
TEST_F(Turret, NoPushMovesItOffItsMount) {
    for (int tick = 0; tick < 20; ++tick) {
        player().hspd += 0.5;
        player().vspd -= 0.5;
        wait(1);
    }
    EXPECT_EQ(player().position(), mount);

    player_take_hazard_damage(player(), 45);
    ASSERT_TRUE(wait_until([&] { return player().vehicle == vehicle_kind::cat; }, 30));
    EXPECT_EQ(the<obj_vacant_turret>().position(), mount);
}

TEST_F(Turret, TheCatMustStepOffBeforeItBoardsAgain) {
    press(eject_key);
    // Gives the cat, still on the turret, 60 ticks in which it must not climb back in.
    wait(60);
    ASSERT_EQ(player().vehicle, vehicle_kind::cat);
    hold_for(keys::left, 20);
    hold_for(keys::right, 40);
    EXPECT_EQ(player().vehicle, vehicle_kind::turret);
}

// A suit parked beside a turret reaches into its box with the unseen ledge on its arm.
TEST_F(Turret, TheCatClimbsOutOntoASolidThatCameIntoItsBox) {
    auto& ledge = game().create<obj_wall>(mount + Vec2{-8, -2});
    ledge.sprite = ledge.mask = game().sprites.named("spr_suit_platform");
    press(eject_key);
    ASSERT_TRUE(wait_until([&] { return player().vehicle == vehicle_kind::cat; }, 30));
    EXPECT_FALSE(player().blocked());
    hold_for(keys::left, 20);
    EXPECT_LT(player().x, mount.x);
}

TEST_F(Turret, AHitThrowsTheCatOutAndSpoilsItForSixSeconds) {
    const Ref<obj_enemy> enemy = dummy_at(mount);
    ASSERT_TRUE(wait_until([&] { return player().vehicle == vehicle_kind::cat; }, 30));
    wait(100);
    enemy->remove();
    ASSERT_TRUE(player().stun);

    // With the 100 ticks above this makes 360, six seconds at 60 ticks each, and the damage still
    // holds; two ticks later it is gone.
    wait(260);
    EXPECT_TRUE(the<obj_vacant_turret>().turret_is_damaged);
    wait(2);
    EXPECT_FALSE(the<obj_vacant_turret>().turret_is_damaged);
}

TEST_F(Submarine, ATorpedoRattlesTheWallsNearWhereItBursts) {
    board_at({88, 120});
    const auto measured_afresh = [&] {
        std::vector<std::pair<obj_wall*, Box>> walls;
        for (obj_wall& wall : game().all<obj_wall>()) walls.emplace_back(&wall, wall.extent());
        return walls;
    };
    // wall_extents() must match a fresh measurement in walls, order and boxes, and again after a
    // wall is moved, removed or added without a mask.
    EXPECT_EQ(wall_extents(game()), measured_afresh());
    obj_wall& moved = *game().all<obj_wall>().begin();
    moved.x += cell_size;
    EXPECT_EQ(wall_extents(game()), measured_afresh()) << "moved";
    moved.remove();
    EXPECT_EQ(wall_extents(game()), measured_afresh()) << "removed";
    create_hidden_wall(game(), {40, 40}).sprite = {};
    EXPECT_EQ(wall_extents(game()), measured_afresh()) << "one without a mask";

    hold(shoot_key);
    ASSERT_TRUE(wait_until([&] { return count("obj_bulimp_sm") > 0; }, 60));
    int shaken = 0;
    for (const obj_wall& wall : game().all<obj_wall>()) {
        if (wall.shake == 0) continue;
        ++shaken;
        EXPECT_GT(wall.x, cell_size) << "the far side of the tank, behind the sub";
    }
    // Without this, the loop would pass just as well if no wall had shaken.
    EXPECT_GT(shaken, 0);
}

}  // namespace
