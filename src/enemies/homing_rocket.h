#pragma once

#include "enemies/enemy.h"

/// A slow rocket that turns after the player. It sets off downward, and any hit detonates it.
struct obj_guardian_rocket : obj_enemy {
    double hspd = 0;
    double vspd = 0;
    double targetdir = 270;  ///< Where it steers.
    double actualdir = 270;  ///< Where it is seen to point: one of eight ways.
    int cloud_timer = 5;
    Voice hum;

    void create() override;
    void tick() override;
    void on_remove() override;

protected:
    /// Whether it bursts where it is now.
    virtual bool struck() const;
    /// What it leaves behind it as it flies.
    virtual void trail();
};
