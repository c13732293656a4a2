/*
 * Checks platforms that carry or hold the player and the parked suit: treadmills and the track
 * platforms they drive, conveyors, rising platforms and bridges. Tests draw a room, let things
 * settle for some ticks, then hold keys for a counted time and compare positions in pixels. A
 * treadmill moves its platform one pixel for each tick of running, so the length of a track gives
 * the number of ticks until it locks. Cells are 16 pixels, and the floor's top is at y 176.
 */
#include "player/services.h"
#include "support/play.h"
#include "world/platforms/bridge.h"
#include "world/platforms/treadmill.h"

namespace {

class Platforms : public Play {
protected:
    // The bounds include their last pixel, so one more gives the top of whatever the player stands
    // on: 176 on the floor.
    int feet() { return player().bounds().bottom + 1; }
    // At least one instance of the kind must exist, as the result of first() is dereferenced
    // unchecked.
    Instance& named(std::string_view name) {
        return *game().first(game().types().named(name)->kind);
    }

    /// The cat stands on a treadmill. The platform starts at (136, 136), and `E` ends its track.
    void start_on_treadmill(std::string_view track_row, std::vector<std::string> methods = {}) {
        start_as_cat({{.plan = {track_row,              //
                                "#.@...............#",  //
                                "#.T...............#",  //
                                "###################"},
                       .legend = {{'T', {"obj_treadmill_locker", methods}},
                                  {'S', {"obj_tplat_start"}},
                                  {'E', {"obj_tplat_end"}}}}});
        wait(20);
    }
};

TEST_F(Platforms, TreadmillDrivesItsPlatformToTheEndAndLocks) {
    start_on_treadmill("#.......S...E.....#");
    auto& plat = the<obj_treadmill_plat>();
    // Running either way from rest drives the platform out. Thirty ticks left take it 30 pixels
    // along, and thirty right wind it back.
    hold_for(keys::left, 30);
    wait(2);
    EXPECT_EQ(plat.x, 136 + 30);
    hold_for(keys::right, 30);
    wait(2);
    EXPECT_EQ(plat.x, 136);
    EXPECT_EQ(player().x, 40);

    // The track is 64 pixels long, from 136 to 200. The ticks left over after the lock move the
    // player instead.
    hold_for(keys::right, 80);
    EXPECT_TRUE(the<obj_treadmill_locker>().locked);
    EXPECT_EQ(plat.x, 200);
    EXPECT_GT(player().x, 60) << "a locked treadmill is plain ground";
}

TEST_F(Platforms, TrackPlatformFerriesTheParkedSuitAndStopsAtAWall) {
    start_on_treadmill("#.......S.....#E..#", {"make_treadmill_nonlockable"});
    auto& suit = spawn<obj_vacant_suit>({168, 110});
    wait(40);
    // The wall between the markers starts at x 224 and stops the platform after 16 pixels. Energy
    // stops there too, however long the key is held, and the suit moves by the same amount.
    hold_for(keys::right, 200);
    wait(2);
    EXPECT_EQ(the<obj_treadmill_plat>().x, 136 + 16);
    EXPECT_EQ(the<obj_treadmill_locker>().energy, 16);
    EXPECT_EQ(suit.x, 168 + 16);
}

TEST_F(Platforms, EndMarkerOnTheStartMakesNoTrack) {
    start_on_treadmill("#.......S.........#");
    driver.spawn("obj_tplat_end", {136, 136});
    // The marker arrived after the room had started, so the start marker is made to look for its
    // track again.
    named("obj_tplat_start").room_start();
    hold_for(keys::right, 100);
    EXPECT_FALSE(the<obj_treadmill_locker>().locked);
    EXPECT_EQ(the<obj_treadmill_plat>().x, 136);
    // Without a track the platform stays put, but the treadmill still locks, somewhere between 100
    // and 125 ticks of running.
    hold_for(keys::right, 25);
    EXPECT_TRUE(the<obj_treadmill_locker>().locked);
}

TEST_F(Platforms, LockedTreadmillSetsOffTheDrainer) {
    start_on_treadmill("#.......S...E.....#");
    driver.spawn("obj_temp_waterdrainer", {200, 40});
    // Sixty ticks fall short of the 64-pixel track and ten more complete it.
    hold_for(keys::right, 60);
    EXPECT_EQ(count("obj_temp_waterdrainer"), 1);
    hold_for(keys::right, 10);
    EXPECT_EQ(count("obj_temp_waterdrainer"), 0);
}

TEST_F(Platforms, ConveyorCarriesOnePixelATickEitherWay) {
    for (const int dir : {1, -1}) {
        start_as_cat({{.plan = {"#........@........#", "#ccccccccccccccccc#"},
                       .legend = {{'c', {.obj = "obj_treadmill_part", .x_scale = 1.0 * dir}}}}});
        wait(20);
        const double before = player().x;
        // Sixty pixels cross at most four joints between 16-pixel parts, hence the tolerance of 4
        // in one direction and none in the other.
        wait(60);
        // Against the order in which the parts tick, a tick is lost at each joint.
        EXPECT_NEAR(player().x, before + 60 * dir, dir > 0 ? 0 : 4) << dir;
    }
}

TEST_F(Platforms, RisingPlatformsLiftToTheirTopAndSinkWhenLeft) {
    for (const char* name : {"obj_moving", "obj_moving2"}) {
        SCOPED_TRACE(name);
        start_in_suit({{.plan = {"#..@..............#",  //
                                 "#.................#",  //
                                 "#..M..............#",  //
                                 "###################"},
                        .legend = {{'M', {name, {"movingplat_setminy2"}}}}}});
        wait(120);
        // It has risen two cells, so its top, where the player stands, went from 160 to 128.
        EXPECT_EQ(named(name).y, 168 - 32);
        EXPECT_EQ(feet(), 160 - 32);
        EXPECT_TRUE(player().plat_id);

        hold_for(keys::right, 50);
        EXPECT_FALSE(player().plat_id);
        wait(80);
        EXPECT_EQ(named(name).y, 168);
    }
}

TEST_F(Platforms, RisingPlatformStopsUnderACeiling) {
    start_as_cat({{.plan = {"###################",  //
                            "#.................#",  //
                            "#..@..............#",  //
                            "#..M..............#",  //
                            "###################"},
                   .legend = {{'M', {"obj_moving"}}}}});
    wait(120);
    // The ceiling ends at y 127, and the player is stopped with one free pixel below it.
    EXPECT_EQ(player().bounds().top, 129);
}

TEST_F(Platforms, BridgeIsJumpedThroughFromBelowAndDroppedThroughFromAbove) {
    const TestRoom room{.plan = {"#........@........#",  //
                                 "#.................#",  //
                                 "#######bbbbb#######",  //
                                 "#.................#",  //
                                 "###################"},
                        .legend = {{'b', {"obj_bridgenode"}}}};
    start_as_cat({room});
    wait(60);
    EXPECT_EQ(feet(), 144);
    // The sag is kept in yoff alone: the node underfoot gives way while the player's feet stay at
    // 144.
    EXPECT_GT(game().nearest<obj_bridgenode>(player().position())->yoff, 1.5);
    EXPECT_EQ(the<obj_bridgenode>().yoff, 0) << "an end does not sag";

    hold(keys::down);
    // Down must already be held when the jump key goes down, or the cat would jump instead of
    // dropping.
    wait(2);
    hold_for(jump_key, 10);
    wait(40);
    release(keys::down);
    EXPECT_EQ(feet(), 176);

    // With down released the same key lifts the cat through the bridge from below, and it lands on
    // top.
    hold_for(jump_key, 60);
    EXPECT_EQ(feet(), 144);
}

TEST_F(Platforms, TrackPlatformLiftsTheParkedSuit) {
    start_as_cat({{.plan = {"#.......E", "", "#.......S", "#.@", "#.T", "###################"},
                   .legend = {{'T', {"obj_treadmill_locker"}},
                              {'S', {.obj = "obj_tplat_start", .angle = 90}},
                              {'E', {"obj_tplat_end"}}}}});
    auto& suit = spawn<obj_vacant_suit>({168, 110});
    wait(40);
    const double parked_at = suit.y;
    // The track runs upwards from y 136 to 104, so the lift ends after 32 of the 40 ticks.
    hold_for(keys::left, 40);
    EXPECT_EQ(suit.y, parked_at - 32);
}

TEST_F(Platforms, AWallSweepsTheParkedSuitOffItsFerry) {
    start_on_treadmill("#.....S.....E.....#");
    spawn<obj_wall>({168, 112});
    auto& suit = spawn<obj_vacant_suit>({136, 110});
    wait(40);
    // The track is 96 pixels long, so the platform gets to its end. The wall's left side at x 160
    // holds the suit back, and it drops to the floor.
    hold_for(keys::right, 97);
    wait(60);
    EXPECT_LT(suit.x, 160);
    EXPECT_EQ(suit.bounds().bottom, 175);
}

TEST_F(Platforms, ConveyorCutsADashShort) {
    start_in_suit(
        {{.plan = {"#.@", "#", "#ccccccccccccccccc#"}, .legend = {{'c', {"obj_treadmill_part"}}}}},
        [](Progress& progress) { progress.abilities = ability::dash; });
    // Gives the player time to settle on the conveyor, which is the floor here.
    wait(20);
    press(dash_key);
    EXPECT_EQ(player().dashing, 1);
}

TEST_F(Platforms, BridgeIsCarriedOnPastTheAreasEdge) {
    start_as_cat(
        {{.plan = {"#.@", "###bbbbbbbbbbbbbbbb", "", ""}, .legend = {{'b', {"obj_bridgenode"}}}}});
    // The plan is 19 cells wide and ends at x 304, so this point lies in the first column beyond
    // it.
    EXPECT_TRUE(game().at_point<obj_wall>({312, 152}));
}

}  // namespace
