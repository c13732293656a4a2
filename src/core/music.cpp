/*
 * Keeps one looping song current through a persistent manager object, while songs it has
 * crossfaded away from die out beside it. The free functions look the manager up, start, fade or
 * seek voices through the game's audio, and record the result in the manager. Its step() then
 * stops the voices whose fade has ended.
 */
#include "core/music.h"

// The list of songs. In quotes, the name would find this folder's header.
#include <music.h>

#include <algorithm>
#include <array>
#include <utility>

#include "core/sound_levels.h"

namespace {

constexpr double farewell_fade_ms = 1000;

using SongLevel = std::pair<SoundId, double>;

constexpr auto fixed_levels = std::to_array<SongLevel>({
    {mu_hollow_stray, 0.43},
    {mu_hollow_suit, 0.75},
    {mu_rail_walker, 0.7},
    {mu_save_room, 0.85},
    {mu_item_room, 0.62},
    {mu_title, 0.9},
    {mu_lock_room, 0.85},
});

// Multiplies in the duck factor, so a song that starts during a duck comes in ducked: factor 0.5,
// master 0.8 and default volume 0.5 give 0.2.
double starting_gain(const MUSIC_MANAGER& music, SoundId song) {
    const Game& game = music.game();
    return music.music_gain_multiplier * game.prefs.MUSIC_MASTER_GAIN *
           audio_default_volume(game, song);
}

// The old voice moves to `last_song` before play() overwrites `current_song`; pausing and resuming
// reach it there.
void start_song(MUSIC_MANAGER& music, SoundId song, int priority, double gain) {
    music.last_song = music.current_song;
    music.current_song =
        music.game().audio.play(song, {.priority = priority, .loop = true, .gain = gain});
    music.current_song_index = song;
}

}  // namespace

void MUSIC_MANAGER::create() {
    persistent = true;
    if (remove_if_duplicate()) game().log("I EXIST.");
}

void MUSIC_MANAGER::step() {
    std::erase_if(fading_out, [&audio = game().audio](Voice song) {
        // A voice still audible stays in the list; it is stopped and dropped once its fade has
        // reached 0.
        if (audio.gain(song) > 0) return false;
        audio.stop(song);
        return true;
    });
}

void MUSIC_MANAGER::on_remove() {
    game().audio.fade(current_song, 0, farewell_fade_ms);
}

MUSIC_MANAGER& ensure_music_manager(Game& game) {
    auto* music = game.first<MUSIC_MANAGER>();
    return music ? *music : game.create<MUSIC_MANAGER>();
}

void music_play(Game& game, SoundId song) {
    auto* music = game.first<MUSIC_MANAGER>();
    if (!music) return;
    // A hard cut: the old voice must be stopped here, as start_song() replaces the handle to it.
    game.audio.stop(music->current_song);
    start_song(*music, song, 100, starting_gain(*music, song));
}

void music_xfade(Game& game, SoundId song, double milliseconds) {
    auto* music = game.first<MUSIC_MANAGER>();
    if (!music) return;
    // The old voice is faded and listed first, because start_song() then points `current_song` at
    // the new one, which starts silent and is faded up.
    game.audio.fade(music->current_song, 0, milliseconds);
    music->fading_out.push_back(music->current_song);
    start_song(*music, song, 1000, 0);
    game.audio.fade(music->current_song, starting_gain(*music, song), milliseconds);
}

void music_duck(Game& game, double factor, double milliseconds) {
    auto* music = game.first<MUSIC_MANAGER>();
    if (!music) return;
    // Stored as well as applied, so that songs started later keep to it until a factor of 1 is
    // set.
    music->music_gain_multiplier = factor;
    const double level = audio_default_volume(game, music->current_song_index);
    game.audio.fade(music->current_song, factor * level, milliseconds);
}

void music_write_main_track_position(Game& game) {
    if (auto* music = game.first<MUSIC_MANAGER>()) {
        music->main_track_position = game.audio.position(music->current_song);
    }
}

void music_reset_track_position(Game& game) {
    if (const auto* music = game.first<MUSIC_MANAGER>()) {
        game.audio.seek(music->current_song, music->main_track_position);
    }
}

void music_return_to_theme(Game& game, double milliseconds) {
    if (const auto* music = game.first<MUSIC_MANAGER>()) {
        music_xfade(game, music->current_main_theme, milliseconds);
        // Seeking acts on `current_song`, so it must follow the crossfade, which has just made the
        // theme's new voice the current one.
        music_reset_track_position(game);
    }
}

void music_pause(Game& game) {
    if (const auto* music = game.first<MUSIC_MANAGER>()) {
        game.audio.pause(music->current_song);
        // During a crossfade the previous song is still sounding, so it is held too.
        game.audio.pause(music->last_song);
    }
}

void music_resume(Game& game) {
    if (const auto* music = game.first<MUSIC_MANAGER>()) {
        game.audio.resume(music->current_song);
        game.audio.resume(music->last_song);
    }
}

Voice music_get_current_song(const Game& game) {
    const auto* music = game.first<MUSIC_MANAGER>();
    return music ? music->current_song : Voice{};
}

double music_get_default_gain(const Game& game, SoundId song) {
    // The table overrides the sound's own gain: `mu_title` gives 0.9, while an unlisted song gives
    // whatever the audio reports.
    const auto* const fixed = std::ranges::find(fixed_levels, song, &SongLevel::first);
    return fixed == fixed_levels.end() ? game.audio.sound_gain(song) : fixed->second;
}

void add_music(Catalogue& catalogue) {
    catalogue.object<MUSIC_MANAGER, GameObject>("MUSIC_MANAGER");
}
