#pragma once

#include "core/game.h"

inline constexpr int effects_group = 0;
inline constexpr int music_group = 1;

/// Records each sound's own gain as its default level.
void process_generate_audio_default_volumes(Game& game);
/// Applies the music and sound volumes and the default levels. Repeating it changes nothing.
void process_set_audio_relative_gain(Game& game);
/// The recorded level, or the sound's own gain before the levels are recorded.
double audio_default_volume(const Game& game, SoundId sound);

void set_default_music_vols(Game& game);
