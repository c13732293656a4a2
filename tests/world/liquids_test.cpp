/*
 * Checks water that pumps lower in stages, lava that cools to rock, lava sources and fireballs,
 * and the cell index that answers whether a body is in liquid. Tests draw a room with the letters
 * of one shared legend. Since the objects settle their form when the room is built, a test first
 * changes the progress, then calls come_back() to build the room again, and counts what is there.
 * Rows are 16 pixels high, and the floor is row 11 with its top at y 176.
 */
#include <algorithm>

#include "core/effects.h"
#include "enemies/services.h"
#include "player/services.h"
#include "sounds/world/lava.h"
#include "sprites/world/liquids.h"
#include "support/play.h"
#include "world/liquids/lavafall.h"
#include "world/liquids/water.h"
#include "world/services.h"

namespace {

constexpr std::string_view floor_row = "###################";

class Liquids : public Play {
protected:
    using Flow = obj_lavaflow_source::State;

    // The map matters: cooled lava turns to rock in the kilns, while a room on map 0 stays hot.
    void start(std::vector<std::string_view> plan, int map = maps::kilns) {
        start_in_suit({{.plan = std::move(plan),
                        .legend = {{'=', {"obj_lavacen"}},
                                   {':', {"obj_lavadeep"}},
                                   {'1', {"obj_water_lv1"}},
                                   {'2', {"obj_water_lv2"}},
                                   {'V', {"obj_vacant_sub"}},
                                   {'L', {"obj_hotlava"}},
                                   {'|', {"obj_hotlava_flow"}},
                                   {'S', {"obj_lavaflow_source"}},
                                   {'F', {"obj_fireball"}}},
                        .map = map}});
    }

    // Enters the current room anew, so that changes made to the progress or to the room's walls
    // show in what gets built.
    void come_back() {
        wait(2);
        scr_room_goto(game());
    }

    // Watches the room's one source, so a test that spawns several must remove each before the
    // next.
    bool flow_reaches(Flow state) {
        return wait_until([&] { return the<obj_lavaflow_source>().state == state; }, 200);
    }
};

TEST_F(Liquids, EachPumpLowersTheWaterToTheNextMarkerRow) {
    start({".....::", ".....==", ".....::", ".....==", ".....==", ".....::", ".@...==", floor_row});
    // The y of the four `=` rows, from the top one down; each water level picks the next as its
    // surface.
    const std::array surface{88, 120, 136, 168};
    for (int level = 0; level < std::ssize(surface); ++level) {
        progress().water_level = level;
        come_back();
        process_drain_water_segmented(game());

        // Two columns are filled from the surface down to y 168. Level 1 has its surface at 120,
        // so (168 - 120) / 16 + 1 gives 4 rows and 8 pieces.
        EXPECT_EQ(count("WATER"), 2 * ((168 - surface[level]) / cell_size + 1)) << level;
        // Marker rows under the surface still count as WATER but no longer as obj_lavacen, which
        // leaves just the surface pair.
        EXPECT_EQ(count("obj_lavacen"), 2) << level;
        EXPECT_EQ(the<obj_lavacen>().y, surface[level]);
    }
}

TEST_F(Liquids, StagedWaterGoesWithItsPumpAndAFullDrainTakesTheSubmarine) {
    start({".....1", ".....2", ".@...:..V", floor_row});
    for (const int level : {0, 1, 2}) {
        progress().water_level = level;
        come_back();
        // Level 1 takes the `1` piece and level 2 the `2` piece as well; the deep one stays until
        // the full drain below.
        EXPECT_EQ(count("WATER"), 3 - level);
    }
    ASSERT_EQ(count("obj_vacant_sub"), 1);
    process_drain_water(game());
    EXPECT_EQ(count("WATER") + count("obj_vacant_sub"), 0);
}

TEST_F(Liquids, CooledLavaIsRockThatStaysBroken) {
    start({"............S", ".@.......|", ".....L...|.....F", floor_row});
    progress().lava_cooled = true;
    come_back();
    EXPECT_EQ(count("WATER") + count("obj_lavaflow_source") + count("obj_fireball"), 0);
    // One rock for the `L` and one for each of the two `|` cells.
    EXPECT_EQ(count("obj_wall2"), 3);
    EXPECT_FALSE(game().run.hot_room);

    // The blast is centred on the rock that was `L`, at column 5 of row 10. Building the room
    // again must not bring it back.
    game().create<obj_rocketboom>({88, 168});
    come_back();
    EXPECT_EQ(count("obj_wall2"), 2);
}

TEST_F(Liquids, MoltenCellsShowThePoolsSurfaceItsBodyOrAMoundOnTheirOwn) {
    // The plan lies on the room's floor: its rows are 8 to 11.
    start({".@", "..........LLL.L", "....L.....LLL.L", floor_row});
    const struct {
        int column, row;
        platform::SpriteId shows;
    } cells[] = {
        {4, 10, spr_hotlava_mound},  // alone on the floor
        {10, 9, spr_hotlava_top},    // a pool's surface at one end
        {12, 9, spr_hotlava_top},    // and at the other
        {11, 10, spr_hotlava_fill},  // under the surface
        {14, 9, spr_hotlava_top},    // a column one cell wide
        {14, 10, spr_hotlava_fill},  // and the lava under it
    };
    for (const auto& cell : cells) {
        // The centre of the cell: column 4, row 10 gives (72, 168).
        const Vec2 middle{cell.column * cell_size + 8.0, cell.row * cell_size + 8.0};
        const auto* lava = game().at_point<obj_hotlava>(middle);
        ASSERT_NE(lava, nullptr) << cell.column << "," << cell.row;
        EXPECT_EQ(lava->sprite, cell.shows) << cell.column << "," << cell.row;
    }
}

TEST_F(Liquids, LavaOutsideTheKilnsStaysHotAndHurts) {
    start({".@", ".....LL", floor_row}, 0);
    progress().lava_cooled = true;
    come_back();
    EXPECT_TRUE(game().run.hot_room);

    // Taken after the room is rebuilt, so that only damage from walking into this lava counts.
    const int hp = game().run.cur_hp;
    hold(keys::right);
    EXPECT_TRUE(wait_until([&] { return game().run.cur_hp < hp; }, 120));
}

TEST_F(Liquids, ASourceCyclesWhateverTheLengthOfItsColumn) {
    start({".@", "", "#####......########"});
    // `cells` is how far the lava falls below its source. From y 104, row 6, it fills rows 7 to 10
    // and stops at the floor. From y 152 over the gap it fills rows 10 and 11 and ends with the
    // room.
    struct Case {
        Vec2 at;
        int cells;
    };
    // Over the gap in the floor there is no wall to find.
    for (const Case& column :
         {Case{{200, 168}, 0}, Case{{200, 152}, 1}, Case{{200, 104}, 4}, Case{{120, 152}, 2}}) {
        SCOPED_TRACE(column.cells);
        auto& source = spawn<obj_lavaflow_source>(column.at);
        ASSERT_TRUE(flow_reaches(Flow::pouring));
        EXPECT_EQ(count("obj_hotlava_flow"), column.cells);
        EXPECT_TRUE(game().audio.playing(snd_lavaflow));

        ASSERT_TRUE(flow_reaches(Flow::waiting));
        EXPECT_EQ(count("obj_hotlava_flow"), 0);
        EXPECT_FALSE(game().audio.playing(snd_lavaflow));
        // Leaves the next round with a single source for flow_reaches() to find.
        source.remove();
    }
}

TEST_F(Liquids, AHeldSourceShowsItsWarningAndPoursSoonAfterItsRelease) {
    start({"........S", ".@", "", floor_row});
    auto& source = the<obj_lavaflow_source>();
    source.flowhold = true;
    wait(300);
    EXPECT_EQ(count("obj_hotlava_flow_bottom"), 1);

    source.flowhold = false;
    // The flow starts on the 43rd tick after the release, however long the source was held.
    wait(42);
    EXPECT_EQ(source.state, Flow::waiting);
    wait(1);
    EXPECT_EQ(source.state, Flow::growing);
}

TEST_F(Liquids, AFireballWarnsLeapsAndReturnsEvenWhenShot) {
    start({".@", "........LLL", "........LLL", floor_row});
    auto& fireball = static_cast<obj_enemy&>(driver.spawn("obj_fireball", {152, 168}));
    ASSERT_TRUE(wait_until([&] { return count("obj_fireball_tell") == 1; }, 30));
    ASSERT_TRUE(wait_until([&] { return fireball.y < 168; }, 40));
    // Shot right after leaving the pool, it must still finish its leap and sink back to where it
    // began.
    enemy_take_damage(fireball, 10, 1, 0);

    double highest = fireball.y;
    EXPECT_TRUE(wait_until([&] {
        // The smallest y is the peak. It is sampled on every tick because the wait ends only once
        // the fireball is back down.
        highest = std::min<double>(highest, fireball.y);
        return same(fireball.y, 168);
    }));
    EXPECT_NEAR(highest, 90, 4);
    EXPECT_EQ(count("obj_fireball"), 1);
    EXPECT_EQ(count("obj_fireball_tell"), 0);
}

// Bubbles ask the index of cells; it must say what the full search says, also once the liquid has
// changed, and for a piece that is not a plain box.
TEST_F(Liquids, TheLiquidByCellsAnswersAsTheFullSearchDoes) {
    start({"...====...", "...::::...", ".@.::::...", floor_row});
    const Vec2 pool = game().first<obj_lavatop>()->position();
    auto& probe = game().create<obj_water_bubble>({0, 0});
    // Scans a grid that overlaps the pool's edges, both at the probe's position and one pixel
    // below. A failed ASSERT leaves just this lambda, so the later stages still run.
    const auto agree = [&](std::string_view when) {
        int inside = 0;
        for (double y = pool.y - 12; y < pool.y + 3 * cell_size; ++y) {
            for (double x = pool.x - 12; x < pool.x + 5 * cell_size; x += 3) {
                probe.move_to({x + 0.5, y});
                for (const Vec2 offset : {Vec2{}, Vec2{0, 1}}) {
                    const bool searched =
                        probe.touching_at<obj_lavatop>(probe.position() + offset) != nullptr;
                    ASSERT_EQ(in_liquid(probe, offset), searched)
                        << when << " at " << x << ", " << y;
                    inside += searched ? 1 : 0;
                }
            }
        }
        // Without a hit somewhere, both answers could agree by finding nothing at all.
        EXPECT_GT(inside, 0) << when;
    };
    agree("as built");

    // The changes pile up on successive pieces, so each scan also covers the earlier ones. Six
    // pieces are needed. Fields are written directly, and the index has to notice that by itself.
    auto cells = game().all<obj_lavatop>().begin();
    (*cells).remove();
    agree("one cell gone");
    (*++cells).x += 5;
    agree("one cell moved");
    (*++cells).rotation = 30;
    agree("one cell turned");
    (*++cells).x_scale = 3;
    agree("one cell grown");
    (*++cells).x_scale = 90;
    agree("one cell stretched over many");
    (*++cells).x += 1e7;
    agree("one cell sent far off");
    // Now the asking body, too, is no longer a plain upright box.
    probe.rotation = 45;
    agree("the bubble turned");
}

}  // namespace
