/*
 * Runs FramePacer on made-up times, in seconds, to check its speed at many refresh rates and its
 * recovery from delays.
 */
#include "platform/host/frame_pacer.h"

#include <cmath>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FramePacer, TheGameKeepsItsSpeedOnAnyDisplay) {
    for (const int speed : {30, 60}) {
        for (const double refresh_rate : {24.0, 50.0, 59.94, 60.0, 75.0, 144.0, 1000.0}) {
            FramePacer pacer(0);
            int frames = 0;
            int wakings = 0;
            for (double now = 0; now < 100; ++wakings) {
                now += pacer.time_to_next(now) + 0.001;  // Sleep always runs over.
                frames += pacer.take_due_frames(now, speed);
                now = std::ceil(now * refresh_rate) / refresh_rate;  // Waiting for the display.
            }
            EXPECT_NEAR(frames, 100 * speed, 3) << refresh_rate;
            // On average each waking must bring at least one frame, so the loop may not wake for
            // nothing.
            EXPECT_LE(wakings, frames) << refresh_rate;
        }
    }
}

TEST(FramePacer, AHiccupIsMadeUpButAStallIsLetGo) {
    FramePacer pacer(0);
    EXPECT_EQ(pacer.take_due_frames(0, 60), 1);
    EXPECT_EQ(pacer.take_due_frames(0.01, 60), 0);
    // Frames fall due every 1/60 s: those at 0.017, 0.033 and 0.05 have passed, the one at 0.067
    // has not.
    EXPECT_EQ(pacer.take_due_frames(0.055, 60), 3);
    EXPECT_EQ(pacer.take_due_frames(3600, 60), FramePacer::most_frames_at_once);
    // The rest of the backlog is dropped, so the next frame is a full step away.
    EXPECT_NEAR(pacer.time_to_next(3600), 1.0 / 60, 1e-9);
}

}  // namespace
}  // namespace platform
