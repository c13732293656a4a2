/*
 * Plays the fight with the hot boy in its two mirrored arenas and checks his animation files and
 * bullet speeds on their own. Most fight tests enter from a small room beside the arena, skip the
 * talk, then watch the boss's state, counters and projectiles frame by frame. Damage goes to a
 * separate core object, whose health decides whether the fight is still on, while the boss object
 * carries the routine and the animation. Two tests win with keys alone, one of them after a death
 * and a second walk in. The file checks need no arena and drive a bare animation owner.
 */
#include "bosses/hotboy/hotboy.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bosses/animation_check.h"
#include "bosses/arena.h"
#include "bosses/hotboy/projectiles.h"
#include "core/quest.h"
#include "music.h"
#include "platform/data_error.h"
#include "quests/services.h"

namespace {

/// A hot-boy arena, as the kilns build it: the boss seated in a kiln's mouth on the side away from
/// the lock door, the lava columns open from the ceiling to the floor.
TestRoom hot_arena(int facing) {
    // Each inner row starts as open space between two walls, and a few rows are then replaced.
    // Facing right puts the boss at the left and the door at the right; facing left mirrors both.
    // The door takes the place of the wall in rows 8 to 10, so the two have to move together.
    std::vector<std::string_view> plan(12, "#.................#");
    plan[0] = plan[11] = "###################";
    if (facing > 0) {
        plan[5] = "#####.............#";
        plan[7] = "#..B..............#";
        plan[8] = plan[9] = plan[10] = "#.................D";
    } else {
        plan[5] = "#.............#####";
        plan[7] = "#..............B..#";
        plan[8] = plan[9] = plan[10] = "D.................#";
    }
    return {.plan = plan,
            .legend = {{'D', {"obj_door_auto_U"}},
                       {'B', {.obj = "obj_hotboy1", .x_scale = static_cast<double>(facing)}}},
            .id = {9, 8},
            .record = {{"quest", facing > 0 ? "qu_013" : "qu_016"}}};
}

class Hotboy : public Arena {
protected:
    /// Walks in from the side of the door and waits for the boss to talk.
    void enter_fight(int facing, int flows_cleared = 0) {
        // The arena has the id {9, 8}, so the room beside it must be 10 for a door on the right
        // and 8 for one on the left. The player starts in the column next to the arena: for facing
        // 1 that is column 0 of room 10, and the walk goes left.
        const TestRoom beside{.plan = {facing > 0 ? "@................" : "................@", "",
                                       "###################"},
                              .id = {facing > 0 ? 10 : 8, 8}};
        start_in_suit({beside, hot_arena(facing)}, [=](Progress& progress) {
            progress.abilities = 1;
            progress.flows_cleared = flows_cleared;
        });
        walk_in(facing);
    }

    void walk_in(int facing) {
        const Key toward = facing > 0 ? keys::left : keys::right;
        // The key is held only until the screen starts to change, so that the test adds no steps
        // of its own inside the arena. The door's disappearance then marks the end of the entry. A
        // second entry after a death uses this too, without building the rooms again.
        hold(toward);
        ASSERT_TRUE(wait_until([&] { return screen_is_changing(game()); }));
        release(toward);
        ASSERT_TRUE(wait_until([&] { return !game().exists<obj_door_auto_U>(); }));
    }

    obj_hotboy1& boss() { return the<obj_hotboy1>(); }
    obj_custom9& core() { return the<obj_custom9>(); }

    /// The animation files that the fight has played, by the time the condition holds.
    bool fight_until(const std::function<bool()>& condition, int most_frames) {
        return watch_until(
            [&] {
                // The file is noted before the condition is tested, so the one showing on the last
                // frame is in the set as well. The set is not emptied during a test, so a check
                // that a file has not been played must come before the wait that plays it.
                played.insert(boss().c_anim_index);
                return condition();
            },
            most_frames);
    }
    std::set<std::string> played;

    /// Stands in a gap between two lava columns, facing him, and jumps to shoot his head from the
    /// top of each jump. False if the player died.
    bool fight_by_keys(int most_frames) {
        const int facing = boss().facing();
        const double post = facing > 0 ? 104 : 200;
        for (int frame = 0; frame < most_frames && core_alive(); ++frame) {
            if (!game().exists<obj_player>()) return false;
            const bool grounded = player().grounded;
            const double to_post = post - player().x;
            const bool facing_him = player().facing == -facing;
            // Walks to within 2 pixels of the post first, then steps towards the boss only if the
            // player looks away from him. With the post at 104, x 110 gives -6 and so a step left;
            // x 105 is close enough, and 0 then means ready to jump.
            const int way = std::abs(to_post) > 2 ? sign(to_post) : facing_him ? 0 : -facing;
            steer(grounded ? way : 0);
            // On the ground the key goes down for two frames and up for two, so a landing is
            // followed by a fresh press. In the air it stays down while the player rises, to get
            // the full height of the jump, and is let go on the way down.
            set_key(jump_key, grounded ? way == 0 && frame % 4 < 2 : player().vspd < 0);
            const bool high = player().y < 140;
            set_key(shoot_key, high && frame % 4 < 2);
            set_key(rocket_key, high && game().run.rocket_heat < 0.4 && frame % 2 == 0);
            wait(1);
        }
        let_go();
        return game().exists<obj_player>();
    }
    bool core_alive() { return game().exists<obj_custom9>() && the<obj_custom9>().hp > 0; }
};

TEST_F(Hotboy, WalksThePlayerInTalksThenPoursFromFourSpoutsOverTheColumns) {
    enter_fight(1);
    EXPECT_EQ(running_quest(game()), "qu_013");
    EXPECT_FALSE(boss().visible);
    EXPECT_EQ(count("obj_custom7"), 2);
    EXPECT_EQ(count("obj_custom8"), 2);
    EXPECT_EQ(count("obj_custom9"), 1);
    EXPECT_EQ(core().hp, 140);
    EXPECT_TRUE(core().exploit_blocker) << "no wall beside the lap";

    ASSERT_TRUE(wait_until([&] { return the<obj_controller>().state_step >= 3; }, 400));
    EXPECT_LT(player().x, 240);
    EXPECT_GT(player().x, 216) << "the walk stops at the first frame past 240";
    ASSERT_TRUE(talk_through());
    EXPECT_EQ(song(), mu_hot_boy);
    EXPECT_EQ(boss().state, Routine{state_hotboy_choose_flows});
    std::vector<double> columns;
    for (const auto& source : game().all<obj_lavaflow_source>()) columns.push_back(source.x);
    EXPECT_EQ(columns, (std::vector<double>{120, 168, 216, 264}));
}

TEST_F(Hotboy, FeintsFourTimesForEachRealPairAndShootsWithTheThird) {
    enter_fight(1);
    ASSERT_TRUE(talk_through());
    std::set<unsigned> real_pairs;
    for (int pair = 0; pair < 3; ++pair) {
        // Waits for the counter to return to 0 before waiting for its maximum. Without the first
        // wait, a count still standing at the maximum from the last pair would end the second wait
        // at once, and the same pair would be read twice.
        ASSERT_TRUE(fight_until([&] { return boss().choosecount == 0; }, 1500));
        ASSERT_TRUE(fight_until([&] { return boss().choosecount == boss().choosecountmax; }, 400));
        unsigned poured = 0;
        for (int i = 0; i < obj_hotboy1::sources; ++i) {
            const auto& source = *boss().flow[static_cast<std::size_t>(i)];
            EXPECT_FALSE(source.flowhold);
            // Sets one bit for each source whose timer is down to the warning time, with one tick
            // to spare. Sources 0 and 2 give 0b0101, 0 and 3 give 0b1001, 1 and 3 give 0b1010. Two
            // neighbouring columns, such as 0b0011, would fail the check below.
            if (source.inactive_timer <= hotboy_flow_warning + 1) poured |= 1U << i;
        }
        real_pairs.insert(poured);
        EXPECT_TRUE(poured == 0b0101 || poured == 0b1001 || poured == 0b1010) << poured;
        if (pair < 2) {
            EXPECT_EQ(boss().state, Routine{state_hotboy_choose_flows});
        }
    }
    EXPECT_EQ(boss().state, Routine{state_hotboy_shooting});
    ASSERT_TRUE(fight_until([&] { return game().exists<obj_hotlava_flow>(); }, 60))
        << "the third pair still pours as the shooting begins";

    // Serials are gathered on every frame of the shooting, because shots may be gone before he
    // returns to choosing flows. A count taken at the end would miss those. The bullets must come
    // to 4 * 3 + 1 = 13.
    std::set<std::uint64_t> bullets;
    std::set<std::uint64_t> bombs;
    ASSERT_TRUE(fight_until(
        [&] {
            for (const auto& bullet : game().all<obj_hotboy_bullet>())
                bullets.insert(bullet.serial());
            for (const auto& bomb : game().all<obj_hotboy_bomb>()) bombs.insert(bomb.serial());
            return boss().state == Routine{state_hotboy_choose_flows};
        },
        2000));
    EXPECT_EQ(bullets.size(), 4U * 3 + 1);
    EXPECT_EQ(bombs.size(), 2U);
    EXPECT_FALSE(game().exists<obj_hotboy_rocket>()) << "facing right, he fires no rockets";
    for (const auto* name : {"anim_hotboy_clench", "anim_hotboy_shoot_2", "anim_hotboy_shoot",
                             "anim_hotboy_talk", "anim_hotboy_jump"}) {
        EXPECT_TRUE(played.contains(name)) << name;
    }
}

TEST_F(Hotboy, FacingLeftHeLaunchesRocketsOnlyOnceHisHeadIsBadlyHurt) {
    enter_fight(-1, 1);
    EXPECT_EQ(running_quest(game()), "qu_016");
    EXPECT_EQ(core().hp, 170);
    ASSERT_TRUE(talk_through());
    ASSERT_TRUE(fight_until([&] { return boss().choosecount == 1; }, 600));
    EXPECT_FALSE(played.contains("anim_hotboy2_rocket_clench"));

    // Sets the health directly, so the rocket attack can be awaited without first shooting him
    // down from 170. The file set is checked just before this, while the health is still full.
    core().hp = 40;
    ASSERT_TRUE(fight_until([&] { return game().exists<obj_hotboy_rocket>(); }, 4000));
    EXPECT_TRUE(played.contains("anim_hotboy2_rocket_clench"));
    const auto& rocket = the<obj_hotboy_rocket>();
    EXPECT_TRUE(rocket.overlaps(*boss().bottom) || rocket.y < boss().bottom->y + 40)
        << "it leaves from his chest";
}

TEST_F(Hotboy, AHitEveryTickHoldsHisAttacksInTheStun) {
    enter_fight(1);
    ASSERT_TRUE(talk_through());
    enemy_take_damage(core(), 0.01, 1, 0);
    wait(2);  // The stun starts as the head's own stun ends, a tick later.
    const int round = boss().choosetimer;
    for (int frame = 0; frame < 120; ++frame) {
        // The hits are tiny so that two seconds' worth of them cannot bring the fight near its
        // end: 121 hits of 0.01 ask for 1.21 in all, against a health of 140. Only the stun is
        // under test, and an unchanged choosetimer shows that his round stands still meanwhile.
        enemy_take_damage(core(), 0.01, 1, 0);
        wait(1);
        ASSERT_TRUE(boss().plays("anim_hotboy_stun"));
    }
    EXPECT_EQ(boss().choosetimer, round);
    ASSERT_TRUE(wait_until([&] { return !boss().plays("anim_hotboy_stun"); }, 30));
    EXPECT_FALSE(boss().c_anim_interrupted);
}

TEST_F(Hotboy, IsBeatenByKeysAndLeavesHisWreckAndAnOpenRoom) {
    enter_fight(1);
    ASSERT_TRUE(talk_through());
    ASSERT_TRUE(fight_by_keys(12000));
    ASSERT_FALSE(core_alive());
    ASSERT_TRUE(wait_until([&] { return running_quest(game()) == "qu_035"; }, 10));
    wait(2);
    EXPECT_FALSE(game().exists<obj_lavaflow_source>());
    EXPECT_FALSE(boss().c_anim_interrupted) << "a stun's shooting file must not come back";
    // Read before the closing talk, which completes one more event. Read after it, the saved
    // number would be compared with a count that already includes that event.
    const int beats = progress().events_completed;
    ASSERT_TRUE(talk_through());
    EXPECT_EQ(progress().flows_cleared, 1);
    EXPECT_EQ(saved("events"), std::to_string(beats + 1)) << "the saved game holds the beat";
    EXPECT_TRUE(boss().visible);
    EXPECT_FALSE(game().exists<obj_custom9>());
    EXPECT_TRUE(doors_open());
    EXPECT_EQ(get_room_state(game()), RoomState::cleared);
}

TEST_F(Hotboy, ADeathMidFightRespawnsCleanlyAndTheFightCanBeTakenAgain) {
    enter_fight(1);
    ASSERT_TRUE(talk_through());
    ASSERT_TRUE(watch_until([&] { return boss().state == Routine{state_hotboy_shooting}; }, 2000));
    enemy_take_damage(core(), 30, 1, 0);
    // With one point of health left, a single point of damage is fatal. The player must be gone at
    // once, which the next check asks before any frame has run.
    game().run.cur_hp = 1;
    player_take_damage(player(), 1);
    ASSERT_FALSE(game().exists<obj_player>());
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_player>(); }, 600));
    EXPECT_FALSE(game().exists<obj_hotboy1>());
    for (const auto* left_over :
         {"obj_lavaflow_source", "obj_hotlava_flow", "obj_hotboy_bullet", "obj_hotboy_bomb"}) {
        EXPECT_EQ(count(left_over), 0) << left_over;
    }

    walk_in(1);
    EXPECT_EQ(running_quest(game()), "qu_013");
    // The core took a hit of 30 before the death, so the full 140 shows that the second fight does
    // not carry on from the first.
    EXPECT_EQ(core().hp, 140);
    ASSERT_TRUE(talk_through());
    ASSERT_TRUE(fight_by_keys(12000));
    EXPECT_FALSE(core_alive());
}

using HotboyFiles = Play;

/// Every file of both fights, as the player reads it, and whether its frames may fire.
TEST_F(HotboyFiles, EachLoadsPosesEveryPartOnEachFrameAndHandsOnToTheQueue) {
    start_in_suit();
    for (const int fight : {1, 2}) {
        const HotboyAnimations anim = hotboy_animations(fight);
        for (const std::string& name :
             {anim.talk, anim.clench, anim.stun, anim.idle, anim.shoot, anim.shoot_2,
              anim.rocket_shoot, anim.rocket_clench, anim.jump}) {
            SCOPED_TRACE(name);
            auto& owner = spawn<AnimationOwner>({152, 120});
            c_anim_initialize(owner, anim.idle);
            ASSERT_EQ(owner.c_anim_inst.size(), 5U);
            ASSERT_TRUE(c_anim_load_anim(owner, name, anim.idle));
            // Takes a copy, since playing the file to its end hands the owner on to the idle file.
            // The frame count compared at the end has to be that of the file under test.
            const AnimationFile file = *owner.c_anim_frames;
            ASSERT_GE(file.frame_count(), 2);
            const bool fires = name.find("shoot") != std::string::npos;
            const bool rockets = name.find("rocket") != std::string::npos;
            for (const int effect : file.effect) {
                // A plain shooting file may hold only effects 2 and 3 besides empty entries, and a
                // rocket shooting file only 4. In the other files, such as the talk or the rocket
                // clench, neither kind may turn up, or a pose without an attack would fire.
                EXPECT_EQ(effect == 2 || effect == 3,
                          fires && effect != no_track_entry && !rockets);
                EXPECT_EQ(effect == 4, rockets && effect != no_track_entry && fires);
            }
            const std::set<int> seen = play_checking_poses(owner, name, 0.2);
            EXPECT_TRUE(owner.plays(anim.idle)) << "the queue stalled";
            EXPECT_EQ(static_cast<int>(seen.size()), file.frame_count());
            remove_with_parts(owner);
        }
    }
}

TEST(HotboyBullets, FanOutByTheirCountInFlight) {
    struct Case {
        double multiplier;
        std::vector<double> speeds;
    };
    for (const auto& [multiplier, speeds] :
         {Case{1, {1, 2, 1.3, 2.3, 1.6, 0.9}}, Case{0.7, {2.4, 1.4, 2.1, 1.1}}}) {
        for (std::size_t n = 0; n < speeds.size(); ++n) {
            // The count passed in starts at 1, not 0: with multiplier 1 the first bullet gets
            // speed 1 and the second gets 2. The results are fractions, so they are compared with
            // a small tolerance.
            EXPECT_NEAR(hotboy_bullet_speed(multiplier, static_cast<int>(n) + 1), speeds[n], 1e-9)
                << multiplier << " " << n + 1;
        }
    }
}

}  // namespace
