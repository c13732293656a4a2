/*
 * Tests what hurts the player, what it costs, and what follows: the pause, the stun, the bounce,
 * death and the return. Each test places a dummy enemy or water where the player will meet it,
 * then counts frames or waits for the effect.
 */
#include "core/game_manager.h"
#include "player/player_test.h"
#include "player/slots.h"

namespace {

using Damage = PlayerTest;

TEST_F(Damage, AnyHitCostsOnePointAndTheStunSpacesThemOut) {
    stand_in_suit();
    // An attack of 3 still takes a single point.
    dummy_at(player().position()).atk = 3;
    wait(1);
    EXPECT_EQ(game().run.cur_hp, 5);
    EXPECT_EQ(the<GAME_MANAGER>().pause_frames, 10);

    // The dummy keeps touching the player through 10 paused frames and 60 of stun; the second hit
    // lands on the very next frame.
    wait(10 + 60);
    EXPECT_EQ(game().run.cur_hp, 5);
    wait(1);
    EXPECT_EQ(game().run.cur_hp, 4);
}

TEST_F(Damage, NothingHurtsInADashOrASceneButAMissileStillBursts) {
    stand_in_suit(ability::dash);
    dummy_at({90, player().y});
    hold_for(dash_key, 30);

    player_auto(game());
    // A Ref turns false once its instance is gone, so it can be tested after the missile is
    // destroyed.
    const Ref<obj_enemy> missile = dummy_at(player().position());
    missile->destroyontouch = true;
    wait(3);
    EXPECT_EQ(game().run.cur_hp, starting_hp);
    EXPECT_FALSE(missile);
    EXPECT_EQ(game().count<obj_splosion>(), 0);
}

TEST_F(Damage, ASpinStrikesOnceBouncesAndIsGivenBack) {
    stand_in_suit(ability::spin_jump | ability::hopper);
    hold_for(jump_key, 10);
    // The jump key must be let go for a frame, so that the second press counts as a new one in the
    // air and starts the spin.
    wait(1);
    press(jump_key);
    const obj_enemy& enemy = dummy_at({player().x, floor_y - 12});
    ASSERT_TRUE(wait_until([&] { return enemy.hp < 100; }, 90));
    // One strike takes 3 from 100; a second before the bounce would leave less than 97.
    EXPECT_EQ(enemy.hp, 97);
    EXPECT_LT(player().vspd, -5);

    wait(10);
    EXPECT_TRUE(player().move_state == scr_plr_jump);
    EXPECT_EQ(game().run.cur_hp, starting_hp);
}

TEST_F(Damage, WaterHurtsTheSuitAndThrowsItOut) {
    start_in_suit({{{"#.@...............#", "#.................#", "#.................#",
                     "#~~~~~~~~~~~~~~~~~#", "###################"}}});
    ASSERT_TRUE(wait_until([&] { return game().run.cur_hp < starting_hp; }));
    // Negative speed is upward: the water throws the player out as it hurts.
    EXPECT_EQ(player().vspd, -4);
    EXPECT_FALSE(player().in_water);
}

TEST_F(Damage, TheCatDiesOfOneHitInSlowMotionAndComesBack) {
    stand_as_cat();
    hold(keys::left);
    wait(20);
    hold(jump_key);
    // The slide's sound shows that the cat is on the wall, so the check below can tell that death
    // silences it.
    ASSERT_TRUE(wait_until([&] { return hears("CatSlide"); }));
    release(keys::left);
    dummy_at(player().position());
    wait(1);
    EXPECT_EQ(game().count<obj_player>(), 0);
    EXPECT_EQ(game().frames_per_second, slow_motion);
    EXPECT_FALSE(hears("CatSlide"));

    ASSERT_TRUE(wait_until([&] { return game().exists<obj_player>(); }));
    EXPECT_EQ(game().count<obj_gun>(), 1);
}

TEST_F(Damage, AfterARespawnItCannotBeHurtForAMomentSoThatItCanStepAwayFromAnEnemy) {
    stand_as_cat();
    player_take_final_hit(player());
    ASSERT_TRUE(wait_until([&] { return !game().exists<obj_player>(); }));
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_player>(); }));
    obj_enemy& enemy = dummy_at(player().position());
    // Puts the enemy back on the player at each check, so the cat cannot escape by moving, and
    // reports whether the cat has died.
    const auto stays_on_player = [&] {
        if (auto* cat = game().first<obj_player>()) enemy.move_to(cat->position());
        return !game().exists<obj_player>();
    };
    EXPECT_FALSE(wait_until(stays_on_player, 40)) << "spared";
    // The waits follow on from each other, so protection must last through the first 40 frames and
    // end in time for a death within the next 20.
    EXPECT_TRUE(wait_until(stays_on_player, 20)) << "for a moment";
}

}  // namespace
