#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset_id.h"

namespace platform {

/// One playing of a sound. It stays safe to use after the sound has ended: calls then do nothing.
struct Voice {
    std::uint32_t serial = 0;  ///< 0: none.

    explicit operator bool() const { return serial != 0; }
    bool operator==(const Voice&) const = default;
};

struct Playback {
    int priority = 0;  ///< With every channel busy, the lowest gives way.
    bool loop = false;
    double pitch = 1;
    double gain = 1;
};

/// Sounds and songs. What is heard is the voice's gain times the sound's own, its group's and the
/// master gain, up to 1. Time is counted here and never asked of the device, so a scene that waits
/// for a sound to end runs alike with and without one.
class Audio {
public:
    /// `loopback` mixes only when `render` asks. One `Audio` at a time may be other than silent.
    enum class Output { silent, device, loopback };

    static constexpr int channels = 128;
    static constexpr int render_rate = 44100;

    /// Reads the index "sounds.json". Throws DataError. A device that will not open means silence.
    Audio(const std::string& data_folder, Output output);
    /// With no sounds.
    Audio();
    ~Audio();

    /// Makes the frame's changes heard, all at once, then moves fades and positions on. The engine
    /// calls it at the end of each frame. Throws DataError when a file broke off while playing.
    void advance(double seconds);
    /// The next stretch of the loopback mix, left and right samples in turn. Otherwise empty.
    std::vector<float> render(double seconds);

    /// No voice for "none", or when every channel has a higher priority. Throws DataError.
    Voice play(SoundId sound, const Playback& playback = {});
    /// Looks into the sound's file now, as its first play would, so that the play opens no file.
    /// Throws DataError.
    void read_ahead(SoundId sound);
    void stop(Voice voice);
    /// Every voice of the sound.
    void stop(SoundId sound);
    void stop_all();
    /// A paused voice counts as playing.
    bool playing(Voice voice) const;
    bool playing(SoundId sound) const;
    void pause(Voice voice);
    void resume(Voice voice);

    /// Moves a voice's gain in a straight line; at once with 0 milliseconds. Never below 0.
    void fade(Voice voice, double gain, double milliseconds = 0);
    /// 0 once the voice has ended.
    double gain(Voice voice) const;
    /// Kept above 0.
    void set_pitch(Voice voice, double pitch);
    double pitch(Voice voice) const;
    /// In seconds.
    double position(Voice voice) const;
    /// Past the end, a loop wraps round and any other sound ends.
    void seek(Voice voice, double seconds);

    /// A sound's own gain, 1 until it is set.
    void set_sound_gain(SoundId sound, double gain);
    double sound_gain(SoundId sound) const;
    void set_group_gain(int group, double gain);
    void set_master_gain(double gain);

    /// Gets a group's sounds ready in the background.
    void load_group(int group);
    /// True at once unless the output is `device`, so that a scripted run never waits on the disk.
    /// Throws DataError.
    bool group_loaded(int group) const;

    /// Every sound, in the order of their names.
    const std::vector<SoundId>& sounds() const;
    /// "None" when there is no such sound.
    SoundId named(std::string_view name) const;
    SoundId numbered(int number) const;
    std::string_view name(SoundId sound) const;
    std::optional<int> number(SoundId sound) const;
    /// In seconds.
    double length(SoundId sound) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
