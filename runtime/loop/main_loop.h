// The main loop: one tick polls input and downloads, fires due timers, runs tweens, advances the
// playing timelines, dispatches enter-frame, then checks for idle.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/core/clock.h"
#include "runtime/core/lifecycle.h"
#include "runtime/core/timers.h"
#include "runtime/display/stage.h"
#include "runtime/tween/tween.h"

namespace wm::rt {

class MainLoop {
public:
    // The loop references the clock and stage (owned by the caller) and owns the timers, tweens and
    // lifecycle, which run on that clock.
    MainLoop(const Clock& clock, Stage& stage, int fps = 24);

    const Clock& clock() const { return clock_; }
    Stage& stage() { return stage_; }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    Lifecycle& lifecycle() { return lifecycle_; }

    int fps() const { return fps_; }
    void setFps(int fps);       // clamped to 1..240
    double frameMs() const { return 1000.0 / fps_; }

    // Run first in each tick, in the order added (input, downloads).
    void addPoller(std::function<void()> poll);

    void tick();
    int64_t ticks() const { return ticks_; }

    // Tests and headless runs: steps the virtual clock by whole frames (the last one partial) and
    // ticks after each step, until ms have passed or an exit was requested. The clock must be the
    // one this loop was built on.
    void runFor(VirtualClock& clock, int64_t ms);

    // The window: ticks on the real clock at the frame rate until frame() returns false or an exit
    // is requested. frame() runs after each tick (draw, present, pump the window's events).
    void run(const std::function<bool()>& frame);

    // Pointer input from outside: to the stage, and counted as activity for idle.
    void pointerDown(Point p);
    void pointerUp(Point p);
    void pointerMove(Point p);
    void pointerLeave();

private:
    const Clock& clock_;
    Stage& stage_;
    Timers timers_;
    Tweens tweens_;
    Lifecycle lifecycle_;
    std::vector<std::function<void()>> pollers_;
    int fps_;
    int64_t ticks_ = 0;
    int64_t virtualCarry_ = 0;  // what the next virtual frame is owed, in 1/fps ms
};

}  // namespace wm::rt
