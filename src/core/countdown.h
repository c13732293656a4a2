#pragma once

// Timers that are counted by hand inside a logic tick, and so freeze with the world.

/// Takes one off a timer, or answers true when it was already at 0.
constexpr bool count_down(int& timer) {
    if (timer <= 0) return true;
    --timer;
    return false;
}

/// A timer that is idle until armed and fires once: armed with N, on its (N + 1)th tick.
class Countdown {
public:
    void arm(int ticks) { left_ = ticks; }
    void cancel() { left_ = off; }
    bool idle() const { return left_ == off; }
    /// -1 when idle.
    int left() const { return left_; }

    /// True on the tick on which it fires.
    bool tick() { return !idle() && --left_ == off; }

private:
    static constexpr int off = -1;

    int left_ = off;
};
