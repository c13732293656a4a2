/*
 * Chooses what an area sounds like from the map, the progress made and what stands in the rooms.
 * The map's theme is settled first, and then either kept or left for the song of a save station or
 * of the first SongCarrier. The room builder calls this after the rooms have started, since the
 * choice rests on which objects exist by then. The lava's rumble is handled apart from the music.
 */
#include "world/area/area_sound.h"

#include "core/music.h"
#include "core/sustained_sounds.h"
#include "music.h"
#include "sounds/world/ground.h"
#include "world/services.h"

namespace {

constexpr double crossfade = 2000;  // Milliseconds.
constexpr int rumble_priority = 100;

/// "None" for a map that has none.
SoundId theme_of(int map_num, const Progress& progress) {
    switch (map_num) {
        case maps::hollow:
            // Asked before the suit, so once the decoder is discovered the suit no longer matters
            // here.
            if (progress.decoder_discovered) return mu_hollow_silence;
            return progress.hassuit ? mu_hollow_suit : mu_hollow_stray;
        case maps::cisterns:
            return progress.water_drained() ? mu_cisterns_drained : mu_cisterns_flooded;
        case maps::sorting_hall: return mu_sorting_hall;
        case maps::kilns: return progress.lava_cooled ? mu_kilns_cooled : mu_kilns_hot;
        case maps::flues: return mu_flues;
        case maps::nursery: return mu_nursery;
        case maps::lab:
            return progress.endgame || progress.gary_defeated ? mu_way_home : mu_keepers_lab;
        default: return {};
    }
}

void leave_theme_for(Game& game, SoundId song) {
    // The theme's position is noted while it is still the track being left, before the crossfade
    // begins.
    music_write_main_track_position(game);
    music_xfade(game, song, crossfade);
}

void keep_to_theme(MUSIC_MANAGER& music) {
    // Going from room to room under the same theme leaves it playing without a break.
    if (music.current_song_index == music.current_main_theme) return;
    music_return_to_theme(music.game(), crossfade);
    music_duck(music.game(), 1, crossfade);
}

}  // namespace

void choose_area_music(Game& game) {
    auto* music = game.first<MUSIC_MANAGER>();
    if (!music) return;
    // A map without a theme of its own keeps the main theme set before.
    if (const SoundId theme = theme_of(current_map(game), game.progress)) {
        music->current_main_theme = theme;
    }

    if (game.exists<obj_save_point>()) {
        for (const auto& station : game.all<obj_save_point>()) {
            // A mini station, or one with its music turned off, means the theme. With any station
            // about, carriers are not asked.
            if (!station.mini && station.play_save_music) {
                leave_theme_for(game, mu_save_room);
            } else {
                keep_to_theme(*music);
            }
        }
    } else if (const auto* carrier = game.first<SongCarrier>()) {
        if (const SoundId song = carrier->room_song()) leave_theme_for(game, song);
    } else {
        keep_to_theme(*music);
    }
}

void update_heat_rumble(Game& game) {
    // Steam can make a room hot as well, so heat alone does not start the rumble: the lava must
    // not have cooled yet.
    if (!game.run.hot_room) {
        game.audio.stop(snd_hotlava);
    } else if (!game.progress.lava_cooled) {
        loop_unless_playing(game, snd_hotlava, rumble_priority);
    }
}

void add_area_sound(Catalogue& catalogue) {
    catalogue.object<SongCarrier, ACTOR>("SongCarrier");
}
