/*
 * Performs queued work on one background thread and keeps the results until `take_completions`
 * collects them. One mutex guards the state shared with that thread. One condition variable wakes
 * both the worker and `wait_until_idle`, hence `notify_all`.
 */
#include "platform/files/request_queue.h"

#include <exception>
#include <utility>

namespace platform {
namespace {

/// A request that throws, out of memory say, fails alone instead of ending the game.
FileResult perform(const RequestQueue::Work& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        return {FileStatus::failed, error.what()};
    } catch (...) {
        return {FileStatus::failed, "the request failed"};
    }
}

}  // namespace

RequestQueue::~RequestQueue() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    // Joined with the mutex released, since the worker needs it to finish. If nothing was ever
    // added, there is no thread to join.
    if (worker_.joinable()) worker_.join();
}

RequestId RequestQueue::add(Work work) {
    const std::lock_guard lock(mutex_);
    if (!worker_.joinable()) worker_ = std::thread(&RequestQueue::serve, this);
    waiting_.push_back({++last_id_, std::move(work)});
    changed_.notify_all();
    return last_id_;
}

void RequestQueue::wait_until_idle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty(); });
}

std::vector<FileCompletion> RequestQueue::take_completions() {
    const std::lock_guard lock(mutex_);
    return std::exchange(completed_, {});
}

void RequestQueue::serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
        if (waiting_.empty()) return;
        const Request request = std::move(waiting_.front());

        // Other threads can add requests or take completions while the work runs.
        lock.unlock();
        FileResult result = perform(request.work);
        lock.lock();

        completed_.push_back({request.id, std::move(result)});
        // Removed only after its result is stored, so an empty queue means that each result is
        // ready to take.
        waiting_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace platform
