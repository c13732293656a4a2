#pragma once

struct Game;

/// Stops every box fan that runs, and starts every one that stands.
void flip_fans(Game& game);
