/*
 * Creates effects in a small room and checks how long they last, where they settle and what they
 * do to their surroundings. Each test calls start first, which builds the room and lets 30 frames
 * pass; effects are then spawned at fixed points chosen against its ledge, pool, floor and walls.
 * Lifetimes are measured by watching a reference until its instance is gone.
 */
#include "core/effects.h"

#include <algorithm>

#include "core/effects/distortions.h"
#include "core/game_manager.h"
#include "enemies/frog.h"
#include "support/play.h"

namespace {

struct Effects : Play {
    /// A ledge from x 96 to 144 at y 128, and a pool from x 192 to 256 with its surface at y 144.
    void start(const Placed& vent = {"obj_wall"}, const Adjust& adjust = {}) {
        // Cells are 16 wide and high: the ledge begins in column 6, at x 96, and the pool in
        // column 12, at x 192. The ledge's row starts at y 128, which puts the floor's top at y
        // 176. The cell marked v is a plain wall unless a test passes a vent.
        start_in_suit({{{
                            "#.........v.......#",
                            "#.....###.........#",
                            "#.@.........~~~~..#",
                            "#...........~~~~..#",
                            "###################",
                        },
                        {{'v', vent}}}},
                      adjust);
        wait(30);
    }

    int frames_until_gone(Instance& effect) {
        // The Ref turns false once the instance is gone, where a plain reference would dangle. The
        // limit of 1000 makes an effect that never ends a wrong number instead of a hang.
        const Ref<Instance> watched = effect;
        int frames = 0;
        for (; watched && frames < 1000; ++frames) wait(1);
        return frames;
    }
};

TEST_F(Effects, EveryOneEndsByItself) {
    start();
    std::vector<Kind> kinds{kind<obj_particle1>, game().types().named("obj_bubble_old")->kind,
                            game().types().named("obj_muzzle_lock")->kind};
    for (const Kind family : {kind<OneShot>, kind<Particle>}) {
        for (const auto* type : game().types().all()) {
            if (game().types().belongs_to(type->kind, family) && type->name.starts_with("obj_") &&
                type->kind != kind<obj_steam_cloud_generator>) {
                // A kind that belongs to both families is listed twice, which does no harm, as the
                // check below counts instances by kind. The steam generator is passed over because
                // it is the vent that makes clouds.
                kinds.push_back(type->kind);
            }
        }
    }
    // This point lies inside the pool, so that kinds which need liquid can live there too.
    for (const Kind effect : kinds) game().create(effect, {224, 168});
    wait(200);
    for (const Kind effect : kinds)
        EXPECT_EQ(game().count(effect), 0) << game().types()[effect].name;
}

TEST_F(Effects, OneShotsLastAsLongAsTheirEndingSays) {
    start();
    const std::pair<Kind, int> lives[] = {
        {kind<obj_bulimp_sm>, 14},
        {kind<obj_hitpow>, 12},
        {kind<obj_enemydeath_explosion>, 20},
        {kind<obj_grenade_explosion>, 27},
        {kind<obj_splash>, 25},
        {kind<obj_steam_cloud>, 80},
        {kind<obj_rockpart>, 121},
    };
    for (const auto& [effect, ticks] : lives) {
        EXPECT_EQ(frames_until_gone(game().create(effect, {160, 60})), ticks)
            << game().types()[effect].name;
    }
}

TEST_F(Effects, AFractionOfAParticleCountsAsOne) {
    start();
    create_particles(game(), {}, kind<obj_dustcloud>, 0);
    // The count below covers both calls: 0 adds nothing and 1.5 adds two.
    create_particles(game(), {}, kind<obj_dustcloud>, 1.5);
    EXPECT_EQ(game().count<obj_dustcloud>(), 2);
}

TEST_F(Effects, OnlyTheHitSparkAndTheFrameDrivenMoveInAHitStop) {
    start();
    auto& spark = spawn<obj_hitpow>({100, 60});
    auto& whack = spawn<obj_spinwhack>({100, 60});
    auto& smoke = spawn<obj_bubble>({100, 60});
    the<GAME_MANAGER>().pause_frames = 10;
    wait(10);
    // Ten frames of hit stop bring the spark five pictures on, half a picture a frame, while the
    // whack stays on its first and the bubble keeps rising.
    EXPECT_EQ(spark.iindex, 5);
    EXPECT_EQ(whack.iindex, 0);
    EXPECT_LT(smoke.y, 60);
}

TEST_F(Effects, ExplosionsAndSplashesFindTheirPlace) {
    start();
    // Three points at the same height leave the ledge by different sides: the middle one goes up
    // by 7, the one 4 from the left edge goes left by 5, and the one 4 from the right edge goes
    // right by 4.
    EXPECT_EQ(spawn<obj_grenade_explosion>({120, 126}).position(), Vec2(120, 119));
    EXPECT_EQ(spawn<obj_grenade_explosion>({100, 126}).position(), Vec2(95, 126));
    EXPECT_EQ(spawn<obj_grenade_explosion>({140, 126}).position(), Vec2(144, 126));
    EXPECT_EQ(spawn<obj_grenade_explosion_big>({56, 174}).position(), Vec2(56, 159));
    // Bounds include their last pixel, so a bottom of 143 stands right on the surface at 144.
    EXPECT_EQ(spawn<obj_splash>({224, 160}).bounds().bottom, 143);

    frames_until_gone(spawn<obj_drip>({224, 100}));
    EXPECT_EQ(the<obj_drip_splash>().bounds().bottom, 143);
    // The first splash has to go, or the last check would find it instead of one from the second
    // drip, which falls outside the room.
    the<obj_drip_splash>().remove();
    EXPECT_LT(frames_until_gone(spawn<obj_drip>({-100, 100})), 60);
    EXPECT_FALSE(game().exists<obj_drip_splash>());
}

TEST_F(Effects, BubblesLiveOnlyInLiquid) {
    start();
    EXPECT_EQ(frames_until_gone(spawn<obj_water_bubble>({160, 60})), 1);
    auto& bubble = spawn<obj_water_bubble>({224, 170});
    bubble.frame_speed = 0.01;
    double top = bubble.y;
    // The height is read before each wait, so top keeps the last place the bubble had while it
    // still existed.
    for (const Ref<Instance> rising = bubble; rising; wait(1)) top = rising->y;
    EXPECT_NEAR(top, 144, 3);
}

TEST_F(Effects, DebrisStaysOutOfWallsAndRubbleOffTheWreck) {
    start();
    auto& rock = spawn<obj_rockpart>({270, 160});
    auto& rubble = spawn<obj_rubblepart>({260, 160});
    // The rock starts between the pool and the right wall and heads for the wall, so ending left
    // of 200 means that it has turned back.
    rock.hspd = 3;
    // The 110 ticks stay within the rock's life of 121 measured above, so the reference to it
    // remains valid throughout.
    for (int tick = 0; tick < 110; ++tick) {
        wait(1);
        ASSERT_FALSE(rock.blocked());
        ASSERT_LE(rubble.x, 268);
    }
    EXPECT_LT(rock.x, 200);
    EXPECT_NEAR(rock.bounds().bottom, 175, 1);
}

TEST_F(Effects, ARevealPuffWakesItsEnemyUnlessThatIsGone) {
    start();
    auto& frog = spawn<obj_frog>({160, 160});
    // An empty state tests as false, so frog.state tells below whether the puff has woken the
    // frog.
    frog.state = scr_none;
    auto& puff = spawn<obj_hidecloud>({160, 160});
    puff.parent = frog;
    auto& orphan = spawn<obj_hidecloud>({160, 160});
    orphan.parent = spawn<obj_frog>({160, 160});
    // The puff outlives its parent here, and its end must cope with a reference that has become
    // empty.
    orphan.parent->remove_quietly();

    wait(20);
    EXPECT_FALSE(frog.state);
    frames_until_gone(puff);
    EXPECT_TRUE(frog.state);
}

TEST_F(Effects, AVentHeatsItsRoomAndBlowsTheWayItsMethodSays) {
    start({"obj_steam_cloud_generator", {"make_steam_start_left"}});
    EXPECT_TRUE(game().run.hot_room);
    EXPECT_TRUE(wait_until([&] { return game().exists<obj_steam_cloud>(); }));
    EXPECT_LT(the<obj_steam_cloud>().hspd, 0);

    // The room's rows end at x 304, so this vent is far outside them and its timer must stand
    // still.
    auto& unseen = spawn<obj_steam_cloud_generator>({600, 100});
    const int rest = unseen.flowtimer;
    wait(5);
    EXPECT_EQ(unseen.flowtimer, rest);
}

TEST_F(Effects, VentsAreGoneOnceTheLavaIsCool) {
    // The progress is changed through start's argument, since 30 frames have already run with the
    // vent in place by the time start returns.
    start({"obj_steam_cloud_generator"}, [](Progress& progress) { progress.lava_cooled = true; });
    EXPECT_FALSE(game().exists<obj_steam_cloud_generator>());
    EXPECT_FALSE(game().run.hot_room);
}

TEST_F(Effects, ABreathingSpriteKeepsItsOutlineWhole) {
    start();
    auto& subject = spawn<obj_bulimp>({12, 12});
    subject.sprite = game().sprites.cut("block", Image({48, 48}, colors::white), {0, 0, 48, 48});
    Stretch stretch = scr_stretchfxinit(subject);
    for (const double share : {0.31, 0.35}) {
        Image picture({72, 72});
        const auto target = game().graphics.draw_to(picture);
        stretch.stretchcur = share;
        scr_stretchfxdraw(subject, stretch);
        // Just the sprite's own 48 by 48 area is compared: a stretch that drew it too small would
        // leave unpainted pixels there, while growth into the margin of 12 is allowed.
        EXPECT_EQ(picture.cut({12, 12, 48, 48}), Image({48, 48}, colors::white)) << share;
    }
}

}  // namespace
