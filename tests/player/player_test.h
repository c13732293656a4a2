#pragma once

#include "enemies/enemy.h"
#include "player/services.h"
#include "support/play.h"

/// Play, with what the player's tests all need.
class PlayerTest : public Play {
protected:
    static constexpr double floor_y = 176;

    /// Starts, and waits until the player has landed.
    void stand_in_suit(int abilities = 0, int gun_mods = 0, const TestRoom& room = walled_room()) {
        start_in_suit({room}, [=](Progress& progress) {
            progress.abilities = abilities;
            progress.gunEquip = gun_mods;
        });
        settle();
    }
    void stand_as_cat(const TestRoom& room = walled_room()) {
        start_as_cat({room});
        settle();
    }
    void settle() {
        ASSERT_TRUE(wait_until([&] { return player().grounded; }));
        wait(2);
    }

    /// An enemy that stands still, with the suit's box.
    obj_enemy& dummy_at(Vec2 place, double hp = 100) {
        auto& enemy = game().create<obj_enemy>(place);
        enemy.sprite = enemy.stun_sprite = game().sprites.named("spr_player_C");
        enemy.hp = hp;
        return enemy;
    }

    bool hears(std::string_view sound) { return game().audio.playing(game().audio.named(sound)); }
};
