/*
 * Runs small hand-built scripts through the quest runner and checks when steps run, when waits and
 * lines let go, and what a won fight leaves behind. A script goes in through qu_set and then
 * advances as frames pass, with its place kept in the controller's state_step and a null state
 * marking its end. Several steps append a mark to a trace string, so order and number of runs are
 * compared as text.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "core/data_files.h"
#include "core/game_manager.h"
#include "core/saves.h"
#include "enemies/enemy.h"
#include "quests/scene_play.h"
#include "quests/steps.h"
#include "world/doors/lock_door.h"
#include "world/services.h"

namespace {

struct QuestDriver : ScenePlay {
    QuestDriver() { start_in_suit(); }
};

TEST_F(QuestDriver, AWaitRunsItsHalfStepOncePerTickAndFreezesInAHitStop) {
    std::string trace;
    const auto note = [&](char mark) { return [&, mark](obj_controller&) { trace += mark; }; };
    // A wait of 0 skips its half step, so '!' must not show, while the wait of 3 runs 1.5 three
    // times: one dash before the freeze and two after it.
    const Script script{
        {0, in_turn({note('a'), wait_step(0)})},       {0.5, note('!')},
        {1, in_turn({note('b'), wait_step(3)})},       {1.5, note('-')},
        {2, in_turn({note('c'), finish().at_once()})},
    };
    qu_set(game(), script);
    wait(3);
    the<GAME_MANAGER>().pause_frames = 10;
    wait(10);
    EXPECT_EQ(trace, "ab-");
    wait(3);
    EXPECT_EQ(trace, "ab---c");
    EXPECT_EQ(the<obj_controller>().state, nullptr);
}

TEST_F(QuestDriver, TheFirstPressCompletesALineAndTheSecondMovesOn) {
    const Script script{{0, opening("A fixed text.", gary(0))}, {1, finish()}};
    qu_set(game(), script);
    wait(4);
    press(jump_key);
    EXPECT_EQ(the<obj_hud>().dialogtemp, U"A fixed text.");
    EXPECT_FALSE(player().under_manual_control());
    press(jump_key);
    EXPECT_TRUE(player().under_manual_control());
}

TEST_F(QuestDriver, APreludeRunsOnEveryTickOfItsStepsWaitsIncluded) {
    std::set<double> seen;
    const Script script{
        {{0, wait_step(2)},
         {1, wait_step(3)},
         {2, wait_step(1)},
         {3, wait_step(2)},
         {4, finish().at_once()}},
        {{1, 2, [&](obj_controller& quest) { seen.insert(quest.state_step); }}},
    };
    qu_set(game(), script);
    ASSERT_TRUE(wait_until([&] { return the<obj_controller>().state == nullptr; }));
    // The span 1 to 2 takes in the half step after 2, but neither 0.5 nor 3. A set drops repeats,
    // so this shows which steps were covered, not how often.
    EXPECT_EQ(seen, (std::set<double>{1, 1.5, 2, 2.5}));
}

TEST_F(QuestDriver, ALineWaitsForItsConditionBeforeItTakesTheConfirm) {
    bool landed = false;
    std::string trace;
    const Script script{
        {0, opening("Hold on.", gary(0))},
        {1, say("We are down.", gary(0)).once([&](const obj_controller&) { return landed; })},
        {2, [&](obj_controller&) { trace += 'x'; }},
    };
    qu_set(game(), script);
    wait(30);
    // Three presses are more than the opening line needs, so only the unmet condition can hold the
    // step at 1.
    press(jump_key);
    press(jump_key);
    press(jump_key);
    EXPECT_EQ(the<obj_controller>().state_step, 1);
    landed = true;
    press(jump_key);
    wait(3);
    // Step 2 has no way out and may write more than one x, so only the first is compared.
    EXPECT_EQ(trace.substr(0, 1), "x");
}

TEST_F(QuestDriver, ABossMovesItsOwnSceneOnAndNoOther) {
    std::string trace;
    const Script scene{
        {0, wait_step(1000)},
        {3,
         [&](obj_controller& quest) {
             trace += 'c';
             qu_reset(quest.game());
         }},
    };
    // The long wait keeps the scene at step 0, so step 3 can be reached only through qu_go_to.
    qu_set(game(), scene);
    wait(5);
    EXPECT_FALSE(qu_go_to(game(), qu_blank, 3));
    EXPECT_TRUE(qu_go_to(game(), scene, 3));
    wait(2);
    EXPECT_EQ(trace, "c");
}

TEST_F(QuestDriver, AWonFightHealsRecordsTheWinAndSavesThePlayerCentredUntilTheDoorsOpen) {
    std::string trace;
    const auto note = [&](char mark) { return [&, mark](obj_controller&) { trace += mark; }; };
    const Script outro{
        {0, fight_won()
                .at_once()
                .healed()
                .with_room_state(RoomState::cleared)
                .first(note('a'))
                .then(note('b'))
                .wait(2)},
        {1, once_doors_open(finish().at_once().with_area_theme(1000).with_story_beat())},
    };
    wait(60);
    // Off centre on purpose: the saved spawn_x of 152 is the middle of 19 cells of 16, not where
    // the player stood.
    player().x = 200;
    game().run.cur_hp = 1;
    const int beats = progress().events_completed;
    // A closed lock door, held shut by an enemy left in the room.
    spawn<obj_door1_U>({280, 168});
    auto& enemy = spawn<obj_enemy>({120, 60});

    qu_set(game(), outro);
    wait(1);
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(game().run.cur_hp, progress().max_hp);
    EXPECT_EQ(get_room_state(game()), RoomState::cleared);
    // Long enough to outlast the wait of 2, which leaves the closed door as the one thing holding
    // the script.
    wait(30);
    EXPECT_EQ(data_manager_load_json(game(), "default/save0.ini")["spawn_x"], "152");
    EXPECT_EQ(running_quest(game()), std::nullopt);  // An unnamed script: it still runs.
    EXPECT_FALSE(player().under_manual_control());

    enemy.remove_quietly();
    ASSERT_TRUE(wait_until([&] { return the<obj_controller>().state == nullptr; }));
    EXPECT_TRUE(player().under_manual_control());
    EXPECT_EQ(progress().events_completed, beats + 1);
}

}  // namespace
