/*
 * Plays the hub's scenes by name and checks which lines were heard and what each scene left in the
 * progress and the room. Most tests set the progress a scene looks at, run it to its end with
 * play_scene and then ask heard(). One test at the end has a room of its own, where a plate and
 * not the test sets things going.
 */
#include "enemies/enemy.h"
#include "quests/scene_play.h"
#include "world/services.h"

namespace {

struct Hub : ScenePlay {
    Hub() { start_in_suit(); }

    // Marks the first so many palettes after the free ones as found. It sets flags and clears
    // none, so visits within a test have to go upwards: 2 and then 6 makes 6 found, not 8.
    void visit_trader(int palettes) {
        std::fill_n(progress().palette_unlocked.begin() + free_palettes, palettes, true);
        play_scene("qu_017");
    }
};

// One trader is visited again and again with a growing count. The shortfall he names is measured
// to the next trade: 6 is 1 short of 7, and 11 is 3 short of 14.
TEST_F(Hub, TheTraderCountsThenTradesAtSevenAndFourteen) {
    visit_trader(2);
    EXPECT_TRUE(heard(135));

    visit_trader(6);
    EXPECT_TRUE(heard("I make that 6!"));
    EXPECT_TRUE(heard("Just 1 more, and we have a deal."));
    EXPECT_EQ(progress().gunEquip, 0);

    visit_trader(7);
    EXPECT_TRUE(progress().has_mod(gun_mod::repeater));

    visit_trader(11);
    EXPECT_TRUE(heard("Just 3 more, and we have a deal."));
    EXPECT_EQ(progress().abilities, 0);

    visit_trader(14);
    EXPECT_TRUE(progress().can(ability::hopper));

    // A further visit with nothing new must hand out nothing: the items stay at the two already
    // traded.
    visit_trader(14);
    EXPECT_EQ(progress().items_collected, 2);
}

// Goes straight from none to 14, past the first threshold, so a single visit has to settle both
// trades.
TEST_F(Hub, OneVisitCanHoldBothTrades) {
    visit_trader(14);
    EXPECT_TRUE(progress().rebba_quest_complete_1 && progress().rebba_quest_complete_2);
    EXPECT_FALSE(heard(143));
}

TEST_F(Hub, TheRideEndsEvenWithNoElevator) {
    // The pending state is set by hand before the scene, which must bring the room to visited
    // although no elevator was placed.
    set_room_state(game(), RoomState::event_pending);
    play_scene("qu_018");
    EXPECT_TRUE(heard(156));
    EXPECT_EQ(get_room_state(game()), RoomState::visited);
}

TEST_F(Hub, TheConsoleReportsEachSystemAsItStands) {
    progress().water_level = 3;
    progress().vents_cleared = 2;
    play_scene("qu_bigpc_notclear");
    EXPECT_TRUE(heard(79) && heard(82) && heard(84));
    EXPECT_TRUE(progress().bigpc_discovered);
}

TEST_F(Hub, TheRadioDiesOnlyOnce) {
    for (const bool first_time : {true, false}) {
        play_scene("qu_bigpc_decoder_quest");
        EXPECT_EQ(heard(110), first_time);
        EXPECT_TRUE(heard(113));
    }
}

TEST_F(Hub, TheLastTalkBreaksTheLidOverTheElevator) {
    driver.spawn("obj_demo_end_elevator", {120, 200});
    // Counted before the scene runs, as the lid is told by the five walls that are gone
    // afterwards.
    const int walls = game().count<obj_wall>();
    play_scene("qu_bigpc_allclear");
    EXPECT_EQ(game().count<obj_wall>(), walls - 5);
    EXPECT_TRUE(progress().lab_unlocked);
}

TEST_F(Hub, EveryLogPlaysAllOfItsLines) {
    struct Log {
        std::string_view name;
        int first;
        int last;
    };
    for (const Log log : {Log{"qu_log_0", 363, 373},
                          {"qu_log_1", 374, 390},
                          {"qu_log_2", 347, 348},
                          {"qu_log_3", 391, 413},
                          {"qu_log_4", 428, 438},
                          {"qu_log_5", 414, 427},
                          {"qu_log_6", 439, 454},
                          {"qu_log_7", 114, 114}}) {
        play_scene(log.name);
        for (int line = log.first; line <= log.last; ++line) EXPECT_TRUE(heard(line)) << line;
    }
}

using WinterRoom = ScenePlay;

TEST_F(WinterRoom, ThePlateSendsForPresentsAndTheCatGetsOutToOpenThem) {
    TestRoom room{{"#.....F...........#", "#.................#", "#.................#",
                   "#.@...............#", "#...b.............#", "###################"},
                  {{'F', {"obj_carrybot_fan"}}, {'b', {"obj_info_console_button"}}}};
    room.record["quest"] = "qu_christmas";
    start_in_suit({room});
    wait(300);
    ASSERT_EQ(count("obj_carrybot"), 0);

    // Waits for a talk to open before pressing, as the loop would otherwise find no dialog and end
    // at once. The test needs it twice, before and after the box arrives.
    const auto talk_until_free = [&] {
        ASSERT_TRUE(wait_until([&] { return the<obj_hud>().dialog_mode; }));
        for (int presses = 0; presses < 200 && the<obj_hud>().dialog_mode; ++presses)
            press(dash_key);
    };
    player().move_to({80, 120});
    talk_until_free();
    ASSERT_TRUE(wait_until([&] { return count("obj_xmas_box") > 0; }, 2000));

    // Clears the enemies away before the second talk, after which the player, who started in the
    // suit, must be out of it as the cat.
    game().remove_all<obj_enemy>();
    talk_until_free();
    wait(120);
    EXPECT_EQ(player().vehicle, vehicle_kind::cat);
    EXPECT_TRUE(player().under_manual_control());
}

}  // namespace
