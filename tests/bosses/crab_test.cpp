/*
 * Plays the crab fight from the door to the ending, and tests its animation files and hazards
 * apart from it. The fight tests share a fixture that walks the player into a model of the pool,
 * keeps the player healthy while watching and counts shots across calls. They follow the fight by
 * the crab's state routine, which moves from the submerged attacks through the draining of the
 * pool to the fight on its floor. The other two suites start an ordinary room and spawn just the
 * objects they need.
 */
#include "bosses/crab/crab.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bosses/animation_check.h"
#include "bosses/arena.h"
#include "bosses/crab/hazards.h"
#include "core/quest.h"
#include "enemies/bomb.h"
#include "enemies/flamebot.h"
#include "music.h"
#include "quests/services.h"
#include "sounds/bosses/crab.h"
#include "world/breakable/rock.h"
#include "world/liquids/lava.h"

namespace {

/// The crab's pool as the kilns build it: banks at floor 128, the lava between them with a step at
/// each end, platforms over it of plain wall and of flame blocks, the lock door on the right.
TestRoom crab_pool() {
    // Each character is a tile of 16 pixels, so the banks in row 8 have their top at 128 and the
    // platforms in row 6 have their middle at 104. Tests that look for platforms rely on that
    // height.
    return {.plan = {"###################",  //
                     "#.................#",  //
                     "#.................#",  //
                     "#.................#",  //
                     "#.................#",  //
                     "#.................D",  //
                     "#..###..fff..###..D",  //
                     "#.................D",  //
                     "##LLLLLLLLLLLLLLL##",  //
                     "###LLLLLLCLLLLLL###",  //
                     "###LLLLLLLLLLLLL###",  //
                     "###################"},
            .legend = {{'D', {"obj_door_auto_U"}},
                       {'L', {"obj_hotlava"}},
                       {'f', {"obj_timed_flameblock"}},
                       {'C', {"obj_boss3"}}},
            .id = {9, 8},
            .record = {{"quest", "qu_020"}}};
}

// The first entry must stay first: the file test starts every owner on it and queues it after each
// of the others.
const std::vector<std::string> crab_files = {"anim_crab_submerged_idle",
                                             "anim_crab_submerged_equip_claws",
                                             "anim_crab_handsup_idle",
                                             "anim_crab_shoot_left",
                                             "anim_crab_submerged_retract_arms",
                                             "anim_crab_charging_lavaspray",
                                             "anim_crab_lavaspray",
                                             "anim_crab_ground_handsup_idle",
                                             "anim_crab_ground_walk",
                                             "anim_crab_ground_prepare_poised",
                                             "anim_crab_ground_poised_idle",
                                             "anim_crab_ground_dash_prepare",
                                             "anim_crab_ground_dash",
                                             "anim_crab_ground_prepare_handsup"};

class Crab : public Arena {
protected:
    void enter_fight() {
        // This room lies to the right of the pool, so the player walks in leftward, unlike in the
        // arenas that Arena::enter builds.
        const TestRoom beside{
            .plan = {"@..................", "", "###################", "###################",
                     "###################", "###################"},
            .id = {10, 8}};
        start_in_suit({beside, crab_pool()}, [](Progress& progress) { progress.abilities = 1; });
        hold(keys::left);
        ASSERT_TRUE(wait_until([&] { return screen_is_changing(game()); }));
        release(keys::left);
        // The fight can be looked at only once the entrance doors have gone; until then the player
        // is still coming in.
        ASSERT_TRUE(wait_until([&] { return !game().exists<obj_door_auto_U>(); }));
    }

    obj_boss3& crab() { return the<obj_boss3>(); }
    obj_custom0& body() { return the<obj_custom0>(); }
    bool in(void (*state)(obj_boss3&)) {
        // Answers false once the crab is gone, so a wait can go on past its death.
        return game().exists<obj_boss3>() && crab().state == Routine{state};
    }

    /// Watches in good health, counting the shots that the claws fire.
    bool fight_until(const std::function<bool()>& condition, int most_frames) {
        return watch_until(
            [&] {
                if (game().exists<obj_boss3>()) {
                    const bool shooting = crab().plays("anim_crab_shoot_left");
                    // Counts the start of the animation, not its frames: a shot that plays for
                    // many frames adds one.
                    if (shooting && !was_shooting) ++shots;
                    was_shooting = shooting;
                }
                return condition();
            },
            most_frames);
    }
    // Both are kept between calls, so the total covers the whole test and a shot still playing
    // when one wait ends is not counted again by the next.
    int shots = 0;
    bool was_shooting = false;
};

TEST_F(Crab, WaitsWhileTheBoxIsHeldThenTurnsLeftToItsSong) {
    enter_fight();
    EXPECT_EQ(running_quest(game()), "qu_020");
    EXPECT_FALSE(crab().visible);
    // The numbers add up to nine parts; the claws account for the pairs.
    for (const auto& [part, number] :
         std::vector<std::pair<std::string, int>>{{"obj_custom0", 1},
                                                  {"obj_custom1", 2},
                                                  {"obj_custom2", 2},
                                                  {"obj_custom3", 1},
                                                  {"obj_custom4", 1},
                                                  {"obj_custom5", 1},
                                                  {"obj_custom6", 1}}) {
        EXPECT_EQ(count(part), number) << part;
    }
    EXPECT_EQ(body().hp, 170);
    ASSERT_TRUE(crab().left_claw && crab().right_claw);
    // Multiplying by the facing makes the check hold whichever way the crab looks. A claw 20
    // pixels to the left gives -20 when facing is 1, and so does one 20 to the right when it is
    // -1.
    EXPECT_LT((crab().left_claw->x - body().x) * crab().facing(), 0) << "paired as first posed";
    EXPECT_GT((crab().right_claw->x - body().x) * crab().facing(), 0);
    EXPECT_FALSE(crab().left_claw->visible);

    ASSERT_TRUE(wait_until([&] { return the<obj_controller>().state_step >= 2; }, 300));
    // Far longer than the crab would need to start by itself, which shows that it is the talk that
    // holds it.
    wait(400);  // The talk is held: nobody confirms.
    EXPECT_TRUE(in(crab_wait));
    ASSERT_TRUE(talk_through());
    EXPECT_TRUE(in(crab_state_submerged_idle));
    EXPECT_EQ(crab().facing(), -1);
    EXPECT_EQ(song(), mu_crab);
    for (const auto& block : game().all<obj_timed_flameblock>()) EXPECT_FALSE(block.active);
}

TEST_F(Crab, ShootsThreeTimesInEachOfTwoAttacksThenDrainsThePoolAndFightsOnItsFloor) {
    enter_fight();
    ASSERT_TRUE(talk_through());
    ASSERT_TRUE(fight_until([&] { return in(crab_state_submerged_drainpool); }, 6000));
    // Three shots in each of two attacks.
    EXPECT_EQ(shots, 6);
    // The count starts at 2 and falls with each attack, so 0 means that none is left. A crab
    // driven here early by damage still has 2.
    EXPECT_EQ(crab().state_count, 0);
    EXPECT_EQ(count("obj_hotlava_flow_beam_v"), 2);

    ASSERT_TRUE(fight_until([&] { return in(crab_state_ground_walk); }, 3000));
    EXPECT_FALSE(game().exists<obj_hotlava>());
    EXPECT_FALSE(game().exists<obj_wall2>()) << "the melted platforms stay";
    EXPECT_FALSE(game().audio.playing(snd_drain_lavapool));
    for (const auto& block : game().all<obj_timed_flameblock>()) {
        EXPECT_TRUE(block.flaming) << block.x;
    }
    int plain_platforms = 0;
    for (const auto& wall : game().all<obj_wall>()) {
        // Adds one for each wall in the platforms' row that is not a flame block; flame blocks are
        // walls too and would otherwise be counted.
        plain_platforms += std::abs(wall.y - 104) < 1 && !wall.is<obj_timed_flameblock>();
    }
    EXPECT_LT(plain_platforms, 6) << "the beams melt the plain platforms that they pass";

    ASSERT_TRUE(fight_until([&] { return in(crab_state_ground_poised); }, 2000));
    ASSERT_TRUE(fight_until([&] { return in(crab_state_ground_dash); }, 400));
    // The collider is there for the dash and must be gone again when the crab walks.
    EXPECT_TRUE(game().exists<obj_enemy_collider>()) << "the leading claw strikes";
    ASSERT_TRUE(fight_until([&] { return game().exists<obj_flamebot_flame>(); }, 400));
    ASSERT_TRUE(fight_until([&] { return in(crab_state_ground_walk); }, 1000));
    EXPECT_FALSE(game().exists<obj_enemy_collider>());
    // Shots have been counted all along, so this also covers the time on the pool floor.
    EXPECT_EQ(shots, 6) << "a third attack never comes";
}

TEST_F(Crab, HurtBelowItsThresholdBeforeItsFirstAttackItGoesStraightForTheSpray) {
    enter_fight();
    ASSERT_TRUE(talk_through());
    // Struck before the first attack: 45 of its 170 is enough to make it skip the attacks.
    enemy_take_damage(body(), 45, -1, 0);
    ASSERT_TRUE(fight_until([&] { return in(crab_state_submerged_drainpool); }, 3000));
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(crab().state_count, 2);
}

TEST_F(Crab, DeathDuringTheDrainLeavesNothingBehindAndTheOutroSaves) {
    enter_fight();
    ASSERT_TRUE(talk_through());
    enemy_take_damage(body(), 45, -1, 0);
    ASSERT_TRUE(fight_until([&] { return in(crab_state_submerged_drainpool); }, 3000));
    // Lets the drain get under way, so that its sound and beams exist when the crab dies and have
    // to be cleared up.
    wait(30);
    ASSERT_TRUE(game().audio.playing(snd_drain_lavapool));
    // More than the full 170, so it kills whatever the body has left.
    enemy_take_damage(body(), 200, -1, 0);
    ASSERT_TRUE(wait_until([&] { return running_quest(game()) == "qu_boss3_ending"; }, 60));
    wait(2);
    for (const auto* left_over :
         {"obj_boss3", "obj_custom0", "obj_custom1", "obj_custom2", "obj_custom3", "obj_custom4",
          "obj_custom5", "obj_custom6", "obj_hotlava_flow_beam_v", "obj_boss3_clawcharge",
          "obj_boss3_flamegenerator", "obj_enemy_collider"}) {
        EXPECT_EQ(count(left_over), 0) << left_over;
    }
    EXPECT_FALSE(game().audio.playing(snd_drain_lavapool));
    for (const auto& block : game().all<obj_timed_flameblock>()) EXPECT_FALSE(block.active);
    EXPECT_EQ(get_room_state(game()), RoomState::cleared);
    // Read before the talk, because finishing the talk is what adds the beat.
    const int beats = progress().events_completed;
    ASSERT_TRUE(talk_through());
    EXPECT_EQ(progress().events_completed, beats + 1);
    EXPECT_EQ(saved("events"), std::to_string(beats + 1)) << "the saved game holds the beat";
    EXPECT_TRUE(player().under_manual_control());

    // The returned reference is not kept, since the crab is expected to remove itself while being
    // created.
    spawn<obj_boss3>({152, 152});
    EXPECT_FALSE(game().exists<obj_boss3>()) << "a beaten crab does not come back";
}

TEST_F(Crab, ADeathMidFightRespawnsCleanlyAndTheFightCanBeTakenAgain) {
    enter_fight();
    ASSERT_TRUE(talk_through());
    ASSERT_TRUE(fight_until([&] { return in(crab_state_submerged_equip); }, 2000));
    enemy_take_damage(body(), 30, 1, 0);
    // Watching the fight has refilled the health, so it is set to 1 to make a single point of
    // damage fatal.
    game().run.cur_hp = 1;
    player_take_damage(player(), 1);
    ASSERT_FALSE(game().exists<obj_player>());
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_player>(); }, 600));
    for (const auto* left_over :
         {"obj_boss3", "obj_custom0", "obj_custom1", "obj_boss3_flamethrow_up",
          "obj_grenade_grenadier", "obj_boss3_flamegenerator"}) {
        EXPECT_EQ(count(left_over), 0) << left_over;
    }
    // The same walk as in enter_fight but without starting a new game, so that the room is entered
    // with whatever the death has left.
    hold(keys::left);
    ASSERT_TRUE(wait_until([&] { return screen_is_changing(game()); }));
    release(keys::left);
    ASSERT_TRUE(wait_until([&] { return !game().exists<obj_door_auto_U>(); }));
    EXPECT_EQ(running_quest(game()), "qu_020");
    // The earlier hit took 30, so full health shows that this is a new crab, and the count is back
    // at 2 as well.
    EXPECT_EQ(body().hp, 170);
    EXPECT_EQ(crab().state_count, 2);
}

using CrabFiles = Play;

TEST_F(CrabFiles, EachLoadsPosesEveryPartOnEachFrameAndHandsOnToTheQueue) {
    start_in_suit();
    for (const std::string& name : crab_files) {
        // Names the animation in every failure inside this round of the loop.
        SCOPED_TRACE(name);
        auto& owner = spawn<AnimationOwner>({152, 120});
        c_anim_initialize(owner, crab_files[0]);
        ASSERT_EQ(owner.c_anim_inst.size(), 9U);
        ASSERT_TRUE(c_anim_load_anim(owner, name, crab_files[0]));
        // A copy, because the owner's own frames are those of the next animation by the time the
        // frame count is compared.
        const AnimationFile file = *owner.c_anim_frames;
        ASSERT_GE(file.frame_count(), 2);
        std::set<int> effects;
        for (const int effect : file.effect) {
            if (effect != no_track_entry) effects.insert(effect);
        }
        const bool shoots = name == "anim_crab_shoot_left";
        // Only the shooting animation may fire effects, and just these two numbers.
        const std::set<int> expected = shoots ? std::set<int>{5, 6} : std::set<int>{};
        EXPECT_EQ(effects, expected);
        // At 0.25 each frame lasts four steps, so none is skipped. When the name is crab_files[0]
        // itself, handing on changes nothing that plays can see, and the helper runs its full 100
        // steps, enough for 25 frames.
        const std::set<int> seen = play_checking_poses(owner, name, 0.25);
        EXPECT_TRUE(owner.plays(crab_files[0])) << "the queue stalled";
        EXPECT_EQ(static_cast<int>(seen.size()), file.frame_count());
        // The owner's parts are objects of their own, so they must go with it or they would pile
        // up from round to round.
        remove_with_parts(owner);
    }
}

using CrabHazards = Play;

TEST_F(CrabHazards, AFlameBlockWarnsThirtyNineTimesAndOnlyTheFirstSounds) {
    start_in_suit();
    auto& first = spawn<obj_timed_flameblock>({104, 104});
    auto& second = spawn<obj_timed_flameblock>({120, 104});
    EXPECT_TRUE(first.makesound);
    EXPECT_FALSE(second.makesound);
    process_activate_flameblocks(game());
    int warnings = 0;
    int ticks = 0;
    // The limit ends the loop if the block never lights, and the checks below then fail instead of
    // hanging.
    while (!first.flaming && ticks < 400) {
        wait(1);
        ++ticks;
        // A blink eases on the next tick; the tick that lights the block holds the last one.
        warnings += !first.flaming && std::abs(first.iindex - 1.98) < 1e-9;
    }
    EXPECT_EQ(warnings, 39);
    EXPECT_EQ(ticks, 181);
    // An odd value that a restart would overwrite.
    first.tick_timer = 7;
    process_activate_flameblocks(game());
    EXPECT_EQ(first.tick_timer, 7) << "an active block is left as it is";
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_bombflame_top>(); }, 40));
    process_deactivate_flameblocks(game());
    // Both flags have to be off: a block may be active and still only warning.
    EXPECT_FALSE(first.active || first.flaming);
    EXPECT_FALSE(game().exists<obj_boss3_flamegenerator>());
}

TEST_F(CrabHazards, ABeamTurnsPlainWallsToRockAndLeavesFlameBlocksAndRock) {
    start_in_suit();
    auto& claw = spawn<obj_custom<1>>({200, 150});
    // Held by Ref, since the beam takes the wall away and a plain reference could not tell that it
    // has gone.
    const Ref<obj_wall> plain = spawn<obj_wall>({200, 104});
    const Ref<obj_timed_flameblock> block = spawn<obj_timed_flameblock>({200, 72});
    auto& beam = create_lava_beam(claw);
    EXPECT_EQ(beam.y, 16);
    // The beam is stretched from its own y of 16 down to the claw at 150: 134 pixels, or 8.375
    // lengths of 16. Both walls spawned above, at 104 and 72, lie in its way.
    EXPECT_DOUBLE_EQ(beam.y_scale, (150.0 - 16) / 16);
    ASSERT_TRUE(wait_until([&] { return !plain; }, 10));
    EXPECT_EQ(count("obj_wall2"), 1);
    EXPECT_TRUE(game().exists<obj_steam_cloud>());
    // More time in the beam must change nothing: the flame block stays, and the new rock is not
    // turned a second time.
    wait(10);
    EXPECT_TRUE(block);
    EXPECT_EQ(count("obj_wall2"), 1);
    // The beam lives only as long as its claw, so the reference to it must not be used after this.
    claw.remove();
    wait(1);
    EXPECT_FALSE(game().exists<obj_hotlava_flow_beam_v>());
}

}  // namespace
