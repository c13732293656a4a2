#pragma once
// What every boss fight shares: the music at its start, and the life bar (core/life_bar.h). The end
// of a fight, an outro's save and the doors, is a quest step: `fight_won` in quests/steps.h.

#include <span>

#include "core/game.h"

/// A boss room's start: the area theme dies away over that time, and the lock doors will play no
/// music of their own when they shut.
void hush_for_boss(Game& game, double milliseconds);

/// The fight begins: the boss's song starts at once, at full level.
void start_boss_music(Game& game, SoundId song);

/// Reads now the pictures and sounds that a fight first shows or plays on one of its busiest
/// frames, such as the dust of a rock wall that it bursts, so that no such frame also waits on a
/// file, nor works out how a picture's rows are to be drawn. A boss calls it when it is made, while
/// little is on screen.
void read_ahead(Game& game, std::span<const SpriteId> pictures, std::span<const SoundId> sounds);
