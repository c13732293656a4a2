#include "platform/audio/mixer.h"

#include <algorithm>

#include <AL/alext.h>
#include <AL/efx.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {
namespace {

/// Well within what a stream has queued.
constexpr std::size_t samples_between_feeds = 2048;

/// What the decoded effects may take together, beside those that play: some six seconds of sound.
/// An effect let go is decoded again when it is next played, which takes a moment of this thread.
constexpr std::size_t effect_budget_bytes = std::size_t{1} << 20;

/// A song's decoder and buffers come and go with every crossfade, and OpenAL's copy of each effect
/// with the effects let go to make room: what they leave free is scattered through the heap in
/// pieces that the next ones only partly fit, and kept, its pages would add up to a slow growth.
void give_back_freed_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

template <class Function>
Function extension(const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open_speakers() {
    // Every voice keeps room for the effect sends that it may have, and the game uses none.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    return open(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<Mixer> Mixer::open_loopback(int rate) {
    const auto open_device = extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    if (!open_device) return nullptr;
    // clang-format off
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, rate,
        ALC_MAX_AUXILIARY_SENDS, 0,
        0};
    // clang-format on
    return open(open_device(nullptr), attributes);
}

std::unique_ptr<Mixer> Mixer::open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    auto mixer = std::make_unique<Mixer>();
    mixer->device_.reset(device);
    mixer->context_.reset(alcCreateContext(device, attributes));
    if (!mixer->context_ || !alcMakeContextCurrent(mixer->context_.get())) return nullptr;
    return mixer;
}

void Mixer::Close::operator()(ALCdevice* device) const {
    alcCloseDevice(device);
}

void Mixer::Close::operator()(ALCcontext* context) const {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

void Mixer::follow(const Cues& cues) {
    bool song_closed = false;
    for (const auto& [serial, cue] : cues) {
        if (cue.stopped) {
            song_closed |= close(serial);
            continue;
        }
        // A slow game still cues a sound that has played out here; it must not begin again.
        if (serial > newest_serial_) start(serial, cue);
        if (const auto found = channels_.find(serial); found != channels_.end()) {
            found->second.follow(cue);
        }
    }
    give_back_memory_if_due(song_closed);
}

bool Mixer::close(std::uint32_t serial) {
    const auto found = channels_.find(serial);
    if (found == channels_.end()) return false;
    const bool song = found->second.streams();
    channels_.erase(found);
    return song;
}

void Mixer::start(std::uint32_t serial, const Cue& cue) {
    newest_serial_ = serial;
    if (cue.sound->streamed) {
        channels_.try_emplace(serial, *cue.sound, cue.loop);
    } else {
        channels_.try_emplace(serial, effect(*cue.sound), cue.loop);
    }
}

const SampleBuffer& Mixer::effect(const SoundInfo& sound) {
    const auto [entry, is_new] = effects_.try_emplace(&sound);
    Effect& effect = entry->second;
    if (is_new) {
        try {
            SoundFile file(sound);
            const DecodingPages pages(2 * static_cast<std::size_t>(file.frames()));
            effect.samples.fill(file, pages.samples());
        } catch (...) {
            effects_.erase(entry);
            throw;
        }
        effect_bytes_ += effect.samples.bytes();
        make_room_beside(sound);
    }
    effect.last_started = newest_serial_;
    return effect.samples;
}

void Mixer::make_room_beside(const SoundInfo& kept) {
    while (effect_bytes_ > effect_budget_bytes) {
        const auto idle = [&](const auto& entry) {
            return entry.first != &kept &&
                   std::ranges::none_of(channels_, [&](const auto& channel) {
                       return channel.second.plays(entry.second.samples);
                   });
        };
        auto oldest = effects_.end();
        for (auto each = effects_.begin(); each != effects_.end(); ++each) {
            const bool older =
                oldest == effects_.end() || each->second.last_started < oldest->second.last_started;
            if (older && idle(*each)) oldest = each;
        }
        if (oldest == effects_.end()) return;
        effect_bytes_ -= oldest->second.samples.bytes();
        let_go_bytes_ += oldest->second.samples.bytes();
        effects_.erase(oldest);
    }
}

void Mixer::feed() {
    for (auto& [serial, channel] : channels_) channel.feed();
    bool song_closed = false;
    std::erase_if(channels_, [&song_closed](const auto& entry) {
        const bool ended = entry.second.finished();
        song_closed |= ended && entry.second.streams();
        return ended;
    });
    give_back_memory_if_due(song_closed);
}

void Mixer::give_back_memory_if_due(bool song_closed) {
    if (!song_closed && let_go_bytes_ < effect_budget_bytes) return;
    let_go_bytes_ = 0;
    give_back_freed_memory();
}

void Mixer::render(std::span<float> samples) {
    const auto mix = extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    while (!samples.empty()) {
        const std::size_t count = std::min(samples.size(), samples_between_feeds);
        mix(device_.get(), samples.data(), static_cast<ALCsizei>(count / 2));
        samples = samples.subspan(count);
        feed();
    }
}

}  // namespace platform
