/*
 * Takes both drillers through patrol, alert, charge and daze, each recognised by its sprite. The
 * plain one notices a player behind it and can be shot at once, while the armoured one does
 * neither and loses hit points only some time after a crash. The drill's looping sound is checked
 * along the way, since it has to end with the charge, however that ends.
 */
#include "enemies/enemy_play.h"
#include "world/liquids/lava.h"
#include "world/wall.h"

namespace {

using Driller = EnemyPlay;
using ArmouredDriller = EnemyPlay;

TEST_F(Driller, ChargesAPlayerBehindItThroughWhatBreaksAndIsDazedByTheWall) {
    start_in_suit();
    // A `Ref` turns false when its wall is destroyed, so it can still be asked after the charge; a
    // plain reference could not.
    const Ref<obj_wall> rock = spawn<obj_wall>({120, 168});
    rock->destruct = true;
    auto& driller = place("obj_driller", {240, 168});
    ASSERT_TRUE(wait_for_sprite(driller, "spr_driller_alert"));
    ASSERT_TRUE(wait_for_sprite(driller, "spr_driller_stunned"));
    EXPECT_FALSE(rock);
    EXPECT_TRUE(player().stun);
    EXPECT_TRUE(driller.blocked(-1, 0));
    EXPECT_FALSE(hears("DrillerDrilling"));

    // Together these two waits put the end of the daze between 110 and 140 frames, and the next
    // one demands a spell of patrol before a new alert.
    EXPECT_FALSE(wait_for_sprite(driller, "spr_driller_patrol", 110));
    EXPECT_TRUE(wait_for_sprite(driller, "spr_driller_patrol", 30));
    EXPECT_FALSE(wait_for_sprite(driller, "spr_driller_alert", 29));
    EXPECT_EQ(shoot_dead(driller), 4);
    expect_nothing_left();
}

TEST_F(Driller, ItsDrillStopsWhenItIsKilledOrLostInMidCharge) {
    // There are no side walls, so nothing stops a charge before the room's edge. The second
    // driller below is never shot and has to be gone, with its sound, by leaving.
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

TEST_F(ArmouredDriller, IgnoresAPlayerBehindItAndIsHurtOnlyAfterACrash) {
    start_in_suit();
    auto& driller = place("obj_driller_new", {240, 168});
    EXPECT_FALSE(wait_for_sprite(driller, "spr_armoured_driller_alert", 120));

    // Each call is a real hit of 1. The armoured poses must leave all 12 hit points; the one hit
    // that counts leaves 11, which the shots at the end then use up.
    const auto hurt_by_a_hit = [&] {
        enemy_take_damage(driller, 1, 1, 0);
        return driller.hp < 12;
    };
    for (const auto* pose : {"patrol", "alert", "chase", "stunned"}) {
        ASSERT_TRUE(wait_for_sprite(driller, std::string("spr_armoured_driller_") + pose));
        EXPECT_FALSE(hurt_by_a_hit()) << pose;
    }
    EXPECT_TRUE(player().stun);
    EXPECT_FALSE(hears("DrillerDrilling"));
    // The stunned pose still wards off a hit when it begins; 35 frames later it no longer does.
    wait(35);
    EXPECT_TRUE(hurt_by_a_hit());
    EXPECT_EQ(shoot_dead(driller), 11);
    expect_nothing_left();
}

TEST_F(ArmouredDriller, OneChargesAtATimeAndTheAreasEdgeStopsIt) {
    start_in_suit({{{"......@", ".......", "###################"}}});
    shield_player();
    auto& first = place("obj_driller_new", {220, 168}, -1);
    auto& second = place("obj_driller_new", {270, 168}, -1);
    ASSERT_TRUE(wait_for_sprite(first, "spr_armoured_driller_chase"));
    // With a limit of one frame this asks about the present: the second is still on patrol while
    // the first charges.
    EXPECT_TRUE(wait_for_sprite(second, "spr_armoured_driller_patrol", 1));
    ASSERT_TRUE(wait_for_sprite(first, "spr_armoured_driller_stunned"));
    EXPECT_NEAR(first.x, 12, 4);
    // The second is alerted within 3 frames of the first one's crash, so it was that charge which
    // held it back.
    EXPECT_TRUE(wait_for_sprite(second, "spr_armoured_driller_alert", 3));
}

TEST_F(ArmouredDriller, IsGoneInHotLavaAndClearsAPocketInCooledLava) {
    TestRoom kiln{{"..@.......LLLLL", "..........LLLLL", "###################"},
                  {{'L', {"obj_hotlava"}}}};
    kiln.map = maps::kilns;
    start_in_suit({kiln});
    // Not through `place`, which would go on to change an enemy that is already gone.
    driver.spawn("obj_driller_new", {200, 168});
    EXPECT_EQ(count("obj_driller_new"), 0);

    progress().lava_cooled = true;
    // The lava was made before the flag was set, so its room start is run again to take notice of
    // it.
    for (auto& lava : game().all<obj_hotlava>()) lava.room_start();
    const auto& driller = place("obj_driller_new", {200, 168});
    EXPECT_EQ(count("obj_wall2"), 4);
    EXPECT_TRUE(driller.on_ground() && !driller.blocked());
}

}  // namespace
