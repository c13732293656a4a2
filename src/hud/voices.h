#pragma once

// Everyone speaks in blips: short sounds from a set of their own, in no order.

#include <span>

#include "core/game.h"

enum class VoiceSet {
    cat,
    gary,
    puppet,
    sarge,
    mouse,
    bigpc,
    rebba,
    hotboy,
    hotboy2,
    hound,
    crew,
    keeper,
    noise,  ///< For a picture with nobody in it.
};

std::span<const SoundId> voice_sounds(VoiceSet set);
/// Who speaks under a portrait, in the current map.
VoiceSet voice_of(const Game& game, SpriteId portrait);
/// Plays one blip of a set, at a pitch of its own.
Voice play_voice_blip(Game& game, VoiceSet set);
