/*
 * Steps a voice's pitch towards a target set by speed, while its volume fades straight to a target
 * of its own.
 */
#include "core/engine_sound.h"

#include <algorithm>

#include "core/numeric.h"

void garypod_enginesound_mod(const Instance& vehicle, Voice enginesound) {
    constexpr double idle_pitch = 0.6;
    constexpr double pitch_per_speed = 0.5;
    constexpr double pitch_step = 0.005;
    constexpr double idle_gain = 0.25;
    constexpr double gain_ms = 30;

    platform::Audio& audio = static_cast<Game&>(vehicle.engine()).audio;
    const double speed = distance(vehicle.position(), vehicle.previous_position());
    const double pitch = audio.pitch(enginesound);
    // A speed of 1 aims for 0.6 + 0.5 = 1.1; from the idle 0.6 that takes 100 calls.
    audio.set_pitch(enginesound, approach(pitch, idle_pitch + speed * pitch_per_speed, pitch_step));
    audio.fade(enginesound, std::min(1.0, speed + idle_gain), gain_ms);
}
