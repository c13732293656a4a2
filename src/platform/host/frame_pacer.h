#pragma once

namespace platform {

/// Says when the game's frames are due, whatever the display's own rate. Times are in seconds.
class FramePacer {
public:
    /// After a stall, no more frames than this are run in a row. The rest of the time is let go,
    /// or a slow machine would fall ever further behind and the player would miss what happened.
    static constexpr int most_frames_at_once = 4;

    /// The first frame is due at once.
    explicit FramePacer(double now) : next_due_(now) {}

    /// How many frames to run now; they then count as run.
    int take_due_frames(double now, int frames_per_second);
    /// How long to sleep until another frame is due.
    double time_to_next(double now) const;

private:
    double next_due_;
};

}  // namespace platform
