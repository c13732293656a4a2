/*
 * Runs the obj_boss1 fight from its intro through rests, jumps and rides to the outro, and checks
 * what a win or a loss leaves behind. The body carries the routine, position and arms while the
 * head takes the damage, so the tests wait on one and hit the other. Each test gets through the
 * intro with talk_through before it looks at the fight. Some then play by keys, while others set
 * hit points, positions or the quest directly to reach a late moment quickly.
 */
#include "bosses/walker/walker.h"

#include <cmath>

#include "bosses/arena.h"
#include "bosses/walker/projectiles.h"
#include "core/effects.h"
#include "core/quest.h"
#include "music.h"
#include "player/rocket.h"
#include "player/shot.h"
#include "quests/services.h"
#include "quests/story_actors.h"
#include "sounds/bosses/walker.h"

namespace {

class Walker : public Arena {
protected:
    void SetUp() override { enter({"obj_boss1", {"cut_this"}}, 7); }

    obj_boss1& body() { return the<obj_boss1>(); }
    obj_boss1_head& head() { return the<obj_boss1_head>(); }
    bool reaches(Routine state, int most_frames = 600) {
        return watch_until([&] { return body().state == state; }, most_frames);
    }

    /// Hops and fires from where the jumps pass overhead; sits out a ride by the wall, firing up.
    void fight_for_a_frame(int frame) {
        const bool riding = body().state == scr_boss1_homing;
        const bool resting = body().state == scr_boss1_idle;
        const double gap = body().x - player().x;
        const bool facing_it = player().facing == sign(gap);
        const int side = player().x > 152 ? 1 : -1;
        // During a ride the post is x 0 or 304, beyond the walls, so the cat keeps pressing
        // against the nearer one. Otherwise it is 75 pixels from the middle: at x 200 the post is
        // 227, so to_post is 27 and the cat walks right. Within 8 pixels of the post it only turns
        // towards the boss.
        const double to_post = 152 + side * (riding ? 152 : 75) - player().x;
        steer(std::abs(to_post) > 8 ? sign(to_post) : facing_it ? 0 : sign(gap));

        const bool lined_up = riding ? std::abs(gap) < 14 : resting && facing_it;
        set_key(keys::up, riding);
        // Jump is held for 30 frames of every 44, so that it is let go and pressed anew, and only
        // while more than 20 ticks of the rest remain. The shoot and rocket keys alternate for the
        // same reason.
        set_key(jump_key, resting && body().phase_timer.left() > 20 && frame % 44 < 30);
        set_key(shoot_key, frame % 10 < 5);
        set_key(rocket_key, lined_up && game().run.rocket_heat < 0.4 && frame % 2 == 0);
        wait(1);
    }
};

TEST_F(Walker, IntroHandsOverToTheFight) {
    EXPECT_EQ(running_quest(game()), "qu_boss1_intro");
    EXPECT_EQ(game().run.boss_hud_target.get(), &head());
    EXPECT_FALSE(head().visible);
    EXPECT_FALSE(game().exists<obj_hidecloud>());
    EXPECT_NE(song(), mu_lock_room);

    ASSERT_TRUE(talk_through());
    EXPECT_EQ(song(), mu_rail_walker);
    EXPECT_TRUE(head().visible && player().under_manual_control());
    EXPECT_FALSE(game().exists<obj_mouse>());
    ASSERT_TRUE(wait_until([&] { return body().state == scr_boss1_idle; }));
    EXPECT_EQ(game().run.cur_hp, progress().max_hp) << "it landed on the player";
}

TEST_F(Walker, LobsGrenadesIntoTheRoomAndJumpsToEachSideInTurn) {
    struct Rest {
        int side;
        int grenades;
    };
    ASSERT_TRUE(talk_through());
    // Sides count from the middle in steps of 120 pixels, so the rests fall at about x 152, 272,
    // 152 and 32.
    for (const auto [side, grenades] : {Rest{0, 2}, {1, 1}, {0, 2}, {-1, 1}}) {
        ASSERT_TRUE(reaches(scr_boss1_idle));
        EXPECT_NEAR(body().x, 152 + side * 120, 6);
        ASSERT_TRUE(watch_until([&] { return game().exists<obj_boss1_grenade>(); }));
        // The count is taken on the first frame a grenade is seen, so a pair has to appear
        // together and none may linger from the rest before.
        EXPECT_EQ(game().count<obj_boss1_grenade>(), grenades);
        // A grenade thrown from a side must not fly towards the near wall. In the middle the
        // product is 0, so either direction passes.
        EXPECT_LE(the<obj_boss1_grenade>().hspd * side, 0);
        // Waiting for the jump ends this rest; otherwise the next round would find the body still
        // idle and measure the same rest twice.
        ASSERT_TRUE(reaches(scr_boss1_jump));
    }
}

TEST_F(Walker, RidesBetweenTheWallsFiringDownThenDropsInTheMiddle) {
    ASSERT_TRUE(talk_through());
    // The longer limit leaves time for the rests and jumps that come before the ride.
    ASSERT_TRUE(reaches(scr_boss1_homing, 2000));
    ASSERT_TRUE(watch_until([&] { return game().exists<obj_boss1_rail_bullet>(); }));
    EXPECT_NEAR(body().sides[0].arm->end().x, 16 + 8, 3);
    EXPECT_NEAR(body().sides[1].arm->end().x, 288 - 8, 3);

    ASSERT_TRUE(reaches(scr_boss1_homing_end));
    // A crawl is forced on the body, because the movement sound must keep a pitch of at least 0.3
    // even when it is nearly still.
    body().hspd = -1;
    wait(2);
    EXPECT_GE(game().audio.pitch(body().railsound), 0.3);

    ASSERT_TRUE(reaches(scr_boss1_idle));
    EXPECT_EQ(body().x.get(), 152);
    EXPECT_FALSE(game().exists<obj_boss1_rail_bullet>());
    EXPECT_FALSE(game().audio.playing(RailBossRailmovement));
}

TEST_F(Walker, HeadIgnoresHitsForSixTicksAndGivesUpAtOnePoint) {
    ASSERT_TRUE(talk_through());
    for (int tick = 0; tick < 7; ++tick) {
        // With 120 points at the start, the hit on tick 0 leaves 61, those on ticks 1 to 5 do
        // nothing, and the one on tick 6 leaves 2.
        enemy_take_damage(head(), 59, 0, 0);
        EXPECT_EQ(head().hp, tick < 6 ? 61 : 2);
        wait(1);
    }
    // Lets the guard from the last hit run out, so that the final point of damage counts. It also
    // shows that 2 points left do not end the fight.
    wait(6);
    EXPECT_FALSE(running_quest(game()));
    player().spawn<obj_bullet_sm>();
    player().spawn<obj_rocket_new>();
    enemy_take_damage(head(), 1, 0, 0);
    wait(2);
    EXPECT_EQ(running_quest(game()), "qu_boss1_outro");
    EXPECT_FALSE(game().run.boss_hud_active);
    EXPECT_FALSE(game().exists<obj_bullet_sm>() || game().exists<obj_rocket_new>())
        << "shots in the air at the end";
}

TEST_F(Walker, PilotThrownOverAPitStopsAtTheBottom) {
    ASSERT_TRUE(talk_through());
    for (auto& wall : game().all<obj_wall>()) {
        // Opens the floor except within 32 pixels of the player, who keeps ground to stand on
        // while the pilot falls.
        if (wall.y > 176 && std::abs(wall.x - player().x) > 32) wall.remove();
    }
    enemy_take_damage(head(), 120, 0, 0);
    wait(200);
    EXPECT_NEAR(the<obj_mouse>().y, 188, 8);
    EXPECT_EQ(the<obj_controller>().state_step, 2);
}

TEST_F(Walker, PilotIsThrownToTheFarSideAndTheMiddleCountsAsLeft) {
    struct Case {
        double player_x;
        double thrown_to;
        int player_facing;
    };
    ASSERT_TRUE(talk_through());
    for (const auto [player_x, thrown_to, player_facing] : {Case{152, 264, 1}, {153, 40, -1}}) {
        player().x = player_x;
        // Starting the outro directly lets the player's exact x decide the throw, without a fight
        // moving anyone first. At 152 the pilot goes right to 264; one pixel further it goes left
        // to 40.
        qu_set(game(), qu_boss1_outro);
        wait(1);
        EXPECT_EQ(the<obj_mouse>().xtar, thrown_to) << player_x;
        EXPECT_EQ(the<obj_mouse>().x_scale.get(), -player_facing) << player_x;
        EXPECT_EQ(player().facing, player_facing) << player_x;
    }
}

TEST_F(Walker, IsBeatenByKeysAndStaysBeatenAfterADeath) {
    ASSERT_TRUE(talk_through());
    for (int frame = 0; frame < 6000 && game().exists<obj_boss1>(); ++frame) {
        fight_for_a_frame(frame);
    }
    let_go();
    ASSERT_EQ(running_quest(game()), "qu_boss1_outro");
    // Read before the outro is talked through, since the win is counted during that scene.
    const int story_beats = progress().events_completed;
    ASSERT_TRUE(talk_through());
    ASSERT_TRUE(doors_open());
    EXPECT_EQ(progress().events_completed, story_beats + 1);

    player_take_final_hit(player());
    ASSERT_TRUE(wait_until([&] { return !game().exists<obj_player>(); }));
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_player>(); }));
    // After a win a death brings the cat back to the arena itself, whereas a lost fight sends it
    // to default_start_room.
    EXPECT_EQ(progress().current_room, (RoomId{9, 8}));
    EXPECT_EQ(player().x.get(), 152);
    EXPECT_FALSE(game().exists<obj_boss1>() || game().exists<obj_enemy>());
    EXPECT_FALSE(game().exists<obj_door_auto_U>() || game().run.boss_hud_active);
}

TEST_F(Walker, StartsAfreshAfterALostFight) {
    ASSERT_TRUE(talk_through());
    ASSERT_TRUE(reaches(scr_boss1_homing, 2000));
    player_take_final_hit(player());
    ASSERT_TRUE(wait_until([&] { return progress().current_room == default_start_room; }));
    EXPECT_FALSE(game().run.boss_hud_active || game().audio.playing(RailBossRailmovement));

    wait(60);
    walk_in();
    EXPECT_EQ(running_quest(game()), "qu_boss1_intro");
    EXPECT_EQ(head().hp, 120);
}

}  // namespace
