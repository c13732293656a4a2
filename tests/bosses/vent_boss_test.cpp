#include "bosses/vent/vent_boss.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "bosses/vent/railgun.h"
#include "core/music.h"
#include "core/quest.h"
#include "enemies/bomb.h"
#include "music.h"
#include "player/services.h"
#include "player/turret.h"
#include "quests/story_actors.h"
#include "support/play.h"
#include "world/doors/lock_door.h"
#include "world/services.h"

namespace {

constexpr RoomId duct_id{9, 7};
constexpr RoomId arena_id{9, 8};
constexpr Box laser_box{28, 28, 275, 180};

/// The duct above the arena, with the cat over the hatch.
TestRoom duct() {
    return {.plan = {"###################", "#.................#", "#.................#",
                     "#.................#", "#.................#", "#.................#",
                     "#.................#", "#.................#", "#.................#",
                     "#.................#", "#...........@.....#", "############.######"},
            .id = duct_id,
            .map = 4};
}

/// As the fight asks: a hatch at x 200 over a bridge at y 56, a door out on the left above it, the
/// turrets in the corners, and the boss at (152, 104).
TestRoom arena() {
    return {.plan = {"############H######", "D.................#", "D.................#",
                     "#=================#", "#.................#", "#.................#",
                     "#........B........#", "#.................#", "#.................#",
                     "#.................#", "#.T.............t.#", "###################"},
            .legend = {{'H', {"obj_door_auto_U", {}, 1, 1, 90}},
                       {'D', {"obj_door_auto_U"}},
                       {'=', {"obj_bridgenode"}},
                       {'B', {"obj_boss_vent"}},
                       {'T', {"obj_vacant_turret"}},
                       {'t', {"obj_vacant_turret", {}, -1}}},
            .id = arena_id,
            .map = 4,
            .record = {{"quest", "qu_038"}}};
}

class VentBoss : public Play {
protected:
    void SetUp() override {
        start_as_cat({duct(), arena()}, [](Progress& progress) { progress.hassuit = true; });
        drop_in();
    }

    void drop_in() {
        ASSERT_TRUE(wait_until([&] { return progress().current_room == arena_id; }));
        ASSERT_TRUE(wait_until([&] { return running_quest(game()) == "qu_ventboss_intro"; }));
    }

    obj_boss_vent& boss() { return the<obj_boss_vent>(); }
    VentPhase phase() { return vent_phase(boss()); }

    /// Through the intro, to the fight.
    void begin_fight() {
        ASSERT_TRUE(talk_through());
        ASSERT_TRUE(wait_until([&] { return phase().move == VentPhase::Move::building; }));
    }

    /// Keeps the player from harm, as if just hit, while the boss works.
    [[nodiscard]] bool watch_until(const std::function<bool()>& condition, int most_frames) {
        return wait_until(
            [&] {
                player().stun = true;
                player().stun_timer.arm(most_frames);
                return condition();
            },
            most_frames);
    }

    /// Lets that many frames pass with the player kept from harm.
    void wait_unharmed(int frames) {
        (void)watch_until([] { return false; }, frames);
    }

    void set_key(Key key, bool down) { down ? hold(key) : release(key); }

    /// Whether a full charge, let go now, would meet the boss on the turret's line.
    bool ready_to_fire() {
        constexpr double shot_ticks = 18;  // From the release to the boss, near enough.
        constexpr double line_slack = 12;
        const obj_boss_vent& target = boss();
        const Vec2 ahead = target.position() + Vec2{target.hspd, target.vspd} * shot_ticks;
        const Vec2 gap = ahead - player().position();
        const Vec2 heading = along(player().turret_shoot_direction);
        const double off_line = std::abs(gap.x * heading.y - gap.y * heading.x);
        return player().turret_shoot_energy >= player().turret_shoot_energy_max &&
               off_line <= line_slack;
    }

    /// Plays the fight by keys: from a turret it fires when the boss will cross its line; thrown
    /// out, it waits out a laser against the wall, then runs for the nearest turret that works.
    /// False if the boss still stands, or the player died.
    [[nodiscard]] bool fight_from_turrets(int most_frames) {
        for (int frame = 0; frame < most_frames && game().exists<obj_boss_vent>(); ++frame) {
            if (!game().exists<obj_player>()) return false;
            using enum VentPhase::Move;
            const bool laser = phase().move == winding_up || phase().move == sweeping;
            if (player().vehicle == vehicle_kind::turret) {
                set_key(keys::left, false);
                set_key(keys::right, false);
                set_key(shoot_key, !ready_to_fire());
            } else if (laser) {
                // The beam stops short of the walls: the cat waits it out against the left one.
                set_key(shoot_key, false);
                set_key(keys::right, false);
                set_key(keys::left, true);
            } else {
                set_key(shoot_key, false);
                const obj_vacant_turret* best = nullptr;
                for (const auto& turret : game().all<obj_vacant_turret>()) {
                    if (turret.turret_is_damaged) continue;
                    if (!best || std::abs(turret.x - player().x) < std::abs(best->x - player().x)) {
                        best = &turret;
                    }
                }
                const int way = best ? sign(best->x - player().x) : 0;
                set_key(keys::left, way < 0);
                set_key(keys::right, way > 0);
            }
            wait(1);
        }
        for (const Key key : {keys::left, keys::right, shoot_key}) release(key);
        return !game().exists<obj_boss_vent>();
    }
};

TEST_F(VentBoss, TheIntroDropsTheCatFromTheBridgeAndRevealsTheBoss) {
    EXPECT_TRUE(game().exists<obj_mouse>());
    EXPECT_EQ(game().run.boss_hud_target.get(), &boss()) << "the bar shows the boss from the start";
    begin_fight();
    EXPECT_FALSE(game().exists<obj_mouse>());
    EXPECT_GT(player().y, 100) << "on the floor";
    EXPECT_LE(player().x, 80);
    EXPECT_EQ(the<MUSIC_MANAGER>().current_song_index, mu_vent_fight);
    EXPECT_EQ(boss().position(), (Vec2{152, 104}));
}

TEST_F(VentBoss, TheEarlierIntroAlsoLeadsIntoTheFight) {
    qu_set(game(), "qu_028");
    begin_fight();
    EXPECT_FALSE(game().exists<obj_mouse>());
    EXPECT_EQ(boss().position(), (Vec2{152, 104})) << "back from the left";
    EXPECT_EQ(the<MUSIC_MANAGER>().current_song_index, mu_vent_fight);
}

TEST_F(VentBoss, BuildsFourShieldsThenSpinsAndSprays) {
    begin_fight();
    // The reveal cloud may take a tick or two: count from the first shield.
    ASSERT_TRUE(watch_until([&] { return phase().shields == 1; }, 60));
    for (const int shields : {2, 3, 4}) {
        for (int tick = 0; tick < 27; ++tick) {
            wait(1);
            ASSERT_EQ(phase().shields, shields - 1) << "tick " << tick;
        }
        wait(1);
        EXPECT_EQ(phase().shields, shields);
    }
    EXPECT_TRUE(watch_until([&] { return phase().move == VentPhase::Move::spinning; }, 10));
    // The hum follows the spin; the sound setting scales it once, as the effects' own group.
    game().prefs.SOUND_MASTER_GAIN = 0.5;
    wait(2);
    EXPECT_NEAR(game().audio.gain(boss().spin_voice), std::abs(boss().spin_speed) / 40, 0.03);

    ASSERT_TRUE(watch_until([&] { return phase().move == VentPhase::Move::spraying; }, 430));
    std::set<std::uint64_t> bullets;
    ASSERT_TRUE(watch_until(
        [&] {
            for (const auto& bullet : game().all<obj_boss_vent_bullet>()) {
                bullets.insert(bullet.serial());
            }
            return phase().move != VentPhase::Move::spraying;
        },
        900));
    EXPECT_EQ(bullets.size(), 53U);
    EXPECT_EQ(phase().move, VentPhase::Move::spinning);
}

TEST_F(VentBoss, AShieldSurvivesTheRevUpButBreaksOnceItSpins) {
    begin_fight();
    ASSERT_TRUE(watch_until([&] { return phase().shields == 1; }, 60));
    auto& shield = the<obj_boss_vent_shield>();
    boss_vent_shield_struck(shield, shield.position() + Vec2{-20, 0}, 7);
    wait(1);
    EXPECT_EQ(phase().shields, 1);
    EXPECT_EQ(shield.hp, 1);

    ASSERT_TRUE(watch_until([&] { return phase().move == VentPhase::Move::spinning; }, 200));
    const double pushed_from = boss().hspd;
    boss_vent_shield_struck(the<obj_boss_vent_shield>(), boss().position() + Vec2{-20, 0}, 7);
    EXPECT_GT(boss().hspd, pushed_from) << "pushed away from the shot";
    wait(1);
    EXPECT_EQ(phase().shields, 3);
}

TEST_F(VentBoss, AHitDuringTheSprayBringsTheLaserAndItsEndsStayInTheRoom) {
    begin_fight();
    ASSERT_TRUE(watch_until([&] { return phase().move == VentPhase::Move::spraying; }, 700));
    for (auto& shield : game().all<obj_boss_vent_shield>()) shield.remove();
    enemy_take_damage(boss(), 1, 0, 0);
    ASSERT_TRUE(watch_until([&] { return phase().move == VentPhase::Move::winding_up; }, 30));
    EXPECT_EQ(phase().shields, 4) << "the stun's end rebuilds them";

    ASSERT_TRUE(watch_until([&] { return phase().move == VentPhase::Move::sweeping; }, 200));
    const double turning = boss().laser_direction;
    EXPECT_TRUE(watch_until(
        [&] {
            for (const Vec2 end : {boss().laser_1, boss().laser_2}) {
                EXPECT_GE(end.x, laser_box.left);
                EXPECT_LE(end.x, laser_box.right);
                EXPECT_GE(end.y, laser_box.top);
                EXPECT_LE(end.y, laser_box.bottom);
            }
            return phase().move != VentPhase::Move::sweeping;
        },
        700));
    EXPECT_DOUBLE_EQ(boss().laser_direction, -turning * 1.1);

    // A hit during the next laser cuts it short, and leaves the turn as it was.
    enemy_take_damage(boss(), 1, 0, 0);
    ASSERT_TRUE(watch_until([&] { return phase().move == VentPhase::Move::spraying; }, 30));
}

TEST_F(VentBoss, TheShieldsTurnOnceATickByTheSpeedTheyHad) {
    begin_fight();
    const auto turns_by_its_speed = [&] {
        const double angle = boss().spin_angle;
        const double speed = boss().spin_speed;
        wait(1);
        return boss().spin_angle == std::round(std::fmod(angle + speed + 720, 360));
    };
    for (const auto move : {VentPhase::Move::spinning, VentPhase::Move::sweeping}) {
        ASSERT_TRUE(watch_until([&] { return phase().move == move; }, 1500));
        for (int tick = 0; tick < 12 && phase().move == move; ++tick) {
            player().stun = true;
            player().stun_timer.arm(30);
            ASSERT_TRUE(turns_by_its_speed()) << "tick " << tick;
        }
        if (move == VentPhase::Move::spinning) {
            // Into the spray, and a hit there brings the laser.
            ASSERT_TRUE(
                watch_until([&] { return phase().move == VentPhase::Move::spraying; }, 500));
            enemy_take_damage(boss(), 1, 0, 0);
        }
    }
}

TEST_F(VentBoss, BelowTheMarkEachWindUpDropsABomb) {
    begin_fight();
    ASSERT_TRUE(watch_until([&] { return phase().move == VentPhase::Move::spraying; }, 700));
    boss().hp = 14;
    enemy_take_damage(boss(), 0, 0, 0);
    ASSERT_TRUE(watch_until([&] { return phase().move == VentPhase::Move::winding_up; }, 30));
    EXPECT_TRUE(watch_until([&] { return game().exists<obj_carrybot_bomb>(); }, 70));
}

TEST_F(VentBoss, LevelWithThePlayerItKeepsItsFacing) {
    begin_fight();
    ASSERT_TRUE(watch_until([&] { return phase().move == VentPhase::Move::spinning; }, 200));
    const double facing = boss().x_scale;
    EXPECT_NE(facing, 0);
    for (int tick = 0; tick < 30; ++tick) {
        player().x = boss().x;
        wait(1);
        ASSERT_EQ(boss().x_scale, facing);
    }
}

TEST_F(VentBoss, IsBeatenByKeysFromTheTurretsAndStaysBeaten) {
    begin_fight();
    // A death sends the cat back to the duct, and the fight starts over.
    constexpr int most_tries = 4;
    int tries = 1;
    while (!fight_from_turrets(30000) && tries < most_tries) {
        ++tries;
        ASSERT_TRUE(wait_until([&] { return game().exists<obj_player>(); }, 900));
        drop_in();
        begin_fight();
    }
    ASSERT_LT(tries, most_tries);
    ASSERT_EQ(running_quest(game()), "qu_ventboss_outro");
    ASSERT_TRUE(talk_through());
    EXPECT_EQ(game().run.cur_hp, progress().max_hp);
    EXPECT_EQ(progress().events_completed, 1);
    EXPECT_FALSE(game().run.boss_hud_active);
    ASSERT_TRUE(wait_until([&] { return !game().exists<obj_door1_U>(); }, 600));
    EXPECT_EQ(get_room_state(game()), RoomState::event_cleared) << "the boss stays away";
}

TEST_F(VentBoss, TheOutroHoldsTheCatWhileTheDoorsOpenAndSavesItHealed) {
    begin_fight();
    hold(keys::left);
    ASSERT_TRUE(watch_until([&] { return player().vehicle == vehicle_kind::turret; }, 300));
    release(keys::left);
    ASSERT_TRUE(watch_until([&] { return phase().move == VentPhase::Move::spinning; }, 200));
    boss().hp = 1;
    enemy_take_damage(boss(), 1, 0, 0);
    ASSERT_TRUE(wait_until([&] { return running_quest(game()) == "qu_ventboss_outro"; }, 60));
    game().run.cur_hp = 1;
    const int saved_before = progress().events_completed;
    bool doors_opened = false;
    // A slow reader: the doors are open long before the last line.
    constexpr int reading = 40;
    // The last door hands control back after the scene's tick, whenever it opens (here as the
    // mouse lands, as in the flues): the next tick takes it again.
    int free_frames = 0;
    bool let_go = false;
    for (int frame = 0; frame < 6000 && the<obj_controller>().state; ++frame) {
        doors_opened = doors_opened || !game().exists<obj_door1_U>();
        if (!let_go && same(the<obj_controller>().state_step, 2)) {
            player_auto_end(game());
            let_go = true;
        }
        free_frames = player().under_manual_control() ? free_frames + 1 : 0;
        ASSERT_LE(free_frames, 1) << "step " << the<obj_controller>().state_step;
        is_multiple_of(frame, reading) ? press(shoot_key) : wait(1);
    }
    EXPECT_TRUE(doors_opened) << "the doors open during the scene";
    EXPECT_FALSE(the<obj_controller>().state);
    EXPECT_EQ(progress().events_completed, saved_before + 1);
    EXPECT_EQ(game().run.cur_hp, progress().max_hp);
    EXPECT_EQ(progress().current_room, arena_id) << "still in the arena";
}

TEST_F(VentBoss, ADeathMidFightStartsItAfresh) {
    begin_fight();
    ASSERT_TRUE(watch_until([&] { return phase().move == VentPhase::Move::spinning; }, 200));
    boss().hp = 10;
    player_take_final_hit(player());
    ASSERT_TRUE(wait_until([&] { return !game().exists<obj_player>(); }, 120));
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_player>(); }, 900));
    EXPECT_EQ(progress().current_room, duct_id);
    drop_in();
    EXPECT_EQ(boss().hp, boss().hp_max);
    EXPECT_EQ(game().run.boss_hud_target.get(), &boss());
    EXPECT_EQ(game().count<obj_boss_vent_shield>(), 0);
    begin_fight();
}

/// Where the player stands when the boss falls, and where the pilot should land.
class VentBossOutro : public VentBoss,
                      public testing::WithParamInterface<std::pair<double, double>> {};
INSTANTIATE_TEST_SUITE_P(Sides, VentBossOutro,
                         testing::Values(std::pair(240.0, 72.0), std::pair(64.0, 304.0 - 72)));

TEST_P(VentBossOutro, ThrowsThePilotToTheSideAwayFromThePlayerAndTurnsThemFaceToFace) {
    const auto [player_x, landing_x] = GetParam();
    begin_fight();
    ASSERT_TRUE(watch_until([&] { return phase().move == VentPhase::Move::spinning; }, 200));
    player().x = player_x;
    boss().hp = 1;
    enemy_take_damage(boss(), 1, 0, 0);
    ASSERT_TRUE(wait_until([&] { return running_quest(game()) == "qu_ventboss_outro"; }, 60));
    ASSERT_TRUE(wait_until([&] { return the<obj_controller>().state_step >= 2; }, 300));
    const auto& mouse = the<obj_mouse>();
    EXPECT_NEAR(mouse.x, landing_x, 8);
    EXPECT_GT(mouse.y, 100) << "on the floor";
    EXPECT_EQ(sign(mouse.x_scale), sign(player().x - mouse.x)) << "the pilot faces the player";
    EXPECT_EQ(sign(player().x_scale), sign(mouse.x - player().x)) << "and the player the pilot";
}

/// Where the cat stands for the laser: the side it walks to until the wall stops it, and how far
/// it then steps back into the room.
struct AtTheWall {
    Key side;
    double step_in;
    bool struck;

    friend void PrintTo(const AtTheWall& at, std::ostream* out) {
        *out << (at.side == keys::left ? "left" : "right") << " wall, in by " << at.step_in;
    }
};

class VentLaserAtTheWall : public VentBoss, public testing::WithParamInterface<AtTheWall> {};
INSTANTIATE_TEST_SUITE_P(Sides, VentLaserAtTheWall,
                         testing::Values(AtTheWall{keys::left, 0, false},
                                         AtTheWall{keys::right, 0, false},
                                         AtTheWall{keys::left, 3, true},
                                         AtTheWall{keys::right, -3, true}));

/// The beam stops short of both side walls alike: the cat on foot, pressed against either one,
/// is out of its reach, and a few pixels further in, past the 2 px steps of the beam's pull, it is
/// struck.
TEST_P(VentLaserAtTheWall, StrikesTheCatOnFootOnlyClearOfTheWall) {
    constexpr int walk_frames = 90;     // From the middle of the room to a wall.
    constexpr double laser_depth = 32;  // Below its start, where it holds while it fires.
    const AtTheWall& at = GetParam();
    begin_fight();
    // Both turrets broken and gone, the corners are the cat's own.
    for (auto& turret : game().all<obj_vacant_turret>()) turret.remove();
    hold(at.side);
    wait_unharmed(walk_frames);
    release(at.side);
    wait_unharmed(1);
    player().x += at.step_in;
    player().stun = false;

    // The laser's first tick, aimed at the cat from where the boss holds while it fires.
    const Vec2 start = boss().start_position();
    boss().x = start.x;
    boss().y = start.y + laser_depth;
    boss().hspd = boss().vspd = 0;
    boss().state = boss_vent_state_laser;
    boss().stopped_timer = 100;
    boss().bullet_hell_speed = 0;
    boss().bullet_hell_angle = direction(boss().position(), player().position());
    const Vec2 cat = player().position();
    wait(1);
    EXPECT_NEAR(boss().laser_1.y, cat.y, 6) << "the beam comes to the cat";
    EXPECT_EQ(!game().exists<obj_player>(), at.struck) << "one touch ends the cat on foot";
}

TEST(VentLaser, APullBackFromOutsideTheRoomStopsAtTheBoss) {
    struct Case {
        Vec2 end;
        Vec2 boss;
        Vec2 expected;
    };
    const Case cases[] = {
        {{152, -64}, {152, 104}, {152, 28}},         // Pulled into the box.
        {{152, 150}, {152, 104}, {152, 150}},        // Already inside.
        {{152, 400}, {152, 232}, {152, 232}},        // The boss itself outside: 84 steps at most.
        {{400, 104}, {400 - 168, 104}, {274, 104}},  // Sideways.
    };
    for (const Case& c : cases) {
        const Vec2 end = boss_vent_pull_back(c.end, c.boss);
        EXPECT_NEAR(end.x, c.expected.x, 2) << c.end.x << "," << c.end.y;
        EXPECT_NEAR(end.y, c.expected.y, 2) << c.end.x << "," << c.end.y;
    }
}

using VentRailgun = Play;

TEST_F(VentRailgun, WarnsForASecondThenBurnsThirtyTwoCellsAlongItsRecordsDirection) {
    start_as_cat();
    auto& railgun = spawn<obj_boss_vent_railgun>({24, 40});
    railgun.motion.direction = 270;  // Down the screen.
    railgun.rotation = 0;            // The picture's turn steers nothing.
    wait(61);
    EXPECT_FALSE(game().exists<obj_railgun_bullet>()) << "still warning";
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_railgun_bullet>(); }, 2));
    EXPECT_FALSE(game().exists<obj_boss_vent_railgun>());
    EXPECT_EQ(count("obj_railgun_bullet"), 32);
    double lowest = 0;
    for (const auto& bolt : game().all<obj_railgun_bullet>()) {
        EXPECT_NEAR(bolt.x, 24, 1e-9);
        lowest = std::max<double>(lowest, bolt.y);
    }
    EXPECT_NEAR(lowest, 40 + 31 * 16, 1e-9);
    wait(20);
    EXPECT_TRUE(game().exists<obj_railgun_bullet>());
    wait(1);
    EXPECT_FALSE(game().exists<obj_railgun_bullet>()) << "a bolt burns 21 ticks";
}

}  // namespace
