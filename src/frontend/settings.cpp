/*
 * Turns the preferences into menu rows and the rows back into preferences. Volumes pass from the
 * rows to the preferences and the audio, but the fullscreen preference follows the display.
 */
#include "frontend/settings.h"

#include "core/sound_levels.h"
#include "core/text.h"

namespace {

constexpr int master_line = 543;
constexpr int sound_line = 544;
constexpr int music_line = 545;
constexpr int fullscreen_line = 546;

}  // namespace

// The order has to match the settings_row enum, since apply_settings finds the sliders by those
// indices.
std::vector<options_row> make_settings_rows(const Game& game) {
    const Preferences& prefs = game.prefs;
    return {
        toggle_row(loc_read_line(game, fullscreen_line), prefs.fullscreen),
        slider_row(loc_read_line(game, master_line), prefs.AUDIO_MASTER_GAIN),
        slider_row(loc_read_line(game, music_line), prefs.MUSIC_MASTER_GAIN),
        slider_row(loc_read_line(game, sound_line), prefs.SOUND_MASTER_GAIN),
    };
}

void apply_settings(Game& game, const options_menu& menu) {
    Preferences& prefs = game.prefs;
    prefs.fullscreen = game.display.fullscreen;
    prefs.AUDIO_MASTER_GAIN = menu.rows[settings_row::master].level;
    prefs.MUSIC_MASTER_GAIN = menu.rows[settings_row::music].level;
    prefs.SOUND_MASTER_GAIN = menu.rows[settings_row::sound].level;
    game.audio.set_master_gain(prefs.AUDIO_MASTER_GAIN);
    process_set_audio_relative_gain(game);
}

void set_fullscreen(Game& game, bool fullscreen) {
    game.prefs.fullscreen = game.display.fullscreen = fullscreen;
}

bool options_toggle_fs(Game& game) {
    // The preference is left alone here; the next apply_settings copies the new mode into it.
    game.display.fullscreen = !game.display.fullscreen;
    return game.display.fullscreen;
}
