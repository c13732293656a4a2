/*
 * Keeps the game's own record of what is playing and, once a frame, tells the output how each
 * voice should sound. Calls such as `play`, `fade` and `seek` change only the voice records;
 * `advance` turns these into cues, hands them to the speakers or the loopback mixer, and then
 * moves the records on by the frame's time. Nothing is read back from the output, so voices begin
 * and end alike when there is none. Sounds are looked up in an index whose entries are then known
 * by their addresses, so it has to stay in place once the first sound has been looked up.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_file.h"
#include "platform/audio/sound_index.h"
#include "platform/audio/speakers.h"
#include "platform/audio/voice_state.h"

namespace platform {
namespace {

constexpr double milliseconds_per_second = 1000;

template <class Gains, class Key>
double gain_or_full(const Gains& gains, const Key& key) {
    const auto found = gains.find(key);
    return found == gains.end() ? 1 : found->second;
}

// Runs on a thread of its own, started by `load_group`. It reads the index alone and leaves
// `State::checked` untouched, so a sound's first play still opens the file itself. An exception
// ends the loop and waits in the future until `group_loaded` collects it.
void check_group(const SoundIndex& index, int group) {
    for (const SoundId id : index.ids()) {
        if (const SoundInfo& sound = *index.find(id); sound.group == group) check_sound_file(sound);
    }
}

}  // namespace

struct Audio::State {
    VoiceState* find(Voice voice) {
        const auto found = std::ranges::find(voices, voice, &VoiceState::voice);
        return found == voices.end() ? nullptr : &*found;
    }

    // A voice leaves the list at once, but a stopped cue stays behind under its serial until the
    // next `advance`. `send_cues` walks only the voices left, so it does not overwrite that cue.
    template <class Test>
    void stop_if(Test chosen) {
        std::erase_if(voices, [&](const VoiceState& voice) {
            if (!chosen(voice)) return false;
            cues[voice.voice().serial] = {.stopped = true};
            return true;
        });
    }

    /// Its first play opens the file to see that it is whole.
    void check_once(const SoundInfo& sound) {
        if (checked.contains(&sound)) return;
        check_sound_file(sound);
        // Reached only when the check did not throw, so a broken file throws again at the next
        // try.
        checked.insert(&sound);
    }

    void stop(Voice voice) {
        stop_if([voice](const VoiceState& each) { return each.voice() == voice; });
    }

    /// Among equal priorities the oldest gives way, also to the newcomer.
    bool free_a_channel(int priority) {
        if (std::ssize(voices) < channels) return true;
        // `min_element` returns the first of equals, and the list runs from oldest to newest. With
        // priorities 5, 3, 3 on full channels, a newcomer of 3 ends the first 3, while one of 2 is
        // turned away.
        const VoiceState& weakest = *std::ranges::min_element(voices, {}, &VoiceState::priority);
        if (weakest.priority() > priority) return false;
        stop(weakest.voice());
        return true;
    }

    void send_cues() {
        for (const VoiceState& voice : voices) {
            // The gains are multiplied into this copy, so `gain` still reports the voice's own. A
            // voice at 0.5, its sound at 0.8, its group at 0.5 and the master at 1 give 0.2.
            Cue& cue = cues[voice.voice().serial] = voice.cue();
            cue.gain *= gain_or_full(sound_gains, cue.sound) *
                        gain_or_full(group_gains, cue.sound->group) * master_gain;
        }
        if (speakers) speakers->send(cues);
        if (loopback) loopback->follow(cues);
    }

    SoundIndex index;  // First, since the threads below read it until they end.
    std::unordered_set<const SoundInfo*> checked;
    std::vector<VoiceState> voices;  // Oldest first.
    std::uint32_t last_serial = 0;
    Cues cues;  // This frame's.

    std::unordered_map<const SoundInfo*, double> sound_gains;
    std::map<int, double> group_gains;
    double master_gain = 1;

    // Shared, because `get` on a plain future works once, while `group_loaded` may ask again and
    // gets the same result or exception.
    std::map<int, std::shared_future<void>> group_loads;
    std::unique_ptr<Speakers> speakers;
    std::unique_ptr<Mixer> loopback;
};

Audio::Audio() : state_(std::make_unique<State>()) {}

Audio::Audio(const std::string& data_folder, Output output) : Audio() {
    state_->index = SoundIndex(data_folder);
    if (output == Output::device) state_->speakers = std::make_unique<Speakers>();
    if (output == Output::loopback) state_->loopback = Mixer::open_loopback(render_rate);
}

Audio::~Audio() = default;

void Audio::advance(double seconds) {
    // Sent before time moves on, so that a new voice's first cue has its starting position. Voices
    // that then reach their end are dropped without a stopped cue, and the output plays out what
    // it still holds.
    if (state_->speakers || state_->loopback) state_->send_cues();
    state_->cues.clear();
    for (VoiceState& voice : state_->voices) voice.advance(seconds);
    std::erase_if(state_->voices, [](const VoiceState& voice) { return voice.at_end(); });
}

std::vector<float> Audio::render(double seconds) {
    if (!state_->loopback) return {};
    // Two samples to a frame: a sixtieth of a second is 735 frames, so 1470 samples.
    std::vector<float> samples(2 * std::lround(seconds * render_rate));
    state_->loopback->render(samples);
    return samples;
}

Voice Audio::play(SoundId sound, const Playback& playback) {
    const SoundInfo* info = state_->index.find(sound);
    if (!info) return {};
    // Checked before a channel is freed, so that a file that throws costs no other voice its
    // place.
    state_->check_once(*info);
    if (!state_->free_a_channel(playback.priority)) return {};
    // Serials start at 1, as 0 means no voice, and rise with each play; the mixer starts only
    // serials above its newest.
    return state_->voices.emplace_back(Voice{++state_->last_serial}, *info, playback).voice();
}

void Audio::read_ahead(SoundId sound) {
    if (const SoundInfo* info = state_->index.find(sound)) state_->check_once(*info);
}

void Audio::stop(Voice voice) {
    state_->stop(voice);
}

void Audio::stop(SoundId sound) {
    const SoundInfo* info = state_->index.find(sound);
    state_->stop_if([info](const VoiceState& voice) { return voice.cue().sound == info; });
}

void Audio::stop_all() {
    state_->stop_if([](const VoiceState&) { return true; });
}

bool Audio::playing(Voice voice) const {
    return state_->find(voice) != nullptr;
}

bool Audio::playing(SoundId sound) const {
    const SoundInfo* info = state_->index.find(sound);
    return std::ranges::any_of(
        state_->voices, [info](const VoiceState& voice) { return voice.cue().sound == info; });
}

void Audio::pause(Voice voice) {
    if (VoiceState* found = state_->find(voice)) found->set_paused(true);
}

void Audio::resume(Voice voice) {
    if (VoiceState* found = state_->find(voice)) found->set_paused(false);
}

void Audio::fade(Voice voice, double gain, double milliseconds) {
    if (VoiceState* found = state_->find(voice)) {
        found->fade(gain, milliseconds / milliseconds_per_second);
    }
}

double Audio::gain(Voice voice) const {
    const VoiceState* found = state_->find(voice);
    return found ? found->cue().gain : 0;
}

void Audio::set_pitch(Voice voice, double pitch) {
    if (VoiceState* found = state_->find(voice)) found->set_pitch(pitch);
}

double Audio::pitch(Voice voice) const {
    const VoiceState* found = state_->find(voice);
    return found ? found->cue().pitch : 1;
}

double Audio::position(Voice voice) const {
    const VoiceState* found = state_->find(voice);
    return found ? found->cue().position : 0;
}

void Audio::seek(Voice voice, double seconds) {
    VoiceState* found = state_->find(voice);
    if (!found) return;
    found->seek(seconds);
    // Unlike an end reached in `advance`, this leaves a stopped cue, so the output cuts the sound
    // off. `found` dangles afterwards.
    if (found->at_end()) stop(voice);
}

void Audio::set_sound_gain(SoundId sound, double gain) {
    if (const SoundInfo* info = state_->index.find(sound)) {
        state_->sound_gains[info] = std::max(0.0, gain);
    }
}

double Audio::sound_gain(SoundId sound) const {
    // An unknown sound looks up a null key, which `set_sound_gain` never stores, and so gets 1.
    return gain_or_full(state_->sound_gains, state_->index.find(sound));
}

void Audio::set_group_gain(int group, double gain) {
    state_->group_gains[group] = std::max(0.0, gain);
}

void Audio::set_master_gain(double gain) {
    state_->master_gain = std::max(0.0, gain);
}

// Opening each file once finds a broken one at start-up, and spares play a wait for a cold disk.
void Audio::load_group(int group) {
    if (!state_->speakers || state_->group_loads.contains(group)) return;
    state_->group_loads[group] =
        std::async(std::launch::async, check_group, std::cref(state_->index), group);
}

bool Audio::group_loaded(int group) const {
    const auto load = state_->group_loads.find(group);
    if (load == state_->group_loads.end()) return true;
    // A wait of zero only polls, so the frame is not held up.
    if (load->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    load->second.get();
    return true;
}

const std::vector<SoundId>& Audio::sounds() const {
    return state_->index.ids();
}

SoundId Audio::named(std::string_view name) const {
    const SoundId sound(name);
    // Any text hashes to an id, so only the index can tell whether a sound bears the name.
    return state_->index.find(sound) ? sound : SoundId{};
}

SoundId Audio::numbered(int number) const {
    return state_->index.numbered(number);
}

std::string_view Audio::name(SoundId sound) const {
    const SoundInfo* info = state_->index.find(sound);
    // The view points into the index and must not outlive this object.
    return info ? std::string_view(info->name) : std::string_view();
}

std::optional<int> Audio::number(SoundId sound) const {
    const SoundInfo* info = state_->index.find(sound);
    return info ? info->number : std::nullopt;
}

double Audio::length(SoundId sound) const {
    const SoundInfo* info = state_->index.find(sound);
    return info ? info->seconds : 0;
}

}  // namespace platform
