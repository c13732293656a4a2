#include "platform/host/frame_pacer.h"

#include <algorithm>

namespace platform {

int FramePacer::take_due_frames(double now, int frames_per_second) {
    const double period = 1.0 / std::max(frames_per_second, 1);
    int due = 0;
    // Counting from when a frame was due, not from when it ran, keeps late wake-ups from adding up.
    for (; next_due_ <= now && due < most_frames_at_once; ++due) next_due_ += period;
    if (next_due_ <= now) next_due_ = now + period;
    return due;
}

double FramePacer::time_to_next(double now) const {
    return std::max(next_due_ - now, 0.0);
}

}  // namespace platform
