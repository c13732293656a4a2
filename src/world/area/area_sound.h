#pragma once

#include "core/actor.h"

/// The family of things, such as pickups, that choose their area's music. The first one decides,
/// unless there is a save station.
struct SongCarrier : ACTOR {
    /// "None" lets whatever is playing go on.
    virtual SoundId room_song() const = 0;
};

/// Sets the map's theme, and crossfades to it or to the song of what stands in the area.
void choose_area_music(Game& game);
/// The lava's rumble plays in hot rooms and nowhere else.
void update_heat_rumble(Game& game);
