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
