/*
 * Works out one voice's position and gain as time passes, and keeps them in its Cue. Time enters
 * through advance, which moves the fade and then the position. Both advance and seek end in
 * move_to, which wraps a loop and stops other sounds at their end.
 */
#include "platform/audio/voice_state.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double lowest_pitch = 1.0 / 256;
constexpr double highest_pitch = 256;
/// Sixty frames do not add up to exactly one second.
constexpr double rounding_seconds = 1e-9;

}  // namespace

VoiceState::VoiceState(Voice voice, const SoundInfo& sound, const Playback& playback)
    : voice_(voice), priority_(playback.priority), cue_{.sound = &sound, .loop = playback.loop} {
    fade(playback.gain, 0);
    set_pitch(playback.pitch);
}

bool VoiceState::at_end() const {
    return !cue_.loop && cue_.position >= cue_.sound->seconds - rounding_seconds;
}

void VoiceState::advance(double seconds) {
    // Outside the pause check, so a paused voice still fades.
    advance_fade(seconds);
    if (!cue_.paused) move_to(cue_.position + seconds * cue_.pitch);
}

void VoiceState::fade(double gain, double seconds) {
    // The bound comes first in each std::max here, so that it also wins against NaN.
    fade_target_ = std::max(0.0, gain);
    fade_seconds_left_ = std::max(0.0, seconds);
    // With no time left this sets the gain at once; otherwise it changes nothing yet.
    advance_fade(0);
}

void VoiceState::set_pitch(double pitch) {
    cue_.pitch = std::min(highest_pitch, std::max(lowest_pitch, pitch));
}

void VoiceState::seek(double seconds) {
    move_to(std::max(0.0, seconds));
    cue_.start = cue_.position;
    // Changes the cue even when the position stays the same.
    ++cue_.seeks;
}

void VoiceState::advance_fade(double seconds) {
    if (seconds >= fade_seconds_left_ - rounding_seconds) {
        cue_.gain = fade_target_;
        fade_seconds_left_ = 0;
    } else {
        // Dividing by the time left keeps the slope even: from 1 to 0 over 2 s, steps of 0.5 s
        // give 0.75, then 0.5.
        cue_.gain = std::lerp(cue_.gain, fade_target_, seconds / fade_seconds_left_);
        fade_seconds_left_ -= seconds;
    }
}

void VoiceState::move_to(double seconds) {
    const double length = cue_.sound->seconds;
    cue_.position = cue_.loop ? std::fmod(seconds, length) : std::min(seconds, length);
}

}  // namespace platform
