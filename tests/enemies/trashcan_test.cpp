/*
 * Checks when a trashcan opens, when it can be hurt and where its tins end. The tins are actors of
 * their own, so the tests count them, follow them or look for the explosions they leave.
 */
#include "enemies/enemy_play.h"
#include "world/stations/elevator.h"

namespace {

using Trashcan = EnemyPlay;

TEST_F(Trashcan, FiresThreeTinsAndIsHurtOnlyWhileOpen) {
    start_in_suit();
    auto& can = place("obj_trashcan", {200, 168}, -1);
    EXPECT_TRUE(can.on_ground() && !can.blocked());
    enemy_take_damage(can, 1, 1, 0);
    EXPECT_EQ(can.hp, 6);

    ASSERT_TRUE(wait_for_sprite(can, "spr_trashcan_shoot"));
    int tins = 0;
    const auto shut = [&] {
        // The check counts as it goes: it adds each enemy at exactly x 191, nine to the left of
        // the can, where each tin is met once.
        for (const auto& enemy : game().all<obj_enemy>()) tins += enemy.x == 191;
        return can.stun_state == enemy_state_stun_invul;
    };
    ASSERT_TRUE(wait_until(shut));
    EXPECT_EQ(tins, 3);
    EXPECT_LT(game().run.cur_hp, progress().max_hp);
    EXPECT_EQ(shoot_dead(can), 6);
    expect_nothing_left();
}

TEST_F(Trashcan, ItsTinsPassUnseenWallsAndBurstOnOthersOrLeaveTheArea) {
    start_in_suit({{{"..@", "...", "###################"}}});
    // The hidden wall stands between the can and the wall at 280, so a burst at 268 proves that
    // the tin passed through it.
    create_hidden_wall(game(), {232, 168});
    const Ref<obj_wall> wall = spawn<obj_wall>({280, 168});
    place("obj_trashcan", {200, 168});
    ASSERT_TRUE(wait_until([&] { return find("obj_grenade_explosion"); }));
    EXPECT_EQ(find("obj_grenade_explosion")->x, 268);

    wall->remove();
    ASSERT_TRUE(wait_until([&] { return count("obj_trashcan_bullet") > 0; }));
    // With the wall gone, this tin has to vanish without an explosion.
    const Ref<ACTOR> tin = *find("obj_trashcan_bullet");
    EXPECT_TRUE(wait_until([&] { return !tin; }, 40));
    EXPECT_EQ(count("obj_grenade_explosion"), 0);
}

TEST_F(Trashcan, OpensSoonerOnTheBigElevatorButNeverOutOfView) {
    start_in_suit();
    spawn<obj_demo_end_elevator_big>({40, 40});
    // Placed first, so that it has been waiting through the other can's opening as well.
    const auto& unseen = place("obj_trashcan", {400, 100});
    EXPECT_TRUE(wait_for_sprite(place("obj_trashcan", {200, 168}), "spr_trashcan_shoot", 75));
    EXPECT_FALSE(wait_for_sprite(unseen, "spr_trashcan_shoot", 150));
}

}  // namespace
