/*
 * Checks that landing on a floor plate registers once and makes a nearby console start the right
 * quest. Each test picks the console to place in a shared room, then drops the player on the plate
 * and reads which quest is running. Re-entering the room is what lets a console speak again.
 */
#include "world/stations/consoles.h"

#include <algorithm>

#include "core/quest.h"
#include "support/play.h"
#include "world/services.h"

namespace {

struct Consoles : Play {
    /// The player starts beside the plate.
    void start(const Placed& console, const Adjust& adjust = {}) {
        start_in_suit({{{
                            "#........C........#",
                            "#.@...............#",
                            "#...b.............#",
                            "###################",
                        },
                        {{'b', {"obj_info_console_button"}}, {'C', console}}}},
                      adjust);
        wait(30);
    }

    /// The quest that landing on the plate asks for.
    std::string quest_from_plate() {
        player().move_to({80, 120});
        wait(80);
        // The name is read before talk_through() plays the quest to its end. With no quest running
        // it is empty, and talk_through() must still succeed.
        std::string asked(running_quest(game()).value_or(""));
        EXPECT_TRUE(talk_through());
        return asked;
    }
};

TEST_F(Consoles, ThePlateIsPressedOnceForEachLandingAndNotFromTheSide) {
    start({"obj_wall"});
    const auto presses_in = [&](int frames) {
        int presses = 0;
        // Samples button_pressed once per frame, so a total of 1 means the press is reported for a
        // single frame of each landing.
        for (; frames > 0; --frames, wait(1)) presses += button_pressed(game()) ? 1 : 0;
        return presses;
    };
    hold(keys::right);
    EXPECT_EQ(presses_in(40), 0);
    press(jump_key);
    hold_for(keys::right, 8);
    player().move_to({80, 140});
    EXPECT_EQ(presses_in(60), 1);
    press(jump_key);
    EXPECT_EQ(presses_in(90), 1);
}

TEST_F(Consoles, ATerminalPlaysItsLogOnceAVisit) {
    start({"obj_info_console", {}, -1});
    EXPECT_EQ(quest_from_plate(), "qu_log_6");
    player().move_to({40, 140});
    wait(90);
    EXPECT_EQ(quest_from_plate(), "");
    EXPECT_TRUE(player().under_manual_control());
    scr_room_goto(game());
    EXPECT_EQ(quest_from_plate(), "qu_log_6");
}

TEST_F(Consoles, TheMainConsoleTalksOnceAVisitOfWhatIsLeftToDo) {
    start({"obj_main_console"});
    const std::pair<void (*)(Progress&), std::string_view> story[] = {
        {[](Progress& p) { p.water_level = 3; }, "qu_bigpc_notclear"},
        {[](Progress& p) { p.lava_cooled = true; }, "qu_bigpc_notclear_short"},
        {[](Progress& p) { p.vents_cleared = 3; }, "qu_bigpc_decoder_quest"},
        {[](Progress& p) { p.decoder_complete = true; }, "qu_bigpc_allclear"},
        {[](Progress& /*p*/) {}, ""},
    };
    // The steps add up in the same progress, so their order matters. The last one changes nothing
    // and expects silence, which shows that the all-clear is not repeated on a later visit.
    for (const auto& [advance, quest] : story) {
        advance(progress());
        scr_room_goto(game());
        EXPECT_EQ(quest_from_plate(), quest);
        EXPECT_EQ(quest_from_plate(), "");
    }
}

}  // namespace
