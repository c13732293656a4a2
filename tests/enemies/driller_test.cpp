#include "enemies/enemy_play.h"
#include "world/wall.h"

namespace {

using Driller = EnemyPlay;

TEST_F(Driller, ChargesAPlayerBehindItThroughWhatBreaksAndIsDazedByTheWall) {
    start_in_suit();
    const Ref<obj_wall> rock = spawn<obj_wall>({120, 168});
    rock->destruct = true;
    auto& driller = place("obj_driller", {240, 168});
    ASSERT_TRUE(wait_for_sprite(driller, "spr_driller_alert"));
    ASSERT_TRUE(wait_for_sprite(driller, "spr_driller_stunned"));
    EXPECT_FALSE(rock);
    EXPECT_TRUE(player().stun);
    EXPECT_TRUE(driller.blocked(-1, 0));
    EXPECT_FALSE(hears("DrillerDrilling"));

    EXPECT_FALSE(wait_for_sprite(driller, "spr_driller_patrol", 110));
    EXPECT_TRUE(wait_for_sprite(driller, "spr_driller_patrol", 30));
    EXPECT_FALSE(wait_for_sprite(driller, "spr_driller_alert", 29));
    EXPECT_EQ(shoot_dead(driller), 4);
    expect_nothing_left();
}

TEST_F(Driller, ItsDrillStopsWhenItIsKilledOrLostInMidCharge) {
    start_in_suit({{{"..@", "...", "###################"}}});
    shield_player();
    auto& driller = place("obj_driller", {240, 168});
    ASSERT_TRUE(wait_until([&] { return hears("DrillerDrilling"); }));
    enemy_event_die(driller);
    wait(1);
    EXPECT_FALSE(hears("DrillerDrilling"));

    place("obj_driller", {240, 168});
    expect_nothing_left();
}

}  // namespace
