/*
 * Plays the duel with the copy from start to finish and checks its scene, his attacks, the beam,
 * the ending and a respawn. The fixture starts at the station and enters the duel room, so a test
 * body begins with the intro quest running. Most tests then go through reach_the_fight, and those
 * about the ending go on through beaten, which has to come second because it reads the hp of a
 * boss that exists only after the scene. Game state is shared through the running game, so objects
 * are looked up again after a step that may have removed them.
 */
#include <cmath>
#include <set>
#include <vector>

#include "bosses/arena.h"
#include "bosses/gary/on_foot.h"
#include "bosses/gary/pod.h"
#include "core/quest.h"
#include "enemies/bomb.h"
#include "music.h"
#include "player/services.h"
#include "quests/services.h"
#include "quests/story_actors.h"
#include "sprites/bosses/gary.h"
#include "sprites/player/cat.h"
#include "walkthrough/goals/goals.h"
#include "world/breakable/glass_tube.h"
#include "world/doors/lock_door.h"

namespace {

// A death before the fight is won brings the player back to the first of these rooms, and one
// after the win to the second.
constexpr RoomId station_room{19, 20};
constexpr RoomId duel_room{20, 20};

/// The keeper's lab as it ships: from the station before it, into the duel room.
class DuelFight : public Arena {
protected:
    void SetUp() override {
        // A fatal failure in here, or in enter, keeps GoogleTest from running the test body, so no
        // test starts from the wrong room.
        start_at_the_lab_station(station_room);
        enter();
    }

    /// Shoots the blast door open and walks in.
    void enter() {
        // Has to be called in the station room. The tests call it again after a respawn, since the
        // station is where a lost fight leaves the player.
        wait(30);
        hold(keys::right);
        wait(2);
        ASSERT_TRUE(wait_until(
            [&] {
                // The shot is fired again at each check while right stays held, so the player
                // walks on as soon as the door gives way. The screen change is what shows that he
                // got through.
                press(shoot_key);
                return screen_is_changing(game());
            },
            900));
        release(keys::right);
        ASSERT_TRUE(wait_until([&] { return !game().exists<obj_door_auto_U>(); }));
        ASSERT_EQ(running_quest(game()), "qu_finalboss2_intro");
    }

    obj_boss_gary& gary() { return the<obj_boss_gary>(); }
    // A stun puts a state of its own in place of the attack, so the attack it interrupted is read
    // from previous_state. A hit then does not look like a change of turn.
    Routine state() { return gary().stunned() ? gary().previous_state : gary().state; }

    /// Through the scene until the copy is on his feet and the fight is on.
    [[nodiscard]] bool reach_the_fight() {
        return wait_until(
            [&] {
                press(shoot_key);
                // Both conditions are needed: the boss must exist before gary() can be used, and
                // the quest must be over before the fight counts as begun.
                return !running_quest(game()) && game().exists<obj_boss_gary>();
            },
            6000);
    }

    /// Hits that add up to this much, each after the last stun is over.
    void hurt_by(double damage) {
        // Damage is rounded up to whole hits of 10: 70 takes seven hits, and 25 would take three.
        // The last stun is not waited out, so the copy may still be stunned on return.
        for (double dealt = 0; dealt < damage; dealt += 10) {
            ASSERT_TRUE(watch_until([&] { return !gary().stunned(); }));
            enemy_take_damage(gary(), 10, 0, 0);
        }
    }

    void pursue(const walkthrough::Goal& goal) {
        walkthrough::Pilot pilot{driver, 1};
        pilot.measure_from(progress().current_room);
        pilot.set_patience(goal.patience);
        goal.pursue(pilot);
    }

    /// Beaten: he hangs in the middle of the room and his beam turns.
    [[nodiscard]] bool beaten() {
        // The hp is read once, before the first hit, so the falling value does not shorten the
        // loop.
        hurt_by(gary().hp);
        return watch_until([&] { return game().exists<obj_gary_lazer_fx>(); }, 400);
    }
};

TEST_F(DuelFight, TheCopyWakesDrawsAndTakesThePropsPlace) {
    // Taken as a copy, because the prop is moved away during the scene and its first position is
    // needed afterwards.
    const Vec2 placed = the<obj_gary_on_ground>().position();
    EXPECT_TRUE(the<obj_gary_on_ground>().visible);
    EXPECT_TRUE(game().exists<obj_door1_U>());
    ASSERT_TRUE(reach_the_fight());
    // With y growing downwards, a prop at (100, 100) would give a copy at (98, 108): two pixels
    // left and eight down.
    EXPECT_EQ(gary().position(), placed + Vec2(-2, 8)) << "moved as he drew";
    EXPECT_FALSE(gary().blocked());
    EXPECT_LT(the<obj_gary_on_ground>().y, -500) << "out of sight, not gone";
    EXPECT_EQ(song(), mu_duel);
    EXPECT_EQ(game().run.boss_hud_target.get(), &gary());
    EXPECT_TRUE(player().under_manual_control());
    EXPECT_EQ(get_room_state(game()), RoomState::cleared);
    EXPECT_LE(the<obj_lab_tube>().y, -48) << "risen out of sight";
    EXPECT_EQ(the<obj_barkley_in_tube>().depth.get(), 12);
}

TEST_F(DuelFight, TheDoorsStayShutWhileTheCopyStandsInTheRoom) {
    // Nothing in the room counts as an enemy while the scene talks.
    EXPECT_FALSE(game().exists<obj_enemy>());
    // No key is pressed here, so the talk does not move on and the door is watched in the middle
    // of the scene.
    wait(200);
    EXPECT_TRUE(game().exists<obj_door1_U>());
    EXPECT_EQ(running_quest(game()), "qu_finalboss2_intro");
    ASSERT_TRUE(reach_the_fight());
    // The two are removed one at a time to show which one holds the doors: with the boss gone they
    // stay shut, and they open once the hidden prop goes too.
    gary().remove();
    wait(60);
    EXPECT_TRUE(game().exists<obj_door1_U>()) << "the prop stands, out of sight";
    the<obj_gary_on_ground>().remove();
    EXPECT_TRUE(doors_open());
}

TEST_F(DuelFight, HisAttacksComeRoundInTheirOrder) {
    ASSERT_TRUE(reach_the_fight());
    EXPECT_EQ(state(), Routine(gary_state_pursuit));
    EXPECT_EQ(gary().mode_timer, 360);

    struct Turn {
        Routine state;
        int most_ticks;
    };
    const Turn turns[] = {
        {gary_state_grenade, 362},    {gary_state_pursuit_alt, 80}, {gary_state_pursuit, 302},
        {gary_state_shootdown, 302},  {gary_state_pursuit, 200},    {gary_state_grenade, 152},
        {gary_state_pursuit_alt, 80},
    };
    // Taken by reference so that the subtraction in the message gives the turn's index.
    // Neighbouring turns differ, so a wait cannot be met by the state that ended the one before.
    // States in between are passed over, and the limit has 200 ticks to spare for them.
    for (const auto& turn : turns) {
        int ticks = 0;
        // A leap is his own way down after a jump, not a turn of the cycle.
        ASSERT_TRUE(watch_until(
            [&] {
                ++ticks;
                return state() == turn.state;
            },
            turn.most_ticks + 200))
            << "turn " << (&turn - turns) << " after " << ticks;
        if (turn.state == Routine(gary_state_pursuit_alt)) {
            EXPECT_TRUE(game().exists<obj_gary_grenade>()) << "the throw let go of one";
        }
    }
}

TEST_F(DuelFight, HisPistolFiresFromTheMuzzleAtHisHip) {
    ASSERT_TRUE(reach_the_fight());
    Vec2 held = gary().position();
    double facing = gary().x_scale;
    ASSERT_TRUE(watch_until(
        [&] {
            if (game().exists<obj_gary_bullet>()) return true;
            // Position and facing are kept from the last check without a bullet, so the shot is
            // compared with where he stood before the tick in which it appeared.
            held = gary().position();
            facing = gary().x_scale;
            return false;
        },
        900));
    EXPECT_EQ(the<obj_gary_bullet>().start_position(), held + Vec2(0, 3));
    // Only the muzzle flash is set forward; the bullet starts at his own x. At (100, 120) and
    // facing left, the bullet starts at (100, 123) and the flash at (83, 123).
    EXPECT_EQ(the<obj_gary_muzzle>().start_position(), held + Vec2(17 * facing, 3));
}

TEST_F(DuelFight, AHitInHisSpinOnlyClanksAndOneAsItBeginsHoldsItUntilTheStunEnds) {
    ASSERT_TRUE(reach_the_fight());
    // He has to be out of any earlier stun, or the checks below could be reading that one instead
    // of the stun from this hit.
    ASSERT_TRUE(watch_until([&] { return gary().grounded && !gary().stunned(); }));
    // Thrown into a leap, as a fall from a pursuit would: the spin has not yet run.
    gary().vspd = -4;
    gary().grounded = false;
    gary().state = gary_state_spin;
    const double hp = gary().hp;
    // Lands before a tick has passed in the new state, which is why it still costs hp. From 70 he
    // drops to 60, and the later hit leaves him at 60.
    enemy_take_damage(gary(), 10, 0, 0);
    ASSERT_TRUE(gary().stunned());
    EXPECT_EQ(gary().hp, hp - 10);
    const Vec2 held = gary().position();
    wait(5);
    EXPECT_EQ(gary().position(), held) << "the spin does not run in the stun";
    ASSERT_TRUE(watch_until([&] { return !gary().stunned(); }));
    EXPECT_EQ(gary().state, Routine(gary_state_spin));

    // One tick lets the spin run, and from then on a hit takes nothing.
    wait(1);
    enemy_take_damage(gary(), 10, 0, 0);
    EXPECT_EQ(gary().hp, hp - 10) << "armour";
}

TEST_F(DuelFight, StunnedInAPursuitHeKeepsWalkingAndCountingHisTime) {
    ASSERT_TRUE(reach_the_fight());
    wait(5);
    const int time_left = gary().mode_timer;
    enemy_take_damage(gary(), 10, 0, 0);
    ASSERT_TRUE(gary().stunned());
    wait(10);
    // Still stunned after ten ticks, so all ten were counted within the stun. With 355 left at the
    // hit, 345 must be left here.
    EXPECT_TRUE(gary().stunned());
    EXPECT_EQ(gary().mode_timer, time_left - 10);
}

TEST_F(DuelFight, TheGrenadeBouncesFourTimesAndBurstsIntoFlamesOnTheFloor) {
    ASSERT_TRUE(reach_the_fight());
    // With him gone he can throw no grenade of his own, so the lookups and the flame count below
    // concern only the one spawned here.
    gary().remove();
    auto& grenade = spawn<obj_gary_grenade>({152, 120});
    grenade.dir = 30;
    int bounces_seen = 0;
    int last = grenade.bounces;
    int ticks = 0;
    std::vector<int> turned_at;
    double facing = grenade.rotation;
    ASSERT_TRUE(watch_until(
        [&] {
            // Comes first because the reference must not be read once the grenade has burst and
            // been removed.
            if (!game().exists<obj_gary_grenade>()) return true;
            ++ticks;
            if (grenade.rotation != facing) turned_at.push_back(ticks), facing = grenade.rotation;
            if (grenade.bounces != last) ++bounces_seen, last = grenade.bounces;
            // A grenade lying on the floor must have bounces left; with none left it should burst
            // rather than rest there. EXPECT is used because a fatal assertion cannot return from
            // a lambda that yields a bool.
            EXPECT_TRUE(grenade.bounces > 0 || !grenade.grounded);
            return false;
        },
        1200));
    EXPECT_GE(bounces_seen, 4);
    EXPECT_EQ(game().count<obj_bombflame>(), 2);
    // Guards the two index reads below. Turns first seen at ticks 16 and 32 would give the 16
    // wanted.
    ASSERT_GE(turned_at.size(), 2U);
    EXPECT_EQ(turned_at[1] - turned_at[0], 16) << "a quarter turn every 16 ticks";
}

TEST_F(DuelFight, WithThePlayerRightAboveOrLevelHeNeverLosesHisFacing) {
    ASSERT_TRUE(reach_the_fight());
    // Level to the pixel, or but a hair to either side.
    for (const double apart : {0.0, 1e-7, -1e-7}) {
        for (int tick = 0; tick < 40; ++tick) {
            // Set again before each tick, since he moves by himself. At a distance of exactly 0, a
            // facing taken from the plain sign of the distance would be 0 and not 1 or -1.
            gary().x = player().x + apart;
            wait(1);
            ASSERT_EQ(std::abs(gary().x_scale.get()), 1) << apart << " apart";
        }
    }
}

TEST_F(DuelFight, TheBeamCostsAPointAContactNeverTheLastAndEndsTheFightOnceItsTimeIsUp) {
    ASSERT_TRUE(reach_the_fight());
    ASSERT_TRUE(beaten());
    EXPECT_EQ(gary().position(), Vec2(152, 96));
    EXPECT_EQ(running_quest(game()), "qu_finalboss2_outro");
    const auto& laser = the<obj_gary_lazer_fx>();
    // Three points are enough to show the floor: the contacts take them to 2, then 1, then leave
    // them at 1. That is why at least three contacts are asked for at the end.
    game().run.cur_hp = 3;
    int contacts = 0;
    double time_left = 0;
    for (int tick = 0; tick < 3000 && game().exists<obj_gary_lazer_fx>(); ++tick) {
        // These three are read before the tick so the values after it can be compared with them,
        // and so the last time left outlives the beam.
        const bool was_touching = laser.hitlast;
        const int hp = game().run.cur_hp;
        time_left = laser.stopped_timer;
        wait(1);
        // The beam may have ended in this tick, and its reference must not be read after that.
        if (!game().exists<obj_gary_lazer_fx>()) break;
        // He blinks out only on the tick his count runs out and starts again from full.
        if (!gary().visible) {
            ASSERT_EQ(laser.flashtimer, laser.flashtimer_max) << tick;
        }
        // A contact counts only on the tick it begins, when hitlast turns from false to true. On
        // the other ticks, touching or not, the hp has to stay as it was.
        if (!was_touching && laser.hitlast) {
            ++contacts;
            EXPECT_EQ(game().run.cur_hp, std::max(1, hp - 1)) << "contact " << contacts;
        } else {
            EXPECT_EQ(game().run.cur_hp, hp) << "a contact that lasts costs one point";
        }
    }
    // Tells a beam that ended by itself from a loop that ran out of its 3000 ticks.
    ASSERT_FALSE(game().exists<obj_gary_lazer_fx>());
    EXPECT_LE(time_left, 0.5) << "ended only once its time was up";
    EXPECT_GE(contacts, 3);
    EXPECT_EQ(game().run.cur_hp, 1) << "knocked about to the last point, never past it";
    EXPECT_EQ(gary().state, Routine(gary_state_ending));
    EXPECT_TRUE(gary().visible);
    EXPECT_TRUE(player().stun);
}

TEST_F(DuelFight, WithoutAPlayerTheBeamOnlyTurns) {
    ASSERT_TRUE(reach_the_fight());
    ASSERT_TRUE(beaten());
    player().remove();
    // The angle is copied as a number, so it can be compared after the beam has turned on. It
    // falls as the beam turns.
    const double turned = the<obj_gary_lazer_fx>().bullet_hell_angle;
    wait(5);
    ASSERT_TRUE(game().exists<obj_gary_lazer_fx>());
    EXPECT_LT(the<obj_gary_lazer_fx>().bullet_hell_angle, turned);
}

TEST_F(DuelFight, TheHoundFinishesTheCopyAndTheCatFollowsHimOutOnFoot) {
    ASSERT_TRUE(reach_the_fight());
    ASSERT_TRUE(beaten());
    ASSERT_TRUE(wait_until(
        [&] {
            press(shoot_key);
            return !running_quest(game());
        },
        12000));
    EXPECT_TRUE(progress().gary_defeated);
    EXPECT_TRUE(player().on_foot());
    EXPECT_GT(player().x, 140);
    EXPECT_TRUE(player().under_manual_control());
    EXPECT_FALSE(game().exists<obj_boss_gary>() || game().exists<obj_gary_on_ground>());
    EXPECT_EQ(the<obj_lab_tube>().iindex, 0) << "the left tank is whole";
    EXPECT_TRUE(doors_open());
    // The win has to be saved before the death that follows, which is then expected to bring the
    // player back to this room and not to the station.
    ASSERT_TRUE(wait_until([&] { return !game().saving.busy(); }));

    // Back in the room later: the tanks and the hound are gone, and the suit stands smoking.
    player_take_final_hit(player());
    // Waits for the old player to go first; otherwise the next wait would be met at once by the
    // one who is dying.
    ASSERT_TRUE(wait_until([&] { return !game().exists<obj_player>(); }));
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_player>(); }));
    EXPECT_EQ(progress().current_room, duel_room);
    EXPECT_TRUE(player().on_foot());
    EXPECT_FALSE(game().exists<obj_lab_tube>() || game().exists<obj_tube_chain>() ||
                 game().exists<obj_barkley_in_tube>() || game().exists<obj_door_auto_U>());
    const auto& suit = the<obj_mouse>();
    EXPECT_EQ(suit.x.get(), 80);
    EXPECT_FALSE(suit.blocked());
    // Free where it stands but blocked one pixel lower: the suit rests exactly on the floor,
    // neither sunk into it nor floating.
    EXPECT_TRUE(suit.blocked(0, 1));
}

// Figures dropped where no floor is stop at the bottom of the room, and the hound's walk to the cat
// ends beside it or past it, wherever the cat came down.
TEST_F(DuelFight, NoFigureFallsForEverAndTheHoundStopsBesideOrPastTheCat) {
    ASSERT_TRUE(reach_the_fight());
    ASSERT_TRUE(beaten());
    const auto step = [&] { return the<obj_controller>().state_step; };
    // The scene is stopped at this step because the cat is in the air then. Several figures share
    // the type, so the cat is picked out by its jump sprite.
    ASSERT_TRUE(wait_until([&] { return step() == 2; }, 3000));
    obj_mouse* cat = nullptr;
    for (auto& figure : game().all<obj_mouse>()) {
        if (figure.sprite == spr_cat_jump_loop) cat = &figure;
    }
    ASSERT_NE(cat, nullptr);
    cat->y += screen_height;  // Below the room's floor.
    ASSERT_TRUE(wait_until(
        [&] {
            press(shoot_key);
            return step() >= 37;
        },
        6000))
        << "the cat came down at the bottom of the room";
    cat->x = the<obj_barkley_in_tube>().x + 40;  // Behind the hound as it sets off.
    EXPECT_TRUE(wait_until(
        [&] {
            press(shoot_key);
            // The hound has to finish this step although the cat is 40 pixels behind it. A walk
            // that ended only on coming near the cat would lead away from it and not end.
            return step() > 37;
        },
        120));
}

TEST_F(DuelFight, IsBeatenByKeysWithTheSuitsOwnHealth) {
    ASSERT_EQ(progress().max_hp, starting_hp);
    std::set<GaryPhase::Move> seen;
    walkthrough::Goal goal = walkthrough::beat_duel();
    // A copy of the goal's own routine, taken before it is replaced below. Without the copy the
    // new one would call itself without end.
    const auto fight = goal.pursue;
    goal.pursue = [&](walkthrough::Pilot& pilot) {
        pilot.run_frame = [&](drive::Driver& frames) {
            // The move is noted before each frame runs. The boss is missing during the scene and
            // after the end, so the lookup may give null.
            if (auto* boss = game().first<obj_boss_gary>()) seen.insert(gary_phase(*boss).move);
            frames.wait(1);
        };
        fight(pilot);
    };
    // Another try after a death, as the road's walkthrough takes one: each starts from the station.
    constexpr int tries_allowed = 2;  // The bot needs one.
    int tries = 0;
    walkthrough::Pilot pilot{driver, 1};
    // The count goes up only while he is undefeated, so the body runs for counts 0 and 1 and then
    // stops.
    while (!progress().gary_defeated && tries++ < tries_allowed) {
        try {
            // Measured again on each try, because a death has put the player through the station
            // in between.
            pilot.measure_from(progress().current_room);
            pilot.set_patience(goal.patience);
            goal.pursue(pilot);
        } catch (const walkthrough::Died&) {
            // Hands off the keys until the suit stands at the station again.
            ASSERT_TRUE(wait_until([&] {
                pilot.frame();
                return game().exists<obj_player>();
            }));
            enter();
        }
    }
    EXPECT_TRUE(progress().gary_defeated) << "in " << tries_allowed << " tries";
    EXPECT_TRUE(player().on_foot());
    for (const auto move :
         {GaryPhase::Move::throwing, GaryPhase::Move::shooting_down, GaryPhase::Move::beaming}) {
        EXPECT_TRUE(seen.contains(move));
    }
}

TEST_F(DuelFight, ADeathInTheDuelRespawnsCleanlyAndTheFightCanBeTakenAgain) {
    ASSERT_TRUE(reach_the_fight());
    hurt_by(30);
    player_take_final_hit(player());
    ASSERT_TRUE(wait_until([&] { return !game().exists<obj_player>(); }));
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_player>(); }));
    EXPECT_EQ(progress().current_room, station_room);
    EXPECT_FALSE(game().run.boss_hud_active || game().run.boss_hud_target);
    EXPECT_FALSE(game().exists<obj_boss_gary>());

    enter();
    ASSERT_TRUE(reach_the_fight());
    // Three hits had brought him down from 70 to 40, so full hp shows that the new fight does not
    // carry on from the old one.
    EXPECT_EQ(gary().hp, 70);
}

}  // namespace
