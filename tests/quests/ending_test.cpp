/*
 * Follows the end of the game from the escape pod through the closing words and the credits back
 * to the title, and checks the figures, achievements and save that go with it. The first tests
 * call the calculations directly; the others run the scenes in a played game and wait for a scene,
 * step or object to appear. Progress is set before the ending is entered, since the texts and
 * achievements are worked out from it.
 */
#include "quests/ending/ending.h"

#include <set>
#include <string>

#include "core/achievements.h"
#include "core/camera.h"
#include "core/save_record.h"
#include "core/scenes.h"
#include "core/text.h"
#include "support/play.h"
#include "support/recording_store.h"

namespace {

TEST(EndOfGame, CountsTheItemsAndTheTimeAsTheEndTextShowsThem) {
    struct Case {
        int items;
        int percent;
    };
    // There are 32 items in full. Halves go to the even number: 4 of 32 is 12.5 and gives 12,
    // while 12 of 32 is 37.5 and gives 38.
    for (const auto [items, percent] : {Case{32, 100}, {31, 97}, {4, 12}, {12, 38}, {0, 0}}) {
        EXPECT_EQ(completion_percent(items), percent) << items << " items";
    }
    EXPECT_EQ(play_time_text(0), "00:00:00");
    EXPECT_EQ(play_time_text(3599), "00:59:59");
    // Hours are not wrapped or cut at two digits.
    EXPECT_EQ(play_time_text(100 * 3600 + 5), "100:00:05");
}

TEST(EndOfGame, GrantsTheAchievementsThatTheRunEarned) {
    using List = std::vector<std::string_view>;
    Progress perfect;
    perfect.items_collected = 32;
    perfect.max_hp = 6;
    perfect.playtime = 3599;
    EXPECT_EQ(end_achievements(perfect),
              (List{ACH_COMPLETE, ACH_100PCT, ACH_DANGER, ACH_SPEEDRUN}));

    // Each value lies one step past its limit: 31 items instead of 32, 7 max_hp instead of 6, and
    // a full hour instead of 3599 seconds.
    Progress slow;
    slow.items_collected = 31;
    slow.max_hp = 7;
    slow.playtime = 3600;
    EXPECT_EQ(end_achievements(slow), List{ACH_COMPLETE});
}

struct Ending : Play {
    void go_to(std::string_view scene) {
        // The game must have reached its title before it is sent elsewhere.
        EXPECT_TRUE(wait_until([&] { return game().in_scene(r_title); }));
        game().go_to(scene);
        wait(2);
    }
    void go_to_the_ending() { go_to(r_cutscene_end); }
    obj_ending_cutscene& cutscene() { return the<obj_ending_cutscene>(); }
    bool all_lines_shown() {
        // There may be no text object yet, or no longer; that counts as not shown.
        const auto* text = game().first<obj_ending_text>();
        return text && text->state == obj_ending_text::State::all_shown;
    }
};

TEST_F(Ending, ThePodTakesTheCatAwayAndTheFinishedGameContinuesInTheCabin) {
    RecordingStore& store = use_recording_store(game());
    start_as_cat({walled_room()}, [](Progress& saved) {
        saved.items_collected = 32;
        saved.max_hp = 9;
        saved.playtime = 7200;
    });
    auto& pod = spawn<obj_escape_pod>({120, 140});
    ASSERT_TRUE(wait_until([&] { return player().on_ground(); }));
    hold(keys::right);
    ASSERT_TRUE(wait_until([&] { return pod.state == obj_escape_pod::State::flying; }, 200));
    release(keys::right);
    EXPECT_FALSE(player().visible);

    double highest = pod.y;
    Ref<obj_escape_pod> flying;
    flying = pod;  // The pod goes with the scene.
    ASSERT_TRUE(wait_until(
        [&] {
            // y grows downwards, so the highest point is the smallest y. The pod is reached
            // through the Ref because the plain reference is no longer valid once the scene has
            // changed.
            if (const auto* still = flying.get()) highest = std::min<double>(highest, still->y);
            return game().in_scene(r_cutscene_end);
        },
        1200));
    EXPECT_GE(highest, 140 - 48 - 3);  // Its rise stops 48 px over where it bobbed.
    // With 32 items the run earns full completion, but 9 max_hp and two hours of play rule out the
    // other two.
    const std::set<std::string, std::less<>> earned{std::string(ACH_COMPLETE),
                                                    std::string(ACH_100PCT)};
    EXPECT_EQ(store.unlocked, earned);
    EXPECT_FALSE(game().exists<obj_player>());

    // Saving goes on after the scene has changed, so the file may be read when isSaving has
    // cleared, not before.
    ASSERT_TRUE(wait_until([&] { return !game().saving.isSaving; }, 120));
    const Slot slot =
        read_slot(game().files.read("default/" + game().saving.save_cur), game().run.map_count);
    ASSERT_EQ(slot.status, Slot::Status::used) << slot.problem;
    // These values come from the file just read back, not from the progress in memory.
    EXPECT_TRUE(slot.record.progress.endgame);
    EXPECT_EQ(slot.record.map_start, 6);
    EXPECT_EQ(slot.record.progress.start_room, (RoomId{25, 22}));
    EXPECT_FALSE(slot.record.progress.hassuit);
}

TEST_F(Ending, TheWordsWaitForAllThreeLinesAndThenForAPress) {
    progress().items_collected = 12;
    progress().playtime = 3599;
    go_to_the_ending();
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_ending_text>(); }, 400));
    const auto& text = the<obj_ending_text>();
    EXPECT_EQ(text.message[1], loc_read_line(game(), 589) + " 38%");
    EXPECT_EQ(text.message[2], loc_read_line(game(), 590) + " 00:59:59");

    press(jump_key);  // Too early: nothing is shown in full yet.
    ASSERT_TRUE(wait_until([&] { return all_lines_shown(); }, 400));
    wait(30);
    // Half a second after the last line the step has not moved, so the early press was not
    // remembered.
    EXPECT_EQ(cutscene().current_step, 1);

    hold(jump_key);
    ASSERT_TRUE(wait_until([&] { return cutscene().current_step == 2; }, 30));
    release(jump_key);
    EXPECT_FALSE(game().exists<obj_ending_text>());
    ASSERT_TRUE(wait_until([&] { return game().in_scene(r_credits); }, 600));
}

TEST_F(Ending, HoldingJumpThroughTheRevealGoesOnOnceAllIsShown) {
    go_to_the_ending();
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_ending_text>(); }, 400));
    // Held from before the lines are complete and never pressed anew: unlike the short press in
    // the last test, it still counts when the reveal is over.
    hold(jump_key);
    ASSERT_TRUE(wait_until([&] { return all_lines_shown(); }, 400));
    EXPECT_TRUE(wait_until([&] { return cutscene().current_step == 2; }, 20));
}

TEST_F(Ending, TheIrisClosesAndStaysBlackForHalfASecondBeforeTheGameStartsOver) {
    go_to(r_credits);
    game().create<obj_circle_fade>({});
    // The game that starts over has no iris of its own.
    int frames = 0;
    // The limit of 200 makes an iris that never goes away fail the count instead of hanging the
    // test.
    while (game().exists<obj_circle_fade>() && frames < 200) {
        wait(1);
        ++frames;
    }
    // Closing takes 125 / 5 = 25 frames, and the last of them is also the first black one: 25 + 30
    // - 1 = 54.
    EXPECT_EQ(frames, (125 / 5) + 30 - 1) << "the frame that closes it is the first of the 30";
}

TEST_F(Ending, TheCreditsRollFasterWhileAButtonIsHeldAndEndAtTheTitle) {
    go_to(r_credits);
    auto& roll = the<obj_credits_roll>();
    EXPECT_EQ(roll.scroll_header, loc_read_line(game(), 592));
    hold(jump_key);
    // Within 40 frames the roll must have settled at its fast speed, and in as many after the
    // release at its slow one.
    wait(40);
    EXPECT_DOUBLE_EQ(roll.scroll_speed, 3);
    release(jump_key);
    wait(40);
    EXPECT_DOUBLE_EQ(roll.scroll_speed, 0.5);
    hold(shoot_key);
    EXPECT_TRUE(wait_until([&] { return game().in_scene(r_title); }, 2000));
}

}  // namespace
