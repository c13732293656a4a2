/*
 * Feeds keys, buttons and stick values to the game and checks the flags that get_input makes of
 * them after a frame. The Numeric tests need no game: they pin down how the number helpers treat
 * ties, range ends and rounding errors.
 */
#include "core/input.h"

#include "support/play.h"

namespace {

using platform::PadButton;
using Controls = Play;

TEST_F(Controls, TheArrowsSteerWhateverIsBound) {
    wait(1);
    game().prefs.keybinding_left_key = 'A';
    for (const Key key : {Key{'A'}, keys::left}) {
        hold(key);
        wait(1);
        EXPECT_TRUE(get_input(game()).j_left && get_input(game()).j_left_pressed);
        release(key);
        // This frame without keys lets the next round see a fresh press.
        wait(1);
        EXPECT_EQ(get_input(game()).held_count(), 0);
    }
}

TEST_F(Controls, TheStickHoldsButNeverPresses) {
    wait(1);
    // The stick's threshold lies between these values: 0.3 sideways does not count, while -0.31
    // counts as up.
    game().input.pad.raw_axes = {0.3, -0.31};
    const InputFlags flags = get_input(game());
    EXPECT_TRUE(flags.j_up);
    EXPECT_FALSE(flags.j_up_pressed);
    EXPECT_EQ(flags.held_count(), 1);
}

TEST_F(Controls, AChordMayMixKeysAndButtons) {
    hold(jump_key);
    game().input.pad.buttons.set(PadButton::y, true);
    wait(1);
    EXPECT_TRUE(get_input(game()).j_skip);
    EXPECT_EQ(get_input(game()).held_count(), 2);

    release(jump_key);
    wait(1);
    EXPECT_TRUE(get_input(game()).j_a_up);
    EXPECT_FALSE(get_input(game()).j_skip);
}

TEST(Numeric, TiesAndEdges) {
    // The upper end is outside the range: -1 in 0 to 4 becomes 3, and 11 in 1 to 11 becomes 1.
    EXPECT_EQ(wrap(-1, 0, 4), 3);
    EXPECT_EQ(wrap(11, 1, 11), 1);
    EXPECT_EQ(approach(5, 3, 4), 3);
    EXPECT_EQ(mround(22.5, 45), 0);
    EXPECT_EQ(mround(359, 90), 360);
    // The bits of 5 and 6 overlap in 4, but a flag counts as set when all its bits are there.
    EXPECT_FALSE(get_bitwise_flag(5, 6));
    EXPECT_EQ(wrap(3, 2, 2), 2);  // An empty range, as of an animation with no frames.
}

TEST(Numeric, CountersThatStepByFractionsLandOnWholesAndMultiples) {
    double counter = 0;
    // Ten steps of 0.1 add up to slightly less than 1, and plain rounding down would give 0.
    for (int step = 0; step < 10; ++step) counter += 0.1;
    ASSERT_LT(counter, 1);
    EXPECT_EQ(whole_part(counter), 1);
    EXPECT_EQ(whole_part(0.95), 0);
    EXPECT_EQ(whole_part(-0.5), -1);

    // In floating point 0.3 / 0.1 also falls just short of 3. A step of 0 has no multiples.
    const struct {
        double value, step;
        bool multiple;
    } cases[] = {{counter * 30, 30, true}, {29.99, 30, false}, {-60, 30, true},
                 {0.3, 0.1, true},         {0.35, 0.1, false}, {5, 0, false}};
    for (const auto& [value, step, multiple] : cases) {
        EXPECT_EQ(is_multiple_of(value, step), multiple) << value << " of " << step;
    }
}

}  // namespace
