#pragma once

// The instruments of the margin HUD. Drawing one also moves its needle or its warning on, and the
// manager keeps those from frame to frame. Angles are degrees.

#include <string>

#include "hud/ui_manager.h"

struct Life {
    int points = 0;
    int maximum = 1;

    double share() const { return static_cast<double>(points) / maximum; }
};

Life suit_life(const Game& game);
Life sub_life(const Game& game);

/// `foot` is the middle of the bar's lower end.
void draw_lifebar(UI_MANAGER& ui, Vec2 foot, double angle);
void draw_lifebar_sub(UI_MANAGER& ui, Vec2 foot, double angle);
/// A thermometer with the rocket button for its bulb.
void draw_rocketbar(UI_MANAGER& ui, Vec2 bulb, double angle);
/// With `blink`, the enemies near the player show as dots.
void draw_sub_radar(Game& game, Vec2 center, double angle, bool blink);

std::string glitch_text(platform::Random& random, int length);
