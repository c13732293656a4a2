#include "bosses/fight.h"

#include "core/music.h"
#include "world/doors/lock_door.h"

void hush_for_boss(Game& game, double milliseconds) {
    music_duck(game, 0, milliseconds);
    process_disable_lockmusic(game);
}

void start_boss_music(Game& game, SoundId song) {
    music_duck(game, 1, 0);
    music_xfade(game, song, 0);
}

void read_ahead(Game& game, std::span<const SpriteId> pictures, std::span<const SoundId> sounds) {
    // Made ready to draw, with where each of their rows shows, which a first drawing would
    // otherwise find on such a frame.
    for (const SpriteId picture : pictures) game.sprites.drawable(picture);
    for (const SoundId sound : sounds) game.audio.read_ahead(sound);
}
