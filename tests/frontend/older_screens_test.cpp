// The in-game screens from before the pause menu, which nothing in play makes: tests make them.

#include <optional>
#include <set>
#include <string_view>

#include "bosses/walker/walker.h"
#include "core/game_manager.h"
#include "core/quest.h"
#include "frontend/legacy/older_screens.h"
#include "frontend/services.h"
#include "menus.h"

namespace {

// Each test starts in ordinary play with an older driver added beside today's, so the two run
// together. The helpers reach the older driver through the<obj_controller1>(), which relies on
// SetUp having spawned it.
class OlderScreens : public Menus {
protected:
    void SetUp() override {
        start_in_suit();
        wait(30);
        spawn<obj_controller1>({});
    }

    obj_controller1& older_driver() { return the<obj_controller1>(); }

    void freeze() {
        spawn<obj_screen_freeze>({});
        wait(3);
    }

    /// Every instance in play, by serial.
    std::set<std::uint64_t> in_play() {
        // Serials tell one instance from another, so comparing two of these sets shows that the
        // same instances came back, where a count would also accept new ones in their place.
        std::set<std::uint64_t> serials;
        for (const Instance& instance : game().all(kind<Instance>))
            serials.insert(instance.serial());
        return serials;
    }

    void fill_grid(int columns, int rows) {
        auto& grid = game().run.older.room_state;
        // Columns are the outer index and rows the inner one, so the outer size is the width of
        // the map and the inner size its height.
        grid.assign(static_cast<std::size_t>(columns),
                    std::vector<RoomState>(static_cast<std::size_t>(rows), RoomState::untouched));
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < rows; ++row) {
                // The values cycle from -1 to 4 along the diagonals: column 0, row 0 gives 0 % 6 -
                // 1 = -1, and column 3, row 2 gives 5 % 6 - 1 = 4. A grid of 4 by 3 has sums from
                // 0 to 5, so it holds all six values.
                grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] =
                    static_cast<RoomState>((column + row) % 6 - 1);
            }
        }
    }
};

TEST_F(OlderScreens, TheFreezerTakesAllButTheManagersAndTheRoomOutOfPlayAndPutsBackExactlyThose) {
    const Vec2 standing = player().position();
    // Taken before the resting HUD below is spawned, so the comparison after the thaw fails if
    // that HUD is woken, if the freezer or its map stays behind, or if anything frozen is lost.
    const std::set<std::uint64_t> before = in_play();
    // One that is already out of play must stay out.
    auto& resting = spawn<obj_hudbak>({});
    resting.deactivate();

    freeze();
    EXPECT_FALSE(game().exists<obj_player>());
    EXPECT_TRUE(game().exists<GAME_MANAGER>());
    EXPECT_TRUE(game().exists<obj_controller>());
    EXPECT_TRUE(older_driver().state == Routine{controller1_state_menu});
    EXPECT_TRUE(game().exists<obj_map>());
    // The player is nowhere to be found, and yet no respawn begins.
    wait(10);
    EXPECT_EQ(count("obj_respawn_fade"), 0);

    // The key stays down for a single frame so that the unpause state can be seen. The two frames
    // after its release then carry the driver on to its game state.
    hold(jump_key);
    wait(1);
    EXPECT_TRUE(older_driver().state == Routine{controller1_state_unpause});
    release(jump_key);
    wait(2);
    EXPECT_FALSE(screen_is_frozen(game()));
    EXPECT_TRUE(older_driver().state == Routine{controller1_state_game});
    EXPECT_FALSE(game().exists<obj_map>());
    std::set<std::uint64_t> after = in_play();
    EXPECT_EQ(after, before);
    EXPECT_FALSE(resting.active());
    EXPECT_EQ(player().position(), standing);
    EXPECT_TRUE(game().run.older.pause_list.empty());
}

TEST_F(OlderScreens, TheMenuWrapsBothWaysAndItsLowerRowRestartsTheGame) {
    freeze();
    struct Move {
        std::string_view keys;
        int row;
    };
    // The moves run on from one another, starting at row 0: down to 1, down again wraps to 0, up
    // wraps to 1, up to 0, up to 1. The last one is there to leave the cursor on the lower row for
    // the start press that follows.
    for (const auto& [keys, row] :
         {Move{"v", 1}, Move{"v", 0}, Move{"^", 1}, Move{"^", 0}, Move{"^", 1}}) {
        tap(keys);
        EXPECT_EQ(older_driver().cur, row) << keys;
    }
    tap("S");
    // A new game has begun, which has not reached play yet.
    EXPECT_FALSE(game().in_scene(r_play));
    EXPECT_FALSE(game().exists<obj_controller1>());
}

/// A quest of today's driver that never ends.
const Script endless_quest{{0, [](obj_controller&) {}}};

TEST_F(OlderScreens, WhileFrozenNothingTicksAndStartResumesTheOlderPauseAlone) {
    // Set before the freeze, so that this quest is what today's driver has as its state while the
    // player is out of play.
    the<obj_controller>().state = &endless_quest;
    freeze();
    // Start, or Escape, pressed under the older menu opens no pause of today's; nor does the
    // quest take the frozen player for a dead one.
    press(keys::escape);
    wait(10);
    EXPECT_FALSE(pause_menu_is_open(game()));
    EXPECT_EQ(count("obj_respawn_fade"), 0);

    // The cursor has not been moved and still stands on the upper row, which resumes. On the lower
    // row the same button would restart the game.
    tap("S");
    wait(5);
    EXPECT_FALSE(screen_is_frozen(game()));
    EXPECT_TRUE(game().exists<obj_player>());
    EXPECT_FALSE(pause_menu_is_open(game()));
    EXPECT_EQ(count("obj_respawn_fade"), 0);
    EXPECT_TRUE(the<GAME_MANAGER>().state == Routine{gamestate_play});
}

TEST_F(OlderScreens, TheOlderHudHasTheMarginsWhileItIsInPlayFrozenOrNot) {
    EXPECT_FALSE(older_hud_is_shown(game()));
    auto& hud = spawn<obj_hudbak>({});
    EXPECT_TRUE(older_hud_is_shown(game()));
    freeze();
    // The freeze takes the HUD out of play as well, so a plain search would miss it. It must still
    // count as shown until it is removed, or the margins would change under the frozen picture.
    EXPECT_FALSE(hud.active());
    EXPECT_TRUE(older_hud_is_shown(game()));
    hud.remove();
    EXPECT_FALSE(older_hud_is_shown(game()));
}

/// A quest of the older driver's: it waits eight frames on the driver's timer, then moves on.
void older_quest(obj_controller1& driver) {
    if (same(driver.state_step, 0)) {
        driver.set_timer(1, 8);
        // Half a step matches neither branch, so the quest does nothing more until the timer adds
        // the other half and the step becomes 1.
        driver.state_step = 0.5;
    } else if (same(driver.state_step, 1)) {
        driver.state = controller1_state_game;
    }
}

TEST_F(OlderScreens, AQuestRunsEveryFrameAndItsTimerMovesItOnByHalfAStep) {
    older_driver().state = older_quest;
    wait(5);
    EXPECT_DOUBLE_EQ(older_driver().state_step, 0.5);
    // Five frames lie within the timer's eight. Six more make eleven, which is past them and
    // leaves time for the second branch to run.
    wait(6);
    EXPECT_DOUBLE_EQ(older_driver().state_step, 1);
    EXPECT_TRUE(older_driver().state == Routine{controller1_state_game});
}

TEST_F(OlderScreens, F5RaisesTheWaterATierAtATimeAndWrapsToDry) {
    // One press for each level listed. The fourth wraps from 3 to 0, and the fifth shows that the
    // cycle starts again from there.
    for (const int level : {1, 2, 3, 0, 1}) {
        press(keys::function(5));
        EXPECT_EQ(progress().water_level, level);
    }
}

TEST_F(OlderScreens, EscapeLeavesOnlyInTheEditorAndThenRestarts) {
    press(keys::escape);
    wait(1);
    EXPECT_TRUE(game().exists<obj_controller1>());
    // The same key has just done nothing; the editor flag is all that changes before it is pressed
    // again.
    game().run.editor = true;
    press(keys::escape);
    wait(1);
    EXPECT_FALSE(game().in_scene(r_play));
}

TEST_F(OlderScreens, TheSmallMapFollowsTheFirstBossUntilItIsGoneThenShowsTheMap) {
    auto& boss = spawn<obj_boss1>({152, 120});
    // Made while the boss is in play: a frozen boss is out of every search.
    auto& map = spawn<obj_map>({100, 40});
    EXPECT_TRUE(map.boss_mode);
    EXPECT_EQ(map.boss_target.get(), &boss);

    boss.head->remove();
    boss.remove();
    wait(1);
    EXPECT_FALSE(map.boss_mode);
}

TEST_F(OlderScreens, EachGameBegunOrLoadedLeavesTheOlderGridOneCellOfZero) {
    // The expected grid is a single column with a single row, the state in which a newly begun
    // game leaves it.
    const std::vector<std::vector<RoomState>> one_cell{{RoomState::visited}};
    EXPECT_EQ(game().run.older.room_state, one_cell);
    fill_grid(4, 3);
    // The map comes with the freeze, so the grid is filled first. The map's size must then follow
    // the grid, 4 columns by 3 rows, while its position follows the current room in the progress.
    freeze();
    const OlderMapView& view = the<obj_map>().grid;
    EXPECT_EQ(view.map_w, 4);
    EXPECT_EQ(view.map_h, 3);
    EXPECT_EQ(view.room_x, progress().current_room.column);
    EXPECT_EQ(view.room_y, progress().current_room.row);
}

TEST(OlderMarkedRoom, ReadsTheOlderAndTheCurrentNames) {
    struct Case {
        std::string_view name;
        std::optional<RoomId> room;
    };
    // The first two digits are the column and the last two the row, with or without the leading
    // letters: rm0812 is column 8, row 12. The right shape is not enough, as rm3240 has it and
    // still names no room.
    for (const auto& [name, room] :
         {Case{"rm0812", RoomId{8, 12}}, Case{"0312", RoomId{3, 12}}, Case{"r_play", std::nullopt},
          Case{"rm3240", std::nullopt}, Case{"", std::nullopt}}) {
        EXPECT_EQ(older_marked_room(name), room) << name;
    }
}

}  // namespace
