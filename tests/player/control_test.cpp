/*
 * Tests how keys, gamepad and scripted flags reach the player, and which vehicle the player starts
 * in. Most tests put a suited player in a room, feed input for a number of frames and then read
 * the player's flags or position. The starting vehicle is checked from a table of maps, stations
 * and saved values.
 */
#include "player/player_test.h"

namespace {

using Control = PlayerTest;

TEST_F(Control, ArrowsAlwaysSteerButAnUnboundKeyDoesNothing) {
    stand_in_suit();
    game().prefs.keybinding_right_key = 'D';
    game().prefs.keybinding_jump_key = 'K';
    for (const Key key : {keys::right, Key{'D'}}) {
        hold_for(key, 1);
        EXPECT_TRUE(player().key_right);
    }
    // Jump now belongs to K, so the usual key must leave the player on the ground.
    press(jump_key);
    EXPECT_TRUE(player().grounded);
    press('K');
    EXPECT_FALSE(player().grounded);
}

TEST_F(Control, UnderAutomaticControlOnlyTheFlagsCount) {
    stand_in_suit();
    const double start = player().x;
    player_auto(game());
    // The flag says right while the held key says left; moving more than 20 to the right shows
    // that the key is ignored.
    player().key_right = true;
    hold_for(keys::left, 20);
    EXPECT_GT(player().x, start + 20);
}

TEST_F(Control, AStoppedPlayerHangsAndThenCarriesOn) {
    stand_in_suit();
    // Leaves the player in mid-air, where gravity would show at once if the stop did not hold.
    hold_for(jump_key, 8);
    const Vec2 held = player().position();
    player_stop(game());
    // Stopping twice and then asking for automatic control must neither release the player nor
    // call for a second player_play.
    player_stop(game());
    player_auto(game());
    wait(30);
    EXPECT_EQ(player().position(), held);

    player_play(game());
    settle();
    hold_for(keys::right, 20);
    EXPECT_GT(player().x, held.x + 20);
}

// One row of the table: the map, the station the player starts at, what the save holds, and the
// vehicle that must come out.
struct Start {
    int map;
    const char* station;
    vehicle_kind saved;
    bool gary_defeated;
    vehicle_kind expected;
};

// GoogleTest finds this by the argument's type and uses it to name the row in its output.
void PrintTo(const Start& start, std::ostream* out) {
    *out << "map" << start.map << " " << start.station;
}

struct StartChoice : Play, testing::WithParamInterface<Start> {};

TEST_P(StartChoice, FollowsTheMapTheStationAndTheSave) {
    const Start& start = GetParam();
    TestRoom room{{"#.@......S........#", "###################"}, {{'S', {start.station}}}};
    room.map = start.map;
    start_in_suit({room}, [&](Progress& progress) {
        // Sets the save's values for this row; despite the helper's name, the player may come out
        // as the cat.
        progress.vehicle = start.saved;
        progress.gary_defeated = start.gary_defeated;
    });
    EXPECT_EQ(player().vehicle, start.expected);
    EXPECT_EQ(the<obj_gun>().visible, start.expected == vehicle_kind::suit);
}

constexpr auto cat = vehicle_kind::cat;
constexpr auto suit = vehicle_kind::suit;

// In the first four rows the saved vehicle is the opposite of the expected one, so only the map
// and station can explain the result. The last two have no save point, and there the saved vehicle
// stands.
INSTANTIATE_TEST_SUITE_P(Player, StartChoice,
                         testing::Values(Start{0, "obj_save_point_mini", cat, false, suit},
                                         Start{0, "obj_save_point", suit, true, cat},
                                         Start{4, "obj_save_point", cat, false, suit},
                                         Start{4, "obj_save_point_mini", suit, false, cat},
                                         Start{2, "obj_wall", suit, false, suit},
                                         Start{2, "obj_wall", cat, false, cat}));

TEST_F(Control, TheGamepadSteersPastItsThresholdAndWorksEveryButton) {
    using platform::PadButton;
    stand_in_suit();
    platform::Gamepad& pad = game().input.pad;
    // The threshold itself does not count: 0.3 sets no flag, 0.31 does. A negative second axis
    // means up.
    for (const double tilt : {0.3, 0.31}) {
        pad.raw_axes = {tilt, -tilt};
        wait(1);
        EXPECT_EQ(player().key_right, tilt > 0.3);
        EXPECT_EQ(player().key_up, tilt > 0.3);
    }
    const std::pair<PadButton, bool control_flags::*> bindings[]{
        {PadButton::left, &control_flags::key_left},
        {PadButton::down, &control_flags::key_down},
        {PadButton::a, &control_flags::key_jump},
        {PadButton::x, &control_flags::key_shoot2},
        {PadButton::b, &control_flags::key_shoot3},
        {PadButton::y, &control_flags::key_dismount},
        {PadButton::right_shoulder, &control_flags::key_dash}};
    for (const auto& [button, flag] : bindings) {
        pad.buttons.set(button, true);
        wait(1);
        // The stick is still tilted right and up from the loop above, so the left and down buttons
        // must register against it.
        EXPECT_TRUE(read_controls(game()).*flag) << static_cast<int>(button);
        // Released again so that the next button is tested without this one.
        pad.buttons.set(button, false);
    }
}

}  // namespace
