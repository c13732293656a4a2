/*
 * Records the gain of each sound, so that it can be applied again later along with the two group
 * volumes. Recording has to come before any sound's gain is altered, or the altered gain becomes
 * the default.
 */
#include "core/sound_levels.h"

void process_generate_audio_default_volumes(Game& game) {
    auto& levels = game.run.audio_default_volumes;
    // Without this a second recording would add each sound twice.
    levels.clear();
    for (const SoundId sound : game.audio.sounds()) {
        levels.emplace_back(sound, game.audio.sound_gain(sound));
    }
}

void process_set_audio_relative_gain(Game& game) {
    game.audio.set_group_gain(effects_group, game.prefs.SOUND_MASTER_GAIN);
    game.audio.set_group_gain(music_group, game.prefs.MUSIC_MASTER_GAIN);
    for (const auto& [sound, level] : game.run.audio_default_volumes) {
        game.audio.set_sound_gain(sound, level);
    }
}

double audio_default_volume(const Game& game, SoundId sound) {
    for (const auto& [recorded, level] : game.run.audio_default_volumes) {
        if (recorded == sound) return level;
    }
    return game.audio.sound_gain(sound);
}

void set_default_music_vols(Game& game) {
    RunState& run = game.run;
    run.ambvol = 0;
    run.savesongvol = 0.28;
    run.enemylockvol = 0.3;
    run.itemroomvol = 0.25;
    run.bossmusicvol = 0.45;
}
