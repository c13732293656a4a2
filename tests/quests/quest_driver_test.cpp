#include "core/game_manager.h"
#include "quests/scene_play.h"
#include "quests/steps.h"

namespace {

struct QuestDriver : ScenePlay {
    QuestDriver() { start_in_suit(); }
};

TEST_F(QuestDriver, AWaitRunsItsHalfStepOncePerTickAndFreezesInAHitStop) {
    std::string trace;
    const auto note = [&](char mark) { return [&, mark](obj_controller&) { trace += mark; }; };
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

}  // namespace
