/*
 * Fires the suit's gun and rocket launcher at enemies and walls placed at measured distances, and
 * checks reach, damage, rate of fire, heat and what a blast breaks. Equipment comes from the
 * progress record, set either at the start or in the middle of a test. Targets are dummies with
 * 100 hp, so a hit can be read as the difference, and walls held through a Ref, which turns false
 * when the wall breaks.
 */
#include <algorithm>

#include "player/player_test.h"
#include "player/rocket.h"
#include "world/platforms/bridge.h"
#include "world/wall.h"

namespace {

struct Weapons : PlayerTest {
    /// Counts the shots that appear while a key is held.
    int shots_while_holding(Key key, int frames) {
        int shots = 0;
        hold(key);
        for (int frame = 0; frame < frames; ++frame) {
            wait(1);
            shots += game().count<player_shot>();
            // Cleared after counting, so that a shot in flight is not counted again in the next
            // frame.
            game().remove_all<player_shot>();
        }
        release(key);
        return shots;
    }

    obj_wall& rock_at(Vec2 place) {
        auto& rock = game().create<obj_wall>(place);
        rock.destruct = true;
        return rock;
    }
};

TEST_F(Weapons, EachGunHasItsRangeAndDamage) {
    struct Gun {
        int mods;
        double range;
        double damage;
    };
    stand_in_suit();
    for (const Gun gun : {Gun{0, 71, 1}, Gun{gun_mod::larger_gun, 114, 2}}) {
        progress().gunEquip = gun.mods;
        ability_update(game());
        const double mouth = player().x + 17;
        // Pins the range to within 4 pixels. For the first gun the enemy stands 17 + 71 + 16 = 104
        // pixels from the suit and is missed; 4 pixels closer, at 100, it is hit.
        const Ref<obj_enemy> enemy = dummy_at({mouth + gun.range + 16, player().y});
        press(shoot_key);
        wait(20);
        EXPECT_EQ(enemy->hp, 100);

        enemy->x -= 4;
        press(shoot_key);
        wait(20);
        EXPECT_EQ(enemy->hp, 100 - gun.damage);
        enemy->remove();
    }
}

TEST_F(Weapons, OnlyTheRepeaterKeepsFiring) {
    stand_in_suit();
    EXPECT_EQ(shots_while_holding(shoot_key, 33), 1);
    progress().gunEquip = gun_mod::repeater;
    ability_update(game());
    EXPECT_EQ(shots_while_holding(shoot_key, 33), 5);
}

TEST_F(Weapons, AShotFiredUpAlongAWallIsNotLostOnIt) {
    stand_in_suit();
    // Walks up to the left wall first, so the shot rises right beside it.
    hold_for(keys::left, 40);
    hold(keys::up);
    press(shoot_key);
    wait(8);
    EXPECT_LT(the<obj_bullet_sm>().y, player().y - 45);
}

TEST_F(Weapons, ShotsPassABridgeWearADoorAndSpareRock) {
    stand_in_suit();
    const Vec2 bridge{80, player().y};
    // The bridge is a wall with a node over it that takes the same mask; the shot has to get past
    // both to reach the door.
    game().create<obj_bridgenode>(bridge).mask = game().create<obj_wall>(bridge).sprite;
    const Ref<obj_wall> door = rock_at({112, player().y});
    door->open_hp = 3;
    press(shoot_key);
    wait(20);
    ASSERT_TRUE(door);
    // The wall is marked destruct as well, yet while it has open_hp a hit takes one point and
    // leaves it standing.
    EXPECT_EQ(door->open_hp, 2);
}

TEST_F(Weapons, TwoRocketsOverheatTheLauncherUntilItIsCold) {
    stand_in_suit();
    EXPECT_EQ(shots_while_holding(rocket_key, 2), 0);
    EXPECT_TRUE(hears("RocketEmpty"));

    progress().abilities = ability::rockets;
    EXPECT_EQ(shots_while_holding(rocket_key, 12), 1);
    EXPECT_EQ(shots_while_holding(rocket_key, 12), 1);
    ASSERT_TRUE(wait_until([&] { return game().run.rocket_heat < 0.3; }));
    // Cooling below 0.3 is not enough: the launcher stays shut for these 20 frames and fires again
    // once the heat is gone.
    EXPECT_EQ(shots_while_holding(rocket_key, 20), 0);
    EXPECT_EQ(shots_while_holding(rocket_key, 2), 1);
}

TEST_F(Weapons, ARocketOnAWallBreaksNearRockAndSparesTheBoomproof) {
    stand_in_suit(ability::rockets);
    const double y = player().y;
    const Ref<obj_wall> hit = rock_at({160, y});
    const Ref<obj_wall> near = rock_at({160, y - 16});
    const Ref<obj_wall> far = rock_at({200, y});
    const obj_enemy& plain = dummy_at({150, y - 30});
    obj_enemy& proof = dummy_at({148, y - 30});
    proof.boomproof = true;
    const obj_enemy& distant = dummy_at({150, y - 50});

    press(rocket_key);
    EXPECT_LT(player().hspd, -2);
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_rocketboom>(); }));
    // Checked on the tick when the blast first exists, so the walls and hit points have already
    // been dealt with by then. The blast reaches the rock 16 pixels above and the enemy about 30
    // above, but not the rock 40 pixels on or the enemy 50 above.
    EXPECT_FALSE(hit || near);
    EXPECT_TRUE(far);
    EXPECT_EQ(plain.hp, 95);
    EXPECT_EQ(proof.hp, 100);
    EXPECT_EQ(distant.hp, 100);
}

TEST_F(Weapons, ARocketFiredDownInAJumpLiftsTheSuitOverFourCells) {
    stand_in_suit(ability::rockets);
    const double start = player().y;
    hold(keys::down);
    hold(jump_key);
    // The suit is off the ground by now and still rising when the rocket goes down.
    wait(6);
    press(rocket_key);
    double top = start;
    ASSERT_TRUE(wait_until([&] {
        top = std::min(top, player().y.get());
        return player().grounded;
    }));
    // Four cells are 64 pixels; a held jump alone rises about 36. The blast so close by costs the
    // suit no hp.
    EXPECT_GT(start - top, 64);
    EXPECT_EQ(game().run.cur_hp, starting_hp);
}

TEST_F(Weapons, ARocketThatLeavesTheAreaIsRemoved) {
    // The plan has no wall along its top, so a rocket fired up can fly out.
    stand_in_suit(ability::rockets, 0,
                  {{"#.@...............#", "#.................#", "###################"}});
    hold(keys::up);
    press(rocket_key);
    ASSERT_TRUE(game().exists<obj_rocket_new>());
    wait(60);
    EXPECT_FALSE(game().exists<obj_rocket_new>());
}

TEST_F(Weapons, ShotsFlyTheWayTheSuitAims) {
    stand_in_suit();
    player().move_to({152, 100});
    const std::pair<Key, Vec2> aims[]{
        {keys::down, {0, 1}}, {keys::up, {0, -1}}, {keys::left, {-1, 0}}, {keys::right, {1, 0}}};
    for (const auto& [key, heading] : aims) {
        hold(key);
        press(shoot_key);
        release(key);
        wait(1);
        // This must find the shot of this round, so the wait at the end of the loop has to outlast
        // the one before.
        const auto& shot = the<player_shot>();
        EXPECT_EQ(Vec2(sign(shot.hspd), sign(shot.vspd)), heading);
        wait(15);
    }
}

}  // namespace
