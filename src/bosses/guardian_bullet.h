#pragma once

#include "enemies/enemy.h"

/// Flies straight until it meets a wall, the player or enough shots.
struct GuardianBullet : obj_enemy {
    double hspd = 0;
    double vspd = 0;

    void create() override;
    void tick() override;
    void on_remove() override;
};

/// Goes up or down, at the `vspd` that its maker gives it.
struct obj_guardian_bullet : GuardianBullet {
    void create() override;
};

/// Goes sideways.
struct obj_guardian_bullet_h : GuardianBullet {
    void create() override;
};
