#include "bosses/gary/pod.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "bosses/arena.h"
#include "bosses/guardian_bullet.h"
#include "core/quest.h"
#include "hud/dialog_box.h"
#include "music.h"
#include "player/services.h"
#include "quests/services.h"
#include "quests/story_actors.h"
#include "sprites/bosses/gary_pod.h"
#include "walkthrough/goals/goals.h"
#include "world/breakable/glass_tube.h"

namespace {

constexpr RoomId station_room{17, 20};
constexpr RoomId pod_room{18, 20};

/// The keeper's lab as it ships: from the station before it, into the pod room.
class PodFight : public Arena {
protected:
    void SetUp() override {
        start_at_the_lab_station(station_room);
        wait(30);
        walk_in();
        ASSERT_EQ(running_quest(game()), "qu_finalboss1_intro");
    }

    obj_boss_gary_pod_weak& gary() { return the<obj_boss_gary_pod_weak>(); }
    PodPhase phase() { return pod_phase(gary()); }

    /// Through the scene until the pod has closed over the copy and the fight is on.
    [[nodiscard]] bool reach_the_fight() {
        return wait_until(
            [&] {
                press(shoot_key);
                return !the<obj_controller>().state && gary().state == garypod_state_state_idle;
            },
            6000);
    }

    [[nodiscard]] bool reaches(PodPhase::Move move, int most_frames = 2000) {
        return watch_until([&] { return phase().move == move; }, most_frames);
    }

    void pursue(const walkthrough::Goal& goal) {
        walkthrough::Pilot pilot{driver, 1};
        pilot.measure_from(progress().current_room);
        pilot.set_patience(goal.patience);
        goal.pursue(pilot);
    }

    /// Into the fight, and down on the floor with the saw out.
    [[nodiscard]] bool reach_the_saw() {
        if (!reach_the_fight()) return false;
        hurt_by(20);
        return reaches(PodPhase::Move::sawing, 1600) &&
               watch_until(
                   [&] { return the<obj_boss_gary_pod>().sprite == spr_gary_pod_buzz_idle; }, 120);
    }

    /// How far below the hull's centre its drawing reaches, or -1 if nothing is drawn.
    double drawn_below(obj_boss_gary_pod& hull) {
        Image image({400, 260});
        {
            const auto target = game().graphics.draw_to(image);
            hull.draw();
        }
        int lowest = -1;
        for (int y = 0; y < image.size().height; ++y) {
            for (int x = 0; x < image.size().width; ++x) {
                if (image.at(x, y).alpha != 0) lowest = y;
            }
        }
        return lowest < 0 ? -1 : lowest - hull.y.get();
    }

    /// Hits that add up to this much, each after the last stun is over.
    void hurt_by(double damage) {
        for (double dealt = 0; dealt < damage; dealt += 5) {
            ASSERT_TRUE(watch_until([&] { return !gary().stunned(); }));
            enemy_take_damage(gary(), 5, 0, 0);
        }
    }
};

TEST_F(PodFight, TheSceneHandsOverToAPodThatHasFetchedTheCopy) {
    EXPECT_TRUE(game().exists<obj_gary_in_tube>());
    EXPECT_FALSE(gary().visible);
    EXPECT_EQ(phase().move, PodPhase::Move::waiting);
    ASSERT_TRUE(reach_the_fight());
    EXPECT_TRUE(gary().visible);
    EXPECT_EQ(song(), mu_pod_fight);
    EXPECT_EQ(game().run.boss_hud_target.get(), &gary());
    EXPECT_TRUE(player().under_manual_control());
    EXPECT_FALSE(game().exists<obj_mouse>()) << "the pilot steers from its tank";
    EXPECT_EQ(game().count<obj_lab_tube>(), 2) << "risen out of sight, not gone";
    EXPECT_LE(the<obj_lab_tube>().y, -48);
}

// A room changed in the editor may lack what the scene moves: each step that would use it is
// passed over, and the scene still ends.
TEST_F(PodFight, WithoutItsTanksOrTheCopyTheSceneStillHandsOverAndWithoutThePodItEnds) {
    game().remove_all<obj_lab_tube>();
    game().remove_all<obj_tube_chain>();
    game().remove_all<obj_gary_in_tube>();
    ASSERT_TRUE(reach_the_fight()) << "the pod closes where it is";
    EXPECT_TRUE(gary().visible);

    player_take_final_hit(player());
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_player>(); }, 900));
    wait(30);
    walk_in();
    ASSERT_EQ(running_quest(game()), "qu_finalboss1_intro");
    game().remove_all<obj_boss_gary_pod_weak>();
    EXPECT_TRUE(wait_until(
        [&] {
            press(shoot_key);
            return !running_quest(game());
        },
        3000));
}

TEST_F(PodFight, VolleysGoOnUntilTwentyIsLostThenItFallsAndSawsTheFloor) {
    ASSERT_TRUE(reach_the_fight());
    std::set<std::uint64_t> bullets;
    ASSERT_TRUE(watch_until(
        [&] {
            for (const auto& bullet : game().all<obj_garypod_bullet>()) {
                bullets.insert(bullet.serial());
            }
            return gary().shoot_timer == gary().shoot_timer_max;
        },
        400));
    EXPECT_EQ(bullets.size(), 20U) << "one volley";

    hurt_by(15);
    ASSERT_TRUE(watch_until([&] { return gary().shoot_timer == 1; }, 400));
    wait(3);
    EXPECT_EQ(phase().move, PodPhase::Move::hovering) << "fifteen is not enough";
    hurt_by(5);
    ASSERT_TRUE(reaches(PodPhase::Move::falling, 400));
    ASSERT_TRUE(reaches(PodPhase::Move::sawing, 1200));
    EXPECT_EQ(the<obj_boss_gary_pod>().y.get(), 154);

    hurt_by(20);
    ASSERT_TRUE(reaches(PodPhase::Move::returning, 60));
    ASSERT_TRUE(reaches(PodPhase::Move::hovering, 600)) << "the saw folds back to frame 0";
    EXPECT_EQ(the<obj_boss_gary_pod>().sprite.get(), spr_gary_pod_idle);
}

TEST_F(PodFight, AShotRingingOnTheHullLeavesItsSawShowingClearOfTheFloor) {
    ASSERT_TRUE(reach_the_saw());
    auto& hull = the<obj_boss_gary_pod>();
    enemy_take_damage(hull, 1, 0, 0);
    ASSERT_TRUE(hull.stunned());

    // The saw's teeth reach 23 px below the hull's centre and bite 2 px into the floor; the guns
    // of the flying pod hang 31 px, deep into it.
    const double below = drawn_below(hull);
    ASSERT_GE(below, 0) << "the hull is drawn";
    EXPECT_LE(below, 25);
}

TEST_F(PodFight, RisingFromTheFloorItsGunsDrawOutAsTheyClearIt) {
    ASSERT_TRUE(reach_the_saw());
    auto& hull = the<obj_boss_gary_pod>();
    hurt_by(20);
    ASSERT_TRUE(watch_until([&] { return hull.sprite == spr_gary_pod_idle; }, 600));
    const double resting_y = hull.y;
    const double folded = drawn_below(hull);
    EXPECT_LE(folded, 23) << "folded on the floor";
    // On the way up they draw out as the floor falls away, never into it, and never all at once.
    std::set<int> lengths;
    ASSERT_TRUE(watch_until(
        [&] {
            const double below = drawn_below(hull);
            EXPECT_LE(hull.y + below, resting_y + folded) << "at y " << hull.y.get();
            lengths.insert(static_cast<int>(below));
            return hull.y < resting_y - 11;
        },
        300));
    EXPECT_GE(drawn_below(hull), 30) << "hanging in the air";
    EXPECT_GE(
        std::ranges::count_if(lengths, [&](int length) { return length > folded && length < 30; }),
        3)
        << "drawn out by steps";
}

TEST_F(PodFight, BadlyHurtItCarriesTheCrusherOrSweepsTheFloorAndComesBack) {
    ASSERT_TRUE(reach_the_fight());
    std::set<PodPhase::Move> seen;
    for (int attack = 0; attack < 6; ++attack) {
        hurt_by(gary().hp > 110 ? 20 : 5);
        hurt_by(15);
        ASSERT_TRUE(reaches(PodPhase::Move::sawing, 2000));
        hurt_by(20);
        ASSERT_TRUE(watch_until(
            [&] {
                return phase().move != PodPhase::Move::sawing &&
                       phase().move != PodPhase::Move::returning;
            },
            900));
        seen.insert(phase().move);
        if (phase().move == PodPhase::Move::crushing || phase().move == PodPhase::Move::sweeping) {
            ASSERT_TRUE(reaches(PodPhase::Move::hovering, 1500)) << "the attack ends";
        }
        if (seen.contains(PodPhase::Move::crushing) && seen.contains(PodPhase::Move::sweeping)) {
            break;
        }
    }
    EXPECT_TRUE(seen.contains(PodPhase::Move::crushing));
    EXPECT_TRUE(seen.contains(PodPhase::Move::sweeping));
    EXPECT_FALSE(the<obj_smasher>().visible) << "put away after its attack";
}

// The bot dodges worse than a player: it takes about twenty hits in a fight, most as the pod
// bounces and as its floor gun sweeps, so it is given a suit that can take them. What this shows
// is that every phase can be hurt by keys alone and the fight runs through to its end.
TEST_F(PodFight, IsShotDownByKeys) {
    constexpr int bot_hull = 24;
    std::set<PodPhase::Move> seen;
    ASSERT_TRUE(reach_the_fight());
    progress().max_hp = game().run.cur_hp = bot_hull;
    walkthrough::Goal goal = walkthrough::beat_pod();
    const auto fight = goal.pursue;
    goal.pursue = [&](walkthrough::Pilot& pilot) {
        pilot.run_frame = [&](drive::Driver& frames) {
            if (auto* target = game().first<obj_boss_gary_pod_weak>()) {
                seen.insert(pod_phase(*target).move);
            }
            frames.wait(1);
        };
        fight(pilot);
    };
    pursue(goal);
    EXPECT_EQ(running_quest(game()), std::nullopt);
    EXPECT_FALSE(game().exists<obj_boss_gary_pod_weak>());
    EXPECT_TRUE(seen.contains(PodPhase::Move::sawing));
    EXPECT_TRUE(seen.contains(PodPhase::Move::crushing) || seen.contains(PodPhase::Move::sweeping));
}

TEST_F(PodFight, TheWreckDriftsAwayBeforeTheSaveAndTheRoomStaysBeaten) {
    ASSERT_TRUE(reach_the_fight());
    for (int attack = 0; attack < 40 && phase().move != PodPhase::Move::wrecked; ++attack) {
        hurt_by(5);
    }
    let_go();
    ASSERT_EQ(running_quest(game()), "qu_finalboss1_outro");
    EXPECT_FALSE(game().audio.playing(gary().sawsound));
    ASSERT_TRUE(wait_until([&] { return !game().exists<obj_boss_gary_pod_weak>(); }, 600));
    EXPECT_FALSE(game().exists<obj_boss_gary_pod>() || game().exists<obj_gary_in_tube>());
    EXPECT_FALSE(game().exists<obj_smasher>() || game().run.boss_hud_active);
    ASSERT_TRUE(doors_open());
    EXPECT_EQ(get_room_state(game()), RoomState::cleared);
    ASSERT_TRUE(wait_until([&] { return !running_quest(game()) && !game().saving.busy(); }));
    EXPECT_EQ(game().run.cur_hp, progress().max_hp);

    player_take_final_hit(player());
    ASSERT_TRUE(wait_until([&] { return !game().exists<obj_player>(); }));
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_player>(); }));
    EXPECT_EQ(progress().current_room, pod_room);
    EXPECT_EQ(player().x.get(), 152);
    EXPECT_FALSE(game().exists<obj_enemy>() || game().exists<obj_door_auto_U>());
    EXPECT_FALSE(game().exists<obj_lab_tube>() || game().exists<obj_tube_chain>())
        << "the tanks go with the fight";
}

TEST_F(PodFight, ADeathInMidFightRespawnsCleanlyAndTheSceneSkipsItsTalkNextTime) {
    ASSERT_TRUE(reach_the_fight());
    hurt_by(20);
    ASSERT_TRUE(reaches(PodPhase::Move::sawing, 1500));
    player_take_final_hit(player());
    ASSERT_TRUE(wait_until([&] { return !game().exists<obj_player>(); }));
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_player>(); }));
    EXPECT_EQ(progress().current_room, station_room);
    EXPECT_FALSE(game().run.boss_hud_active || game().run.boss_hud_target);
    EXPECT_FALSE(game().exists<obj_boss_gary_pod_weak>() || game().exists<obj_smasher>());

    wait(30);
    walk_in();
    ASSERT_EQ(running_quest(game()), "qu_finalboss1_intro");
    EXPECT_EQ(gary().hp, 160);
    // The pilot walks to the middle and glides into its tank with no word said.
    bool spoke = false;
    ASSERT_TRUE(watch_until(
        [&] {
            spoke = spoke || !the<obj_hud>().dialog_off;
            return the<obj_controller>().state_step >= 44;
        },
        900));
    EXPECT_FALSE(spoke);
    ASSERT_TRUE(reach_the_fight());
}

}  // namespace
