#pragma once

#include "core/actor.h"

struct obj_player;

/// The suit's arm gun. It is drawn beside the player, and lasts as long as the player does.
struct obj_gun : ACTOR {
    SpriteId mySprite;

    void create() override;
    void tick() override;
    void draw() override;

    /// Takes the picture of the gun that is owned.
    void refit();
    /// Plays the recoil once.
    void kick();
};

/// The four aims, in degrees.
namespace aim {
enum : int { right = 0, up = 90, left = 180, down = 270 };

constexpr bool is_level(int shootdir) {
    return shootdir == right || shootdir == left;
}
}  // namespace aim

void show_gun(Game& game, bool visible);

/// The shoot routine between two shots: it only aims.
void scr_plr_shooting(obj_player& player);
/// Sets the aim, the aiming pose and the gun's depth.
void shoot_direction(obj_player& player);
/// What a shot and a rocket both do: the gun recoils, and cannot fire for a while.
void start_recovery(obj_player& player, int ticks);
