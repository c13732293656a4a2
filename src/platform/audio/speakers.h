#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stop_token>
#include <thread>

#include "platform/audio/cue.h"

namespace platform {

/// The real device, on a thread of its own: opening it and decoding never hold up a frame, and a
/// slow frame never starves a song.
class Speakers {
public:
    static constexpr const char* thread_name = "sound";

    Speakers();

    /// Cues sent while there is no device are dropped. The thread is woken only for news, such as a
    /// voice that starts or stops, and a fade no more often than the mixer takes it in; a voice
    /// that only plays on is heard of at the next feed. Throws the DataError the thread has met.
    void send(const Cues& cues);

private:
    void run(const std::stop_token& stop);
    Cues await_cues(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any sent_;
    bool open_ = false;
    Cues unread_;
    bool news_ = false;   ///< Among the unread cues.
    bool eased_ = false;  ///< Of gains or pitches alone, among the unread cues.
    std::chrono::steady_clock::time_point last_woken_;
    Cues last_sent_;
    std::exception_ptr failure_;
    std::jthread thread_;  // Last, so that it ends before what it uses.
};

}  // namespace platform
