/*
 * Creates effects in batches, plays the heavy explosion and enters the effect types in the
 * catalogue. Particle goes in first, ahead of the types that name it as their base.
 */
#include "core/effects.h"

#include "sounds/common.h"

void add_debris(Catalogue& catalogue);
void add_older_effects(Catalogue& catalogue);
void add_one_shots(Catalogue& catalogue);
void add_puffs(Catalogue& catalogue);
void add_steam(Catalogue& catalogue);
void add_water_effects(Catalogue& catalogue);

void create_particles(Game& game, Vec2 at, Kind effect, double count) {
    // A count of 2.3 makes 3, since 0, 1 and 2 are all below it; 0 or less makes none.
    for (int made = 0; made < count; ++made) game.create(effect, at);
}

void play_heavy_explosion(Game& game) {
    game.play_sound(GrenadeExplode, 100, {0.5, 0.6});
    const Voice rumble = game.play_sound(GrenadeBlowup_Layer2, 100, {0.4, 0.6});
    game.audio.fade(rumble, game.random.real(0.5, 0.6), 3);
}

void add_effects(Catalogue& catalogue) {
    catalogue.object<Particle, ACTOR>("Particle");
    add_debris(catalogue);
    add_older_effects(catalogue);
    add_one_shots(catalogue);
    add_puffs(catalogue);
    add_steam(catalogue);
    add_water_effects(catalogue);
}
