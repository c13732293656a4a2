// Every weapon of the suit takes the same road into an enemy; these are the roads other than the
// gun.

#include <cmath>

#include "enemies/enemy_play.h"
#include "player/blast.h"
#include "player/services.h"
#include "player/slots.h"

namespace {

struct Foe {
    const char* type;
    Vec2 at;
    int hp;
};

void PrintTo(const Foe& foe, std::ostream* out) {
    *out << foe.type;
}

struct WeaponKill : EnemyPlay, testing::WithParamInterface<Foe> {
    WeaponKill() {
        start_in_suit({walled_room()}, [](Progress& progress) {
            progress.abilities = ability::rockets | ability::spin_jump;
        });
    }

    obj_enemy& foe() { return place(GetParam().type, GetParam().at); }
};

TEST_P(WeaponKill, RocketBlastsFinishIt) {
    constexpr int frames_between_blasts = 20;
    constexpr double blast_damage = 5;
    const auto burst = [](obj_enemy& target) { target.spawn<obj_rocketboom>(); };
    EXPECT_EQ(strike_dead(foe(), frames_between_blasts, burst),
              std::ceil(GetParam().hp / blast_damage));
    expect_nothing_left();
}

TEST_P(WeaponKill, SpinsFinishIt) {
    const Vec2 aside = player().position();
    const auto spin_into = [&](obj_enemy& target) {
        // Its own fire would burst on the player beside it, and armour would only clank.
        const bool open =
            game().count<obj_enemy>() == 1 && target.stun_state != enemy_state_stun_invul;
        // Just above its origin, so that the spin does not land at once.
        player().move_to(open ? target.position() + Vec2{0, -8} : aside);
        player().move_state = scr_plr_djump;
        player().spinhit = false;
    };
    EXPECT_EQ(strike_dead(foe(), 1, spin_into), GetParam().hp);
    expect_nothing_left();
}

INSTANTIATE_TEST_SUITE_P(
    , WeaponKill,
    testing::Values(Foe{"obj_dilla", {60, 168}, 3}, Foe{"obj_flamebot", {200, 168}, 11},
                    Foe{"obj_trashcan", {200, 168}, 6}, Foe{"obj_helijumper", {100, 168}, 7},
                    Foe{"obj_missilecopter", {270, 60}, 14}, Foe{"obj_punchbot", {160, 152}, 35},
                    // Stranded, as after a drain.
                    Foe{"obj_robofish", {200, 168}, 2}, Foe{"obj_pufferfish", {200, 168}, 8},
                    Foe{"obj_squid", {200, 168}, 3}));

}  // namespace
