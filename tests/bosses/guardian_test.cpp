/*
 * Plays the guardian fight frame by frame: one test counts the projectiles of its attacks and
 * checks its change of form, the other wins with held and tapped keys. Both start from SetUp,
 * which goes on only once the player, held at first, can be steered. Shots are told apart by
 * serial number, so one that flies for many frames counts once.
 */
#include "bosses/guardian.h"

#include <cmath>
#include <set>

#include "bosses/arena.h"
#include "bosses/guardian_bullet.h"
#include "enemies/homing_rocket.h"
#include "music.h"
#include "sprites/bosses/guardian.h"

namespace {

class Guardian : public Arena {
protected:
    void SetUp() override {
        enter({"obj_rail_guardian"}, 1);
        wait(2);
        ASSERT_FALSE(player().under_manual_control());
        ASSERT_TRUE(wait_until([&] { return player().under_manual_control(); }, 120));
    }

    obj_rail_guardian& guardian() { return the<obj_rail_guardian>(); }

    /// How many of a projectile its next attack brings.
    template <class T>
    std::size_t fired_in_next_attack() {
        std::set<std::uint64_t> seen;
        int quiet_frames = 0;
        EXPECT_TRUE(watch_until(
            [&] {
                const std::size_t before = seen.size();
                for (const T& shot : game().all<T>()) seen.insert(shot.serial());
                // The quiet count stays at zero until a first shot is seen, so the wait before an
                // attack cannot end the watch. Each new serial resets it, and the 141st frame in a
                // row without one ends the attack.
                quiet_frames = seen.size() > before || seen.empty() ? 0 : quiet_frames + 1;
                return quiet_frames > 140;
            },
            2000));
        return seen.size();
    }
};

TEST_F(Guardian, FiresThreeVolleysThenAnswersDamageWithRockets) {
    EXPECT_EQ(song(), mu_guardian);
    EXPECT_EQ(fired_in_next_attack<obj_guardian_bullet>(), 18U);

    EXPECT_FALSE(guardian_phase(guardian()).launcher);

    enemy_take_damage(guardian(), 20, 0, 0);
    ASSERT_TRUE(watch_until([&] { return guardian().sprite == spr_guardian_transform_rocket; }));
    EXPECT_EQ(guardian_phase(guardian()).move, GuardianPhase::Move::changing);
    enemy_take_damage(guardian(), 20, 0, 0);
    EXPECT_EQ(guardian().hp, 55) << "it is armoured while it changes";
    EXPECT_EQ(fired_in_next_attack<obj_guardian_rocket>(), 4U);
    EXPECT_TRUE(guardian_phase(guardian()).launcher);
}

TEST_F(Guardian, IsBeatenByKeys) {
    for (int frame = 0; frame < 9000 && game().exists<obj_rail_guardian>(); ++frame) {
        // Aims at where the boss will be in 15 frames. With it at rest at x 200 and the player at
        // 150, gap is 50 and to_post is 26, so the player heads for 176.
        const double gap = guardian().x + guardian().hspd * 15 - player().x;
        const bool gun = guardian().sprite != spr_guardian_firing_rocket;
        // Its edge is in reach from beside the stream of bullets.
        const double to_post = gap - (guardian().x > 152 ? 24 : -24) * (gun ? 1 : 0);
        steer(std::abs(to_post) > 4 ? sign(to_post) : 0);
        hold(keys::up);
        set_key(shoot_key, frame % 10 < 5);
        set_key(rocket_key, std::abs(gap) < 28 && game().run.rocket_heat < 0.4 && frame % 2 == 0);
        wait(1);
    }
    let_go();
    ASSERT_FALSE(game().exists<obj_rail_guardian>());
    EXPECT_TRUE(doors_open());
    EXPECT_EQ(get_room_state(game()), RoomState::cleared);
}

}  // namespace
