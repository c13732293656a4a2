#include "platform/audio/speakers.h"

#include <chrono>
#include <utility>

#include "platform/audio/mixer.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds longest_wait_between_feeds{50};

}  // namespace

Speakers::Speakers() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

void Speakers::send(const Cues& cues) {
    const std::scoped_lock lock(mutex_);
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    if (!open_) return;
    for (const auto& [serial, cue] : cues) unread_[serial] = cue;
    if (!unread_.empty()) sent_.notify_one();
}

void Speakers::run(const std::stop_token& stop) {
    try {
        const auto mixer = Mixer::open_speakers();
        while (mixer && !stop.stop_requested()) {
            mixer->follow(await_cues(stop));
            mixer->feed();
        }
    } catch (...) {
        const std::scoped_lock lock(mutex_);
        open_ = false;
        failure_ = std::current_exception();
    }
}

Cues Speakers::await_cues(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    open_ = true;
    sent_.wait_for(lock, stop, longest_wait_between_feeds, [this] { return !unread_.empty(); });
    return std::exchange(unread_, {});
}

}  // namespace platform
