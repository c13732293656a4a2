/*
 * Gives speakers their voices by playing short random sounds. A portrait, together with the
 * current map, leads to a voice set; the set leads to a list of sounds; and each blip picks one of
 * them afresh. A speaker without a voice of its own falls back to a plain interface noise, so the
 * lookup always ends in something playable. Nothing is remembered between calls, so the same sound
 * may come twice running.
 */
#include "hud/voices.h"

#include <algorithm>
#include <array>
#include <utility>

#include "sounds/common.h"
#include "sounds/voices.h"
#include "sprites/portraits.h"
#include "world/services.h"

namespace {

constexpr int blip_priority = 100;
constexpr Pitch blip_pitch{0.9, 1.2};
/// There, the face on the radio is not the pilot's own.
constexpr int puppet_map = maps::lab;

// The size of each array follows from its list, so a sound added to one joins the random choice
// without any other change. No list may be left empty, as the choice runs from 0 to the size less
// one.
constexpr std::array cat_blips{snd_voice_cat_1, snd_voice_cat_2, snd_voice_cat_3, snd_voice_cat_4,
                               snd_voice_cat_5, snd_voice_cat_6, snd_voice_cat_7, snd_voice_cat_8};
constexpr std::array gary_blips{
    snd_voice_gary_1,  snd_voice_gary_2,  snd_voice_gary_3,  snd_voice_gary_4,  snd_voice_gary_5,
    snd_voice_gary_6,  snd_voice_gary_7,  snd_voice_gary_8,  snd_voice_gary_9,  snd_voice_gary_10,
    snd_voice_gary_11, snd_voice_gary_12, snd_voice_gary_13, snd_voice_gary_14, snd_voice_gary_15};
constexpr std::array puppet_blips{snd_voice_puppet_1,  snd_voice_puppet_2,  snd_voice_puppet_3,
                                  snd_voice_puppet_4,  snd_voice_puppet_5,  snd_voice_puppet_6,
                                  snd_voice_puppet_7,  snd_voice_puppet_8,  snd_voice_puppet_9,
                                  snd_voice_puppet_10, snd_voice_puppet_11, snd_voice_puppet_12,
                                  snd_voice_puppet_13, snd_voice_puppet_14, snd_voice_puppet_15};
constexpr std::array sarge_blips{snd_voice_sarge_1,  snd_voice_sarge_2, snd_voice_sarge_3,
                                 snd_voice_sarge_4,  snd_voice_sarge_5, snd_voice_sarge_6,
                                 snd_voice_sarge_7,  snd_voice_sarge_8, snd_voice_sarge_9,
                                 snd_voice_sarge_10, snd_voice_sarge_11};
constexpr std::array mouse_blips{snd_voice_mouse_1, snd_voice_mouse_2, snd_voice_mouse_3,
                                 snd_voice_mouse_4, snd_voice_mouse_5};
constexpr std::array bigpc_blips{snd_voice_bigpc_1, snd_voice_bigpc_2, snd_voice_bigpc_3,
                                 snd_voice_bigpc_4, snd_voice_bigpc_5, snd_voice_bigpc_6,
                                 snd_voice_bigpc_7};
constexpr std::array rebba_blips{snd_voice_rebba_1, snd_voice_rebba_2, snd_voice_rebba_3,
                                 snd_voice_rebba_4, snd_voice_rebba_5, snd_voice_rebba_6};
constexpr std::array hotboy_blips{snd_voice_hotboy_1, snd_voice_hotboy_2, snd_voice_hotboy_3,
                                  snd_voice_hotboy_4, snd_voice_hotboy_5, snd_voice_hotboy_6,
                                  snd_voice_hotboy_7};
constexpr std::array hotboy2_blips{snd_voice_hotboy2_1, snd_voice_hotboy2_2, snd_voice_hotboy2_3,
                                   snd_voice_hotboy2_4, snd_voice_hotboy2_5};
constexpr std::array hound_blips{snd_voice_hound_1, snd_voice_hound_2, snd_voice_hound_3,
                                 snd_voice_hound_4};
constexpr std::array crew_blips{snd_voice_crew_1, snd_voice_crew_2, snd_voice_crew_3,
                                snd_voice_crew_4, snd_voice_crew_5, snd_voice_crew_6};
constexpr std::array keeper_blips{snd_voice_keeper_1, snd_voice_keeper_2, snd_voice_keeper_3,
                                  snd_voice_keeper_4, snd_voice_keeper_5, snd_voice_keeper_6,
                                  snd_voice_keeper_7};
constexpr std::array noise_blips{UImove};

using Casting = std::pair<SpriteId, VoiceSet>;

// Several portraits may share a set, as two of the logs do with the crew. The puppet has no row
// because `voice_of` picks it by map, and neither has the sarge, whose set a caller must name
// directly.
constexpr auto cast = std::to_array<Casting>({
    {portrait_cat, VoiceSet::cat},
    {portrait_gary, VoiceSet::gary},
    {portrait_mouse, VoiceSet::mouse},
    {portrait_bigpc, VoiceSet::bigpc},
    {portrait_rebba, VoiceSet::rebba},
    {portrait_hotboy, VoiceSet::hotboy},
    {portrait_hotboy2, VoiceSet::hotboy2},
    {portrait_log1, VoiceSet::hound},
    {portrait_log2, VoiceSet::crew},
    {portrait_log3, VoiceSet::crew},
    {portrait_log5, VoiceSet::keeper},
});

}  // namespace

// The spans point into constant arrays that last as long as the program, so a caller may keep
// them. Noise leaves the switch for the final return, which also catches a value outside the
// enumeration. A new set needs a case here, or it will sound as noise.
std::span<const SoundId> voice_sounds(VoiceSet set) {
    switch (set) {
        case VoiceSet::cat: return cat_blips;
        case VoiceSet::gary: return gary_blips;
        case VoiceSet::puppet: return puppet_blips;
        case VoiceSet::sarge: return sarge_blips;
        case VoiceSet::mouse: return mouse_blips;
        case VoiceSet::bigpc: return bigpc_blips;
        case VoiceSet::rebba: return rebba_blips;
        case VoiceSet::hotboy: return hotboy_blips;
        case VoiceSet::hotboy2: return hotboy2_blips;
        case VoiceSet::hound: return hound_blips;
        case VoiceSet::crew: return crew_blips;
        case VoiceSet::keeper: return keeper_blips;
        case VoiceSet::noise: break;
    }
    return noise_blips;
}

VoiceSet voice_of(const Game& game, SpriteId portrait) {
    // This has to come before the table, which lists the same portrait with its usual voice and
    // would otherwise answer first.
    if (portrait == portrait_gary && current_map(game) == puppet_map) return VoiceSet::puppet;
    const auto* const role = std::ranges::find(cast, portrait, &Casting::first);
    // A portrait missing from the table is no error: it speaks in noise.
    return role == cast.end() ? VoiceSet::noise : role->second;
}

Voice play_voice_blip(Game& game, VoiceSet set) {
    const auto sounds = voice_sounds(set);
    // Both ends of the range can be drawn. With the 15 sounds of gary the index runs from 0 to 14;
    // with the single noise it can only be 0.
    const SoundId blip = sounds[game.random.whole(0, static_cast<int>(sounds.size()) - 1)];
    return game.play_sound(blip, blip_priority, blip_pitch);
}
