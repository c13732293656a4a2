/*
 * Presses the plus and minus keys on the debug line counter: it reads 1 after a minus, and four
 * pluses stop at 3, with four strings.
 */
#include "core/game_manager.h"
#include "core/quest.h"
#include "support/play.h"

namespace {

using LinePager = Play;

TEST_F(LinePager, StaysInsideTheTable) {
    start_as_cat();
    wait(20);
    constexpr Key plus = 107;
    constexpr Key minus = 109;
    game().text.english_strings.resize(4);
    qu_set(game(), "qu_033");
    wait(10);
    press(minus);
    EXPECT_EQ(the<GAME_MANAGER>().csv_debug_num, 1);
    for (int i = 0; i < 4; ++i) press(plus);
    EXPECT_EQ(the<GAME_MANAGER>().csv_debug_num, 3);
}

}  // namespace
