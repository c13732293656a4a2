/*
 * Plays the submarine fight from the room on its left, and checks the arena's walls and the
 * missiles apart from it. The fight tests sail in, let the scene play, and then either win by a
 * walkthrough goal or set health, timers and states by hand to reach one stage quickly. Two
 * objects share the work: the submarine with its arms, and a controller that clears the walls for
 * the fight and puts them back in its teardown phase. Objects that may vanish during a test are
 * watched through a Ref, which can be asked whether its object still exists.
 */
#include "bosses/submarine/submarine.h"

#include <utility>
#include <vector>

#include "bosses/submarine/arena.h"
#include "bosses/submarine/projectiles.h"
#include "core/music.h"
#include "core/quest.h"
#include "enemies/pufferfish_spike.h"
#include "music.h"
#include "player/services.h"
#include "quests/story_actors.h"
#include "sounds/bosses/submarine.h"
#include "sprites/world/breakable.h"
#include "support/play.h"
#include "walkthrough/goals/goals.h"
#include "world/breakable/rock.h"
#include "world/doors/blast_door.h"
#include "world/liquid.h"
#include "world/services.h"

namespace {

using Phase = work_boss2_remove_walls::Phase;

constexpr RoomId dock_id{8, 8};
constexpr RoomId arena_id{9, 8};

/// Where the cat's submarine waits, left of the arena.
TestRoom dock(bool flooded) {
    // Rows 5 and 6 have no wall in the last column, which makes the way out to the right. They
    // must match the open rows in the arena's first column, or the submarine would sail into a
    // wall.
    return {.plan = {"###################", "#.................#", "#.................#",
                     "#.................#", "#.................#", "#............@.....",
                     "#..................", "###################", "###################",
                     "###################", "###################", "###################"},
            .id = dock_id,
            .map = 1,
            .flooded = flooded};
}

/// As the fight asks: one screen in water, entered from the left at y 80 to 112, no inner wall in
/// that band or in x 48 to 256, y 48 to 144, rock in the exit, and as many walls above the band as
/// below it for the two cursors that clear them.
TestRoom arena() {
    // A tile is 16 pixels, so rows 5 and 6 span y 80 to 112, and the last of the 19 columns is
    // centred on 18 * 16 + 8 = 296. The tests look for walls at that x. Moving the rock or the
    // opening means changing those numbers and the steering in sail_in too.
    return {.plan = {"###################", "###...............#", "#...............r.#",
                     "#.................#", "#.................#", ".................SR",
                     "..................R", "#.................#", "#.................#",
                     "#...............r.#", "###...............#", "###################"},
            .legend = {{'S', {"obj_boss2_sub"}},
                       {'R', {"obj_wall2", {"cut_this"}}},
                       {'r', {"obj_wall2"}}},
            .id = arena_id,
            .map = 1,
            .record = {{"quest", "qu_009"}},
            .flooded = true};
}

class SubmarineBoss : public Play {
protected:
    void enter(const Adjust& adjust = {}) {
        start_as_cat({dock(true), arena()}, [&](Progress& progress) {
            // The suit and the vehicle are set first and the caller's changes come last, so a test
            // can override either of them.
            progress.hassuit = true;
            progress.vehicle = vehicle_kind::submarine;
            if (adjust) adjust(progress);
        });
        sail_in();
    }

    void sail_in() {
        ASSERT_TRUE(wait_until(
            [&] { return game().exists<obj_player>() && player().under_manual_control(); }));
        // Through the opening, at y 80 to 112.
        hold(keys::right);
        ASSERT_TRUE(wait_until([&] {
            // Keeps the submarine near the middle of the opening, which is at y 96. Below 94 it is
            // steered down and above 100 up; between the two both keys are released, so it does
            // not swing from one to the other on every frame.
            set_key(keys::down, player().y < 94);
            set_key(keys::up, player().y > 100);
            return progress().current_room == arena_id;
        }));
        release(keys::right);
        release(keys::down);
        release(keys::up);
    }

    void set_key(Key key, bool down) { down ? hold(key) : release(key); }

    obj_boss2_sub& sub() { return the<obj_boss2_sub>(); }
    work_boss2_remove_walls& controller() { return the<work_boss2_remove_walls>(); }
    obj_boss2_arm_socket& arm(int index) { return *sub().arm_at(index); }
    SoundId song() { return the<MUSIC_MANAGER>().current_song_index; }

    /// The fight has begun, and the submarine is held still, so that only what a test does acts.
    void hold_the_boss() {
        ASSERT_TRUE(talk_through());
        // Stopping the submarine first keeps it from launching anything more. The arms are then
        // drawn in and stopped one by one, since each has a routine of its own. Grenades already
        // in flight go last, so that a test which counts missiles starts from none.
        sub().state = scr_none;
        for (int index = 0; index < obj_boss2_sub::arm_count; ++index) {
            process_boss2_arm_reset_segments(arm(index));
            arm(index).state = scr_none;
        }
        game().remove_all<obj_boss2_claw_grenade>();
    }

    void pursue(const walkthrough::Goal& goal) {
        walkthrough::Pilot pilot{driver, 1};
        // The pilot gets its starting room and the goal's own patience before the goal takes over
        // the keys, so the limit belongs to the goal and not to this test.
        pilot.measure_from(progress().current_room);
        pilot.set_patience(goal.patience);
        goal.pursue(pilot);
    }

    /// Every wall inside the screen, with its look.
    std::vector<std::pair<Ref<obj_wall>, SpriteId>> inner_walls() {
        std::vector<std::pair<Ref<obj_wall>, SpriteId>> walls;
        for (auto& wall : game().all<obj_wall>()) {
            // The bounds are strict and test the centre, so the ring that closes the arena, with
            // walls at x -8 and 312, is left out. The sprite is stored beside the reference
            // because the fight may change a wall's look, and the old one is needed to compare
            // with.
            if (wall.x > 0 && wall.x < screen_width && wall.y > 0 && wall.y < screen_height) {
                walls.emplace_back(wall, wall.sprite);
            }
        }
        return walls;
    }
};

TEST_F(SubmarineBoss, TheIntroOpensTheArenaShowsTheBossAndHandsOverTheFight) {
    enter();
    EXPECT_EQ(running_quest(game()), "qu_009");
    EXPECT_FALSE(sub().visible);
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_mouse>(); }, 1000) || talk_through());

    ASSERT_TRUE(talk_through());
    EXPECT_EQ(song(), mu_submarine_fight);
    EXPECT_TRUE(player().under_manual_control());
    EXPECT_GE(player().x, 64);
    EXPECT_FALSE(game().exists<obj_mouse>());
    EXPECT_EQ(controller().state, Phase::fight);
    EXPECT_EQ(game().run.boss_hud_target.get(), &sub());
    EXPECT_TRUE(sub().visible && sub().state == state_boss2_sub_barrage1);
    for (int index = 0; index < obj_boss2_sub::arm_count; ++index) EXPECT_TRUE(arm(index).visible);

    // Only rock and the last column are left, the column in the look of rock; a ring closes the
    // screen.
    for (const auto& [wall, look] : inner_walls()) {
        EXPECT_TRUE(wall->is<obj_wall2>() || (wall->x == 296 && look == spr_rock))
            << wall->x << ", " << wall->y;
    }
    // Each point lies half a tile beyond one edge of the 304 by 192 screen: left, right, top and
    // bottom. A gap in the middle of any side would show here.
    for (const Vec2 outside : {Vec2{-8, 96}, Vec2{312, 96}, Vec2{152, -8}, Vec2{152, 200}}) {
        EXPECT_TRUE(game().at_point<obj_wall>(outside)) << outside.x << ", " << outside.y;
    }
}

TEST_F(SubmarineBoss, IsBeatenByKeysAndTheArenaComesBackAsItWas) {
    enter();
    // Taken before the scene has been played through, so that positions and looks can be compared
    // with those from before the fight. A list made later could already hold walls that were moved
    // or given the look of rock.
    const auto walls = inner_walls();
    const int story_beats = progress().events_completed;
    pursue(walkthrough::beat_submarine());

    EXPECT_FALSE(game().exists<obj_boss2_sub>() || game().exists<work_boss2_remove_walls>());
    EXPECT_FALSE(game().exists<obj_boss2_sub_dummy>() || game().exists<obj_boss2_arm_socket>());
    for (const auto& [wall, look] : walls) {
        // A wall that no longer exists has no position to compare, so it is checked by its stored
        // look and skipped. This has to come before the lines below, which reach through the
        // reference.
        if (wall.gone()) {
            EXPECT_EQ(look, spr_rock) << "only rock breaks";
            continue;
        }
        EXPECT_EQ(wall->position(), wall->start_position());
        EXPECT_EQ(wall->sprite.get(), look) << wall->x << ", " << wall->y;
    }
    EXPECT_FALSE(game().exists<obj_wall2>() || game().exists<obj_boss2_seg_wall>());
    EXPECT_EQ(progress().events_completed, story_beats + 1);
    EXPECT_EQ(song(), the<MUSIC_MANAGER>().current_main_theme);
    EXPECT_TRUE(player().under_manual_control());

    // Beaten, it stays beaten, and its scene ends as the screen slides in.
    player_take_final_hit(player());
    ASSERT_TRUE(wait_until([&] { return !game().exists<obj_player>(); }));
    // The player must first be seen to vanish, or this wait could be met by the one from before
    // the death. It also asks that no quest runs, so the checks below look at the room after its
    // scene has ended.
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_player>() && !running_quest(game()); }));
    EXPECT_EQ(progress().current_room, arena_id);
    EXPECT_EQ(player().x, 152) << "saved in the middle";
    EXPECT_FALSE(game().exists<obj_boss2_sub>() || game().exists<obj_boss2_arm_socket>());
    EXPECT_FALSE(game().at_point<obj_wall2>({296, 88})) << "the exit stays open";
}

TEST_F(SubmarineBoss, ADeathInMidFightRespawnsCleanlyAndTheFightCanBeTakenAgain) {
    enter();
    ASSERT_TRUE(talk_through());
    // Damages the submarine and lets 200 ticks go by, so the death falls into a fight that is well
    // under way. The full health of 170 on the second visit then shows that nothing was carried
    // over, and the checks between look for a health bar, rocket or engine sound left behind.
    enemy_take_damage(sub(), 40, 0, 0);
    wait(200);
    player_take_final_hit(player());
    ASSERT_TRUE(wait_until([&] { return !game().exists<obj_player>(); }));
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_player>(); }));
    EXPECT_EQ(progress().current_room, dock_id);
    EXPECT_FALSE(game().run.boss_hud_active || game().run.boss_hud_target);
    EXPECT_FALSE(game().exists<work_boss2_remove_walls>() || game().exists<obj_boss2_rocket>());
    EXPECT_FALSE(game().audio.playing(snd_boss2_SubMovementLoop));

    sail_in();
    EXPECT_EQ(running_quest(game()), "qu_009");
    EXPECT_EQ(sub().hp, 170);
    ASSERT_TRUE(talk_through());
    EXPECT_EQ(controller().state, Phase::fight);
    EXPECT_EQ(game().run.boss_hud_target.get(), &sub());
}

TEST_F(SubmarineBoss, AtTheThirdWaterLevelTheRoomIsDrainedAsItIsBuiltAndNoScenePlays) {
    start_in_suit({dock(false), arena()}, [](Progress& progress) { progress.water_level = 3; });
    ASSERT_TRUE(wait_until([&] { return player().under_manual_control(); }));
    hold(keys::right);
    ASSERT_TRUE(wait_until([&] { return progress().current_room == arena_id; }));
    // Checked as soon as the current room changes, before the screen has finished sliding. Water
    // that was removed only after the slide would fail here, although the plan itself asks for a
    // flooded room. The two ticks after the slide give a scene the chance to start, which it must
    // not do.
    EXPECT_FALSE(game().exists<obj_lavatop>());
    ASSERT_TRUE(wait_until([&] { return !screen_is_changing(game()); }));
    wait(2);
    EXPECT_FALSE(running_quest(game()));
    EXPECT_FALSE(game().exists<obj_mouse>() || game().exists<work_boss2_remove_walls>());
    EXPECT_FALSE(sub().visible || game().run.boss_hud_active);
    EXPECT_TRUE(player().under_manual_control());
}

TEST_F(SubmarineBoss, AnArmLetsGoOfWhatTheSubmarinesHealthCallsForAtFullLength) {
    struct Case {
        int arm;
        void (*launch)(obj_boss2_arm_socket&);
        double hp;
        const char* released;
    };
    enter();
    hold_the_boss();
    for (const auto [index, launch, hp, released] :
         {Case{1, process_boss2_shootarm_half_grenade, 170, "obj_boss2_claw_grenade"},
          {0, process_boss2_shootarm_half_grenade, 70, "obj_boss2_rocket"},
          {2, process_boss2_shootarm_fifth_grenade, 70, "obj_boss2_mine"},
          {3, process_boss2_shootarm, 70, nullptr}}) {
        // The launch happens at full health and the health under test is set only afterwards. Arm
        // 0 is launched at 170 and must still let go of a rocket, because the submarine is at 70
        // by the time the arm is fully out.
        sub().hp = 170;
        launch(arm(index));
        // Counted at the release, not at the launch.
        sub().hp = hp;
        const double length = arm(index).armlengthmax;
        ASSERT_TRUE(wait_until([&] { return arm(index).armlength >= length; }, 100));
        for (const char* kind : {"obj_boss2_claw_grenade", "obj_boss2_rocket", "obj_boss2_mine"}) {
            // Each kind is counted, so a wrong missile fails as well as a missing one. For arm 3
            // released is null, and the test for null comes first because comparing a string view
            // with a null pointer is not allowed. All three counts must then be 0.
            EXPECT_EQ(count(kind), released && std::string_view(kind) == released ? 1 : 0)
                << index << kind;
        }
        EXPECT_EQ(arm(index).armwave_claw->iindex, obj_boss2_claw::empty);
        ASSERT_TRUE(wait_until([&] { return arm(index).idle(); }, 200));
        EXPECT_FALSE(arm(index).armwave_claw->visible);
        // Clears whatever was let go, so that the next case counts only its own missile.
        game().remove_all<obj_boss2_claw_grenade>();
        game().remove_all<obj_boss2_rocket>();
        game().remove_all<obj_boss2_mine>();
    }
}

TEST_F(SubmarineBoss, AFullArmIsOutInEightyThreeTicksAndTheDigitKeysLaunchPairs) {
    enter();
    hold_the_boss();
    process_boss2_shootarm(arm(0));
    // Two waits pin down the exact tick: after 82 the arm is still short of 28, and after one more
    // it is there. A single wait of 83 would also pass if the arm were out early.
    wait(82);
    EXPECT_LT(arm(0).armlength, 28);
    wait(1);
    EXPECT_EQ(arm(0).armlength, 28);
    // The expected place works out as 286 - 179.2 - 8 = 98.8, and the tolerance of 9 accepts
    // anything from 89.8 to 107.8.
    EXPECT_NEAR(arm(0).armwave_claw->x, 280 + 6 - 28 * 8 * 0.8 - 8, 9);
    ASSERT_TRUE(wait_until([&] { return arm(0).idle(); }, 300));

    press('9');
    EXPECT_TRUE(arm(2).state == state_boss2_arm_extend && arm(3).state == state_boss2_arm_extend);
    EXPECT_TRUE(arm(0).idle() && arm(1).idle());
    wait(20);
    press('9');  // An arm that is out comes back.
    EXPECT_TRUE(arm(2).state == state_boss2_arm_retract && arm(3).state == state_boss2_arm_retract);
}

TEST_F(SubmarineBoss, BelowAHundredAndThirtyFiveItBuildsAShieldAndSendsItGliding) {
    enter();
    ASSERT_TRUE(talk_through());
    // Sets the health below the limit and lets the timer run out on the next ticks, instead of
    // waiting for the fight to get there. The state is later set to the tracing of the circle
    // directly, at index 2 and with the timer at 1, which leaves less of the circle to sit
    // through.
    sub().hp = 120;
    sub().circletimer = 1;
    ASSERT_TRUE(wait_until([&] { return sub().state == state_boss2_sub_approach_circle; }, 400));
    sub().circle_index = 2;
    sub().circletimer = 1;
    sub().state = state_boss2_sub_trace_circle;
    ASSERT_TRUE(wait_until([&] { return sub().state == state_boss2_shield_barrage; }, 1500));
    EXPECT_EQ(game().count<obj_boss2_seg_wall>(), 17);
    EXPECT_TRUE(game().at_point<obj_boss2_seg_wall>({214, 96}));
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_boss2_seg_grenade>(); }, 200));
    EXPECT_FALSE(game().exists<obj_boss2_seg_wall>());
    ASSERT_TRUE(wait_until([&] { return sub().state == state_boss2_sub_approach_circle; }, 2000));
}

TEST_F(SubmarineBoss, TheOutroOnlyTearsDownAnArenaThatExists) {
    enter();
    ASSERT_TRUE(talk_through());
    // The controller goes first, so the ending starts with no arena to close. No tick passes
    // between the removals and the check, so the ending must be the running quest at once. Control
    // given back at the end shows that the scene did not get stuck waiting for the teardown.
    game().remove_all<work_boss2_remove_walls>();
    game().remove_all<obj_boss2_sub>();
    ASSERT_EQ(running_quest(game()), "qu_boss2_ending");
    ASSERT_TRUE(talk_through());
    EXPECT_TRUE(player().under_manual_control());
}

/// A wreck met out of the arena, where the cat on the floor cannot rise to the middle, still hands
/// the player back: with no arena to close there is nothing to steer clear of.
TEST_F(SubmarineBoss, AWreckOutOfTheArenaHandsThePlayerBack) {
    start_as_cat();
    ASSERT_TRUE(wait_until([&] { return player().under_manual_control() && player().grounded; }));
    ASSERT_GT(player().y, 144);
    spawn<obj_boss2_sub_dummy>({152, 120});
    ASSERT_EQ(running_quest(game()), "qu_boss2_ending");
    ASSERT_TRUE(talk_through());
    EXPECT_TRUE(player().under_manual_control());
}

class SubmarineArena : public Play {};

TEST_F(SubmarineArena, ItTakesTheBlastDoorAndTheWallsAwayAndPutsAnOddNumberBackWhole) {
    TestRoom room = arena();
    room.plan[4] = "[.................#";  // A blast door in place of a wall: an odd count.
    room.plan[8] = "#.@...............#";
    room.legend['['] = {"obj_shootdoor"};
    // Without the quest in its record the room does not name the intro, and the test creates the
    // controller itself. That leaves the clearing and the rebuilding of the walls to be watched
    // without the scene.
    room.record.clear();
    start_as_cat({room}, [](Progress& progress) {
        progress.hassuit = true;
        progress.vehicle = vehicle_kind::submarine;
    });
    std::vector<std::pair<Ref<obj_wall>, SpriteId>> walls;
    for (auto& wall : game().all<obj_wall>()) walls.emplace_back(wall, wall.sprite);

    const Ref<obj_shootdoor_dummy> bubble = game().first<obj_shootdoor_dummy>();
    ASSERT_TRUE(bubble);

    auto& controller = game().create<work_boss2_remove_walls>({0, 0});
    // The controller disappears by itself at the end of its teardown. The plain reference must not
    // be used after that, so the Ref is what the last wait asks.
    const Ref<work_boss2_remove_walls> watched = controller;
    ASSERT_TRUE(wait_until([&] { return controller.state == Phase::fight; }, 1000));
    EXPECT_EQ(controller.instances.size() % 2, 1U);
    EXPECT_FALSE(bubble->visible || game().at_point<obj_wall>(bubble->start_position()));
    // Two rows of the scan meet a wall of the last column, which is taken once.
    EXPECT_EQ(game().at_point<obj_wall>({296, 72})->sprite.get(), spr_rock);
    for (const auto& [wall, look] : walls) {
        // Leaves out the last column, whose walls stay and only take on the look of rock. Of the
        // others, left of x 296 and inside the screen, only breakable rock may still be there.
        if (wall->x > 0 && wall->x < 296 && wall->y > 0 && wall->y < screen_height) {
            EXPECT_TRUE(wall->is<obj_wall2>()) << wall->x << ", " << wall->y;
        }
    }

    controller.state = Phase::teardown;
    ASSERT_TRUE(wait_until([&] { return !watched; }, 1000));
    for (const auto& [wall, look] : walls) {
        // A wall that is gone cannot be compared and is passed over. Those that remain must be
        // back at their starting place with their first look, including the one left over when the
        // odd number is split into pairs.
        if (!wall) continue;
        EXPECT_EQ(wall->position(), wall->start_position());
        EXPECT_EQ(wall->sprite.get(), look) << wall->x << ", " << wall->y;
    }
    EXPECT_TRUE(bubble->visible);
}

// ---- Missiles, in a room of their own ----

class SubmarineMissiles : public Play {
protected:
    // The ledge in row 6 holds the player up off the floor, which leaves room for a rocket to
    // start lower than the player and climb. The start is in the constructor, so each test gets a
    // new room.
    SubmarineMissiles() {
        TestRoom room = walled_room();
        room.plan[5] = "#..............@..#";
        room.plan[6] = "#.............###.#";
        start_in_suit({room});
    }
};

TEST_F(SubmarineMissiles, ARocketTurnsTheShortWayUpAndEightWaysOnly) {
    ASSERT_TRUE(wait_until([&] { return player().on_ground(); }));
    // The player lies at 10 degrees from it: from 180 it turns through 90, not 270.
    auto& rocket = spawn<obj_boss2_rocket>(player().position() + Vec2{-200, 35});
    // The rocket starts 200 pixels to the left and 35 below, and atan(35 / 200) is about 10
    // degrees. From 180 that is 170 degrees by way of 90 and 190 by way of 270, so it should
    // climb. It turns in steps of 45, and the waits look at it after 10, 25 and 45 ticks.
    wait(10);
    EXPECT_EQ(rocket.actualdir, 180);
    wait(15);
    EXPECT_EQ(rocket.actualdir, 135);
    wait(20);
    EXPECT_EQ(rocket.actualdir, 90);
    EXPECT_LT(rocket.vspd, 0);
}

TEST_F(SubmarineMissiles, AMineShotFiveTimesBlowsUpWithoutSpikes) {
    auto& mine = spawn<obj_boss2_mine>({200, 60});
    const Ref<obj_boss2_mine> watched = mine;
    // Asks the Ref before each hit, because the mine reference is no longer valid once the mine
    // has blown up. The whole test takes at most 17 ticks, far fewer than the 181 after which a
    // mine bursts on its own, so only the hits can have ended it.
    for (int hit = 0; hit < 5 && watched; ++hit) {
        enemy_take_damage(mine, 1, 0, 0);
        wait(3);
    }
    wait(2);
    EXPECT_FALSE(watched);
    EXPECT_FALSE(game().exists<obj_pufferfish_spike>());
}

TEST_F(SubmarineMissiles, AnUnshotMineBurstsIntoEightSpikesOnItsHundredAndEightyFirstTick) {
    auto& mine = spawn<obj_boss2_mine>({200, 60});
    const Ref<obj_boss2_mine> watched = mine;
    // The mine must outlast 180 ticks and be gone one tick later, which fixes the moment exactly.
    // The spikes are counted on that same tick, before they have had time to fly off or hit
    // anything.
    wait(180);
    EXPECT_TRUE(watched);
    wait(1);
    EXPECT_FALSE(watched);
    EXPECT_EQ(game().count<obj_pufferfish_spike>(), 8);
}

TEST_F(SubmarineMissiles, AClawGrenadeGlidesThroughWallsAndTheOthersStopAtThem) {
    struct Case {
        const char* kind;
        bool passes;
    };
    for (const auto [kind, passes] : {Case{"obj_boss2_claw_grenade", true},
                                      {"obj_boss2_seg_grenade", false},
                                      {"obj_boss2_bullet", false}}) {
        auto& missile = driver.spawn(kind, {40, 60});
        // The missile is held as a plain Instance because its kind is given by name. One that
        // stopped at the wall is already gone and must not be touched; one that passed is removed,
        // so that it does not fly on into the next case.
        const Ref<Instance> watched{missile};
        wait(20);  // Into the left-hand wall.
        EXPECT_EQ(static_cast<bool>(watched), passes) << kind;
        if (watched) watched->remove();
    }
}

}  // namespace
