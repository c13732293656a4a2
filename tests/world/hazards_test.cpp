/*
 * Plays small rooms tick by tick and checks what spikes, mines, grenades, fans, crushers and spike
 * walls do to the player and the walls around them. A test starts a game, adds its hazard by
 * spawning it or through a letter in the room plan, then waits for a condition or a fixed number
 * of ticks and reads positions and counts. Cells are 16 pixels wide, y grows downwards and a plan
 * lies on the room's floor. The floor's top is at y 176, so a body standing on it has a bounds
 * bottom of 175.
 */
#include "core/camera.h"
#include "player/services.h"
#include "support/play.h"
#include "world/hazards/crusher.h"
#include "world/hazards/fan.h"
#include "world/hazards/grenade.h"
#include "world/hazards/spike_wall.h"
#include "world/hazards/spikes.h"
#include "world/wall.h"

namespace {

class Hazards : public Play {
protected:
    // Stays true after the touch is over, so it only tells something if the player was at full
    // health when the test began.
    bool hurt() { return game().run.cur_hp < progress().max_hp; }
    // The cast is unchecked: the name must belong to a kind derived from obj_enemy. Some hazards
    // remove themselves while being spawned, which callers see by asking removed() before another
    // tick.
    obj_enemy& place(const std::string& name, Vec2 at) {
        return static_cast<obj_enemy&>(driver.spawn(name, at));
    }

    /// A spike wall's chase: the first room's plan over a floor, opening onto a second that is
    /// walled at its far end.
    static std::vector<TestRoom> chase(const std::string& first_plan) {
        // The plan views first_plan without owning it, so the caller's string must live until the
        // rooms are built. A call nested in the arguments of start_in_suit() keeps a temporary
        // alive long enough.
        return {{.plan = {first_plan, "###################"},
                 .legend = {{'W', {"obj_spikewall"}}},
                 .id = {8, 8},
                 .record = {{"rightopen", "1"}}},
                {.plan = {"..................#", "###################"},
                 .id = {9, 8},
                 .record = {{"leftopen", "1"}}}};
    }
};

TEST_F(Hazards, EachHurtsOnTouch) {
    const std::map<std::string, Vec2> in_the_way{{"obj_spike_1", {72, 168}},
                                                 {"obj_spike_2", {72, 168}},
                                                 {"obj_mine_air", {72, 168}},
                                                 {"obj_spikeball", {80, 130}},
                                                 {"obj_grenade", {40, 140}}};
    for (const auto& [name, at] : in_the_way) {
        // Start over for each hazard, since a hit point lost to the previous one would satisfy
        // hurt() at once.
        start_in_suit();
        place(name, at);
        hold_for(keys::right, 28);
        EXPECT_TRUE(wait_until([&] { return hurt(); }, 100)) << name;
    }
}

TEST_F(Hazards, SpikesGoWithTheirWall) {
    start_in_suit();
    EXPECT_TRUE(place("obj_spike_2", {200, 72}).removed()) << "nothing to hold on to";
    for (const char* name : {"obj_spike_1", "obj_spike_2"}) {
        // The wall has to come first: spikes spawned with nothing beside them are gone
        // immediately, as the check above shows.
        auto& wall = spawn<obj_wall>({200, 88});
        place(name, {200, 72});
        wait(2);
        EXPECT_EQ(count(name), 1);
        wall.remove();
        wait(2);
        EXPECT_EQ(count(name), 0);
    }
    EXPECT_EQ(count("eny_null"), 0);
}

TEST_F(Hazards, MineBurstsIntoARingUnlessItIsShotFirst) {
    start_in_suit();
    EXPECT_TRUE(place("obj_mine", {90, 130}).removed()) << "out of water";

    place("obj_mine_air", {240, 130});
    place("obj_mine_air", {80, 130});
    // Both mines still count after these 201 ticks, and the near one bursts on the next. The air
    // mines are counted under obj_mine too.
    wait(20 + 1 + 180);
    EXPECT_EQ(count("obj_mine"), 2);
    wait(1);
    EXPECT_EQ(count("obj_mine"), 1) << "the far one never armed";
    EXPECT_EQ(count("obj_pufferfish_spike"), 8);
    ASSERT_TRUE(wait_until([&] { return count("obj_pufferfish_spike") == 0; }, 900));

    // With the burst mine and its ring gone, the far mine is the enemy found here.
    enemy_take_damage(the<obj_enemy>(), 5, 0, 0);
    wait(5);
    EXPECT_EQ(count("obj_enemy"), 0);
}

TEST_F(Hazards, GrenadeLeavesAWallBouncesAndExpires) {
    start_in_suit();
    // Spawned two pixels below the floor's top, it must already have been lifted out when its
    // bounds are read, before any tick.
    auto& grenade = spawn<obj_grenade>({200, 178});
    EXPECT_EQ(grenade.bounds().bottom, 175);
    // The slowed hspd marks the bounce, and the negative vspd on that same tick shows it going up.
    ASSERT_TRUE(wait_until([&] { return grenade.hspd < 0.8; }, 80));
    EXPECT_LT(grenade.vspd, -2);
    EXPECT_TRUE(wait_until([&] { return count("obj_grenade") == 0; }, 30));
}

TEST_F(Hazards, FanHoldsThePlayerUpUntilItIsFlipped) {
    const std::vector<std::string> blowing{"set_boxfan_default_on", "set_boxfan_blow_true",
                                           "set_boxfan_no_wall"};
    start_as_cat({{.plan = {"#........@........#",  //
                            "#........F........#",  //
                            "###################"},
                   .legend = {{'F', {.obj = "obj_wall12", .methods = blowing, .angle = 90}}}}});
    EXPECT_TRUE(wait_until([&] { return player().y < 100; }, 90));
    EXPECT_TRUE(wait_until([&] { return count("obj_steam_cloud") > 0; }, 21));
    flip_fans(game());
    wait(120);
    // The fan's cell spans y 160 to 175. Were it still a wall, the player would come to rest on it
    // with a bottom of 159.
    EXPECT_EQ(player().bounds().bottom, 175) << "it is off, and no wall";
}

TEST_F(Hazards, UpdraughtCatchesACatThatFallsIntoIt) {
    const std::vector<std::string> blowing{"set_boxfan_default_on", "set_boxfan_blow_true",
                                           "set_boxfan_no_wall"};
    start_as_cat({{.plan = {"#........@........#", "", "", "", "", "", "", "", "", "",
                            "#........F........#",  //
                            "###################"},
                   .legend = {{'F', {.obj = "obj_wall12", .methods = blowing, .angle = 90}}}}});
    double lowest = 0;
    for (int tick = 0; tick < 120; ++tick) {
        wait(1);
        // The largest y is the deepest point of the fall; the fan's cell begins at 160.
        lowest = std::max<double>(lowest, player().y);
    }
    EXPECT_LT(lowest, 160) << "it fell through the fan";
    EXPECT_FALSE(player().grounded);
}

TEST_F(Hazards, SidewaysFanPushesOnlyWhatIsAheadOfIt) {
    // The fan is at x 120 and the player at 152. Angle 0 blows right and carries the player past
    // 160, while 180 blows away and leaves the player in place.
    for (const double angle : {0, 180}) {
        start_as_cat({{.plan = {"#......F.@........#", "###################"},
                       .legend = {{'F',
                                   {.obj = "obj_wall12",
                                    .methods = {"set_boxfan_default_on", "set_boxfan_blow_true"},
                                    .angle = angle}}}}});
        wait(60);
        EXPECT_EQ(player().x > 160, angle == 0);
        EXPECT_GE(player().x, 152);
    }
}

TEST_F(Hazards, CrusherFallsThroughRockOntoThePlayerAndRisesAgain) {
    start_in_suit();
    auto& crusher = spawn<obj_smasher>({32, 24});
    driver.spawn("obj_wall2", {40, 88});
    // The turn is caught on its own tick, while the head is still down on the floor.
    ASSERT_TRUE(wait_until([&] { return crusher.dir < 0; }, 120));
    EXPECT_EQ(crusher.bounds().bottom, 175);
    EXPECT_EQ(count("obj_wall2"), 0);
    EXPECT_TRUE(hurt());
    EXPECT_TRUE(game().at_point<obj_wall>({40, 100})) << "the rod is solid";

    wait(60);
    EXPECT_FALSE(player().overlaps(crusher));
    ASSERT_TRUE(wait_until([&] { return crusher.hanging(); }, 200));
    EXPECT_EQ(crusher.y, 24);
    // The rod is solid only while it is out; once the crusher hangs again, this point is free.
    EXPECT_FALSE(game().at_point<obj_wall>({40, 100}));
}

TEST_F(Hazards, CrusherRodPushesThePlayerNoFurtherThanAWall) {
    // Eleven equal rows and a floor fill the room's twelve. The wall takes up x 0 to 31, right
    // beside the crusher's column.
    std::vector<std::string_view> beside_a_wall(11, "##.................");
    beside_a_wall[5] = "##.........@.......";
    beside_a_wall.emplace_back("###################");
    start_as_cat({{beside_a_wall}});
    auto& crusher = spawn<obj_smasher>({40, 24});
    ASSERT_TRUE(wait_until([&] { return crusher.y > 60; }, 120));
    // Caught in the head's column above its middle, beside the wall, as the rod comes down.
    player().move_to({44, crusher.y - 4});
    for (int tick = 0; tick < 10 && player().bounds().bottom < 175; ++tick) {
        wait(1);
        // Touching the crusher's own blocker is allowed, so walls are compared by address and any
        // other one fails the test.
        for (const obj_wall* wall : player().all_touching<obj_wall>()) {
            EXPECT_EQ(wall, crusher.blocker.get()) << "in the wall at x " << player().x;
        }
    }
}

TEST_F(Hazards, SpikeWallPushesThePlayerNoFurtherThanAWall) {
    // The room wall covers x 96 to 111, just ahead of the player. The high max_hp lets the player
    // outlast the pushing.
    start_in_suit(chase("#.W..@#............"), [](Progress& progress) { progress.max_hp = 99; });
    auto& wall = the<obj_spikewall>();
    ASSERT_TRUE(wait_until([&] { return wall.is_active; }, 90));
    // The inner check runs on each tick of the wait, so even a brief push into the wall is
    // noticed. Passing x 112 means the wall has given way.
    ASSERT_TRUE(wait_until([&] {
        EXPECT_FALSE(player().blocked()) << "in the wall at x " << player().x;
        return player().x > 112;
    })) << "carried on once the wall ahead is smashed";
}

TEST_F(Hazards, SpikeWallSmashesItsWayToTheLastScreenAndParks) {
    start_in_suit(chase("#.W.....#.......@.."));
    auto& wall = the<obj_spikewall>();
    ASSERT_TRUE(wait_until([&] { return wall.is_active; }, 90));
    ASSERT_TRUE(wait_until([&] { return hurt(); }));
    EXPECT_FALSE(game().at_point<obj_wall>({136, 168}));
    EXPECT_TRUE(game().at_point<obj_wall>({136, 184})) << "the floor stays";

    hold(keys::right);
    ASSERT_TRUE(wait_until([&] { return !wall.is_active; }));
    wait(100);
    EXPECT_EQ(wall.x, the<obj_camera>().xmax + 10);
    ASSERT_TRUE(wall.spikes);
    EXPECT_EQ(wall.spikes->x, wall.x + 16);
}

TEST_F(Hazards, CrusherOverAPitStopsAtTheAreasBottom) {
    // The floor is five cells wide and ends at x 80, so nothing lies below the crusher at 200.
    start_in_suit({{{"#.@..", "#####"}}});
    auto& crusher = spawn<obj_smasher>({200, 24});
    ASSERT_TRUE(wait_until([&] { return crusher.dir < 0; }, 200));
    EXPECT_TRUE(wait_until([&] { return crusher.hanging(); }, 200));
}

TEST_F(Hazards, DownwardFanCapsTheFallThatItHastens) {
    start_in_suit({{.plan = {"..F", "", "..@", "", "", "", "", "", "", "", "", "#####"},
                    .legend = {{'F',
                                {.obj = "obj_wall12",
                                 .methods = {"set_boxfan_default_on", "set_boxfan_blow_true"},
                                 .angle = 270}}}}});
    wait(6);
    EXPECT_GT(player().vspd, 4);
    ASSERT_TRUE(wait_until([&] {
        // The cap is 8, with room for one tick of gravity added on top.
        EXPECT_LE(player().vspd, 8 + obj_player::grav);
        return player().grounded;
    }));
}

}  // namespace
