#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/files/files.h"

namespace platform {

/// Performs file requests on a thread of its own, one at a time and in order.
class RequestQueue {
public:
    using Work = std::function<FileResult()>;

    /// Finishes every request first.
    ~RequestQueue();

    RequestId add(Work work);
    void wait_until_idle();
    std::vector<FileCompletion> take_completions();

private:
    struct Request {
        RequestId id;
        Work work;
    };

    void serve();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Request> waiting_;  ///< The one being performed stays at the front until it is done.
    std::vector<FileCompletion> completed_;
    RequestId last_id_ = 0;
    bool closing_ = false;
    std::thread worker_;  ///< Started by the first request.
};

}  // namespace platform
