#pragma once

// For sounds that are asked for on every tick, and must not pile up.

#include "core/game.h"

inline void play_unless_playing(Game& game, SoundId sound, int priority, Pitch pitch = {}) {
    if (!game.audio.playing(sound)) game.play_sound(sound, priority, pitch);
}

inline void loop_unless_playing(Game& game, SoundId sound, int priority) {
    if (!game.audio.playing(sound)) game.loop_sound(sound, priority);
}
