#pragma once

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <sndfile.h>

#include "platform/asset_id.h"
#include "platform/host/temporary_folder.h"

namespace platform {

inline constexpr SoundId beep{"beep"};  ///< Half a second at 440 Hz, in mono.
inline constexpr SoundId song{"song"};  ///< Streamed: a second at 300 Hz, then one at 600 Hz.
/// Thirty seconds at 220 Hz, more than the mixer keeps of effects that are not playing.
inline constexpr SoundId hum{"hum"};
inline constexpr double tone_peak = 0.5;

/// A data folder that holds `beep` and `song`.
struct ToneData : TemporaryFolder {
    ToneData() {
        write_tones("beep.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, {440});
        write_tones("song.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, {300, 300, 600, 600});
        write_tones("hum.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, std::vector<double>(60, 220));
        std::ofstream(*this / "sounds.json") << R"({
            "song": {"file": "song.ogg", "seconds": 2, "group": 1, "streamed": true, "number": 0},
            "hum": {"file": "hum.wav", "seconds": 30, "group": 0, "streamed": false},
            "beep": {"file": "beep.wav", "seconds": 0.5, "group": 0, "streamed": false}})";
    }

    /// Half a second of each frequency.
    void write_tones(const std::string& name, int format, int channels,
                     const std::vector<double>& frequencies) const {
        constexpr int rate = 44100;
        SF_INFO info{.samplerate = rate, .channels = channels, .format = format};
        SNDFILE* file = sf_open((*this / name).c_str(), SFM_WRITE, &info);
        for (const double hertz : frequencies) {
            std::vector<double> samples;
            for (int i = 0; i < rate / 2; ++i) {
                const double wave = std::sin(2 * std::numbers::pi * hertz * i / rate);
                samples.insert(samples.end(), channels, tone_peak * wave);
            }
            sf_writef_double(file, samples.data(), rate / 2);
        }
        sf_close(file);
    }
};

}  // namespace platform
