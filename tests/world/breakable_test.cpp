/*
 * Plays small rooms drawn as text to check what shots and explosions destroy and what a rebuilt
 * room brings back. Tests combine three moves from the shared fixture: an explosion placed at a
 * point, a shot from the suit, and re-entry into the same room, which separates lasting damage
 * from damage that is undone. The wreck and tube fixtures add their own rooms to those moves, and
 * changes to progress() decide some of what re-entry builds.
 */
#include <algorithm>
#include <array>

#include "enemies/frog.h"
#include "player/services.h"
#include "sounds/effects.h"
#include "support/play.h"
#include "world/breakable/glass_tube.h"
#include "world/breakable/wreck.h"
#include "world/services.h"

namespace {

constexpr std::string_view floor_row = "###################";

class Breakable : public Play {
protected:
    // Creates the explosion directly, so it can be put at an exact point without aiming a weapon.
    void blast(Vec2 at) { game().create<obj_rocketboom>(at); }

    /// The suit faces right and fires once.
    void shoot() {
        hold_for(keys::right, 1);
        press(shoot_key);
        wait(20);
    }

    // With no destination given, scr_room_goto builds the current room again. The wait after it
    // lets that room run before a test counts its objects.
    void come_back() {
        wait(2);
        scr_room_goto(game());
        wait(2);
    }
};

TEST_F(Breakable, RockShrugsOffShotsAndStaysBlastedOnlyWhereTheMapSaysSo) {
    // Three R and one K give the first count of 4, so an obj_dwall3 also counts as an obj_wall2.
    // The blast leaves only the R in column 9. Re-entry restores all three R, but K, placed with
    // cut_this, stays gone.
    start_in_suit({{.plan = {"..@..RK..R", ".....R...", floor_row},
                    .legend = {{'R', {"obj_wall2"}}, {'K', {"obj_dwall3", {"cut_this"}}}}}});
    wait(20);
    shoot();
    EXPECT_EQ(count("obj_wall2"), 4);

    blast({96, 156});
    EXPECT_EQ(count("obj_wall2"), 1);
    EXPECT_GT(count("obj_rockpart"), 0);

    come_back();
    EXPECT_EQ(count("obj_wall2"), 3);
    EXPECT_EQ(count("obj_dwall3"), 0);
    EXPECT_EQ(count("obj_rockpart"), 0);
}

TEST_F(Breakable, RockDoesNotGrowBackRoundThePlayer) {
    start_in_suit({{.plan = {"..@......R", floor_row}, .legend = {{'R', {"obj_wall2"}}}}});
    player().move_to({152, 160});
    come_back();
    EXPECT_EQ(count("obj_wall2"), 0);
}

TEST_F(Breakable, CratesSettleOntoTheFloorWhenOneUnderThemIsShot) {
    start_in_suit({{.plan = {".....C", ".....C", "..@..C", ".....C", floor_row},
                    .legend = {{'C', {"obj_crate"}}}}});
    wait(20);
    shoot();
    wait(200);
    std::vector<int> heights;
    for (auto& crate : game().all<obj_wall2>()) heights.push_back(platform::to_pixel(crate.y));
    // One of four stacked crates is shot out, so the other three must close up 16 pixels apart
    // above the floor. The comparison depends on their order as well as their heights.
    EXPECT_EQ(heights, (std::vector{136, 152, 168}));
    EXPECT_EQ(count("obj_crate_particle"), 0);
}

TEST_F(Breakable, ABlastBreaksACrateButOnlyAShotHatchesAnEgg) {
    start_in_suit({{.plan = {"..@..E", ".....EC", floor_row},
                    .legend = {{'C', {"obj_crate"}}, {'E', {"obj_lab_egg"}}}}});
    wait(20);
    blast({96, 160});
    EXPECT_EQ(count("obj_crate"), 0);
    EXPECT_EQ(count("obj_lab_egg"), 2);

    shoot();
    EXPECT_EQ(count("obj_lab_egg"), 1);
    EXPECT_TRUE(wait_until([&] { return count("obj_hivefly") == 1; }, 20));

    driver.spawn("obj_lab_egg_particle", {200, 100});
    come_back();
    EXPECT_EQ(count("obj_hivefly"), 0);
}

class Wreck : public Breakable {
protected:
    void start() {
        start_as_cat({{.plan = {"W", "", "", "", "", "", "", "", "", "", ".........@", floor_row},
                       .legend = {{'W', {"obj_wreckage"}}},
                       .record = {{"quest", "qu_000"}}}});
    }
};

TEST_F(Wreck, FallsOnceAndThrowsTheCatClearOnlyWhenItHasLanded) {
    start();
    EXPECT_FALSE(the<obj_wreckage>().landed());
    ASSERT_TRUE(wait_until([&] { return player().visible; }));
    EXPECT_TRUE(the<obj_wreckage>().landed());
    EXPECT_EQ(count("obj_wreckage_rubble"), 0);
    ASSERT_TRUE(talk_through());
    EXPECT_TRUE(game().at_point<obj_wall>({176, 30}));

    come_back();
    EXPECT_TRUE(the<obj_wreckage>().landed());
    EXPECT_EQ(count("obj_wreckage_rubble"), 0);
}

TEST_F(Wreck, ItsHundredPiecesOfRubbleClatterOneAtATime) {
    const std::array impacts{snd_debris1, snd_debris2, snd_debris3, snd_debris4,
                             snd_debris5, snd_debris6, snd_debris7, snd_debris8};
    start();
    int most = 0;
    int frames_heard = 0;
    for (int frame = 0; frame < 300; ++frame) {
        wait(1);
        const auto heard = std::ranges::count_if(
            impacts, [&](SoundId impact) { return game().audio.playing(impact); });
        // Expecting a maximum of exactly 1 rules out two different impact sounds in one frame and
        // also total silence.
        most = std::max(most, static_cast<int>(heard));
        frames_heard += heard > 0 ? 1 : 0;
    }
    EXPECT_EQ(most, 1);
    EXPECT_GT(frames_heard, 30) << "the pieces are still heard landing";
}

TEST_F(Wreck, IsBuiltWithItsShaftOpenBeforeThereIsAPlayer) {
    start();
    ASSERT_TRUE(talk_through());
    progress().decoder_discovered = true;
    // With the player removed, the room is built with nobody in it. The wall that the first wreck
    // test finds at (176, 30) lies inside the rectangle checked below, so it must be absent this
    // time.
    player().remove();
    come_back();
    EXPECT_FALSE(game().in_rectangle<obj_wall>({161, 0}, {190, 100}));

    ASSERT_TRUE(wait_until([&] { return player().grounded; }));
    wait(1);
    // One frame after being put at x 230 the player must be near 176, the middle of the shaft:
    // (161 + 190) / 2 = 175.5.
    player().move_to({230, 30});
    wait(1);
    EXPECT_NEAR(player().x, 176, 1);
}

class Tube : public Breakable {
protected:
    static TestRoom room(const std::string& tube) {
        return {.plan = {".....T", "", "..@..F", "", floor_row},
                .legend = {{'T', {tube}}, {'F', {"obj_frog"}}}};
    }
};

TEST_F(Tube, ShotsShatterALabTubeForGoodAndFreeItsFrog) {
    start_in_suit({room("obj_lab_tube")});
    wait(60);
    EXPECT_NEAR(the<obj_frog>().y, 146, 3);
    shoot();
    EXPECT_FALSE(the<obj_lab_tube>().broken());
    // Stops at the shot that breaks the tube, because each further shoot() would run 20 more
    // frames before the glass particles are counted.
    for (int shots = 0; shots < 6 && !the<obj_lab_tube>().broken(); ++shots) shoot();
    EXPECT_TRUE(the<obj_lab_tube>().broken());
    EXPECT_EQ(count("WATER"), 0);
    EXPECT_GT(count("obj_glass_particle"), 0);

    come_back();
    EXPECT_TRUE(the<obj_lab_tube>().broken());
    EXPECT_EQ(count("WATER") + count("obj_wall2") + count("obj_glass_particle"), 0);
    EXPECT_TRUE(wait_until([&] { return the<obj_frog>().on_ground(); }, 60));
}

TEST_F(Tube, AHotTubeIsWholeAgainOnEveryVisitUntilTheLavaIsCooled) {
    start_in_suit({room("obj_hot_tube")});
    wait(20);
    EXPECT_FALSE(scr_door_trigger_lavatubes(game(), true));
    blast({60, 144});
    wait(1);
    EXPECT_EQ(count("obj_hotlava"), 0);
    EXPECT_TRUE(scr_door_trigger_lavatubes(game(), true));

    come_back();
    EXPECT_FALSE(hot_tubes_are_broken(game()));
    EXPECT_EQ(count("obj_hotlava"), 6);

    // From here re-entry alone must leave the tubes broken. The same re-entry a moment ago,
    // without this flag, restored all six obj_hotlava.
    progress().lava_cooled = true;
    come_back();
    EXPECT_TRUE(hot_tubes_are_broken(game()));
    EXPECT_EQ(count("obj_hotlava") + count("obj_wall2"), 0);
}

}  // namespace
