#pragma once

#include <vector>

#include "core/actor.h"

/// Plays one looping song at a time.
struct MUSIC_MANAGER : GameObject, Manager {
    Voice current_song;
    Voice last_song;
    SoundId current_song_index;
    double music_gain_multiplier = 1;  ///< The duck factor.
    SoundId current_main_theme;
    double main_track_position = 0;  ///< Where the area's theme was left, in seconds.
    std::vector<Voice> fading_out;

    void create() override;
    void step() override;
    void on_remove() override;
};

MUSIC_MANAGER& ensure_music_manager(Game& game);

// Without a manager these do nothing.

void music_play(Game& game, SoundId song);
void music_xfade(Game& game, SoundId song, double milliseconds);
void music_duck(Game& game, double factor, double milliseconds);
void music_write_main_track_position(Game& game);
void music_reset_track_position(Game& game);
/// Crossfades back to the area's theme, where it was left.
void music_return_to_theme(Game& game, double milliseconds);
void music_pause(Game& game);
void music_resume(Game& game);
Voice music_get_current_song(const Game& game);
double music_get_default_gain(const Game& game, SoundId song);
