#include "platform/audio/speakers.h"

#include <chrono>
#include <cstdlib>
#include <utility>

#include <alsa/asoundlib.h>
#include <pthread.h>

#include "platform/audio/mixer.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds longest_wait_between_feeds{50};
/// OpenAL mixes some 23 ms at a turn, and takes in a new gain or pitch only between them: told of
/// every frame's step of a fade, the thread would wake for nothing every other time.
constexpr std::chrono::milliseconds shortest_wait_for_a_fade{30};

void ignore_error(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                  const char* /*format*/, ...) {}

/// Having no sound card is no fault, but the libraries fill the terminal over it. Whoever sets
/// ALSOFT_LOGLEVEL wants to hear from them.
void quieten_libraries() {
    constexpr const char* log_level = "ALSOFT_LOGLEVEL";
    if (std::getenv(log_level)) return;
    ::setenv(log_level, "0", /*replace=*/0);
    snd_lib_error_set_handler(ignore_error);
}

}  // namespace

Speakers::Speakers() {
    quieten_libraries();  // First, as the environment must not change under another thread.
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

void Speakers::send(const Cues& cues) {
    const std::scoped_lock lock(mutex_);
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    if (!open_) return;
    for (const auto& [serial, cue] : cues) {
        const auto last = last_sent_.find(serial);
        const News news = last == last_sent_.end() ? News::at_once : news_in(last->second, cue);
        news_ |= news == News::at_once;
        eased_ |= news == News::in_time;
        unread_[serial] = cue;
    }
    last_sent_ = cues;
    const auto now = std::chrono::steady_clock::now();
    news_ |= eased_ && now - last_woken_ >= shortest_wait_for_a_fade;
    if (!news_) return;
    last_woken_ = now;
    sent_.notify_one();
}

void Speakers::run(const std::stop_token& stop) {
    try {
        const auto mixer = Mixer::open_speakers();
        // So that a profiler, or the window's benchmark, can tell its time from the others'. Named
        // only now, or OpenAL's mixer, which opening the device starts, would take the name too.
        pthread_setname_np(pthread_self(), thread_name);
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
    sent_.wait_for(lock, stop, longest_wait_between_feeds, [this] { return news_; });
    news_ = eased_ = false;
    return std::exchange(unread_, {});
}

}  // namespace platform
