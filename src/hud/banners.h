#pragma once

#include <string>

#include "core/actor.h"

/// A box that springs in from the left and stays until it is removed or sent out. It moves every
/// frame, also in a pause.
struct Banner : GameObject {
    enum class State { sliding_in, resting, sliding_out };

    struct Spring {
        double start;
        double speed;
        double turn;  ///< Past this position the speed is braked.
        double rest;
        double pull;
        double animation_slowdown;
        double music_duck;
    };

    State state = State::sliding_in;
    double dialogposition = 0;
    double dialogv = 0;

    virtual Spring spring() const = 0;
    void create() override;
    void end_step() override;
};

/// Shows its sprite and an item's name where the dialogue box stands.
struct obj_item_notification : Banner {
    std::string itemname;

    Spring spring() const override;
    void draw() override {}
    void draw_end() override;
};

struct obj_save_notification : Banner {
    Spring spring() const override;
    void draw() override {}
    void draw_end() override;
};

/// Bobs in the world rather than on the HUD's layer.
struct obj_end_notification : Banner {
    double angle = 0;  ///< Radians, of a slow wave and a quick one.
    double angle2 = 0;

    Spring spring() const override;
    void create() override;
    void end_step() override;
    void draw() override;
};
