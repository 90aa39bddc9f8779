#include "runtime/loop/main_loop.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace wm::rt {

MainLoop::MainLoop(const Clock& clock, Stage& stage, int fps)
    : clock_(clock), stage_(stage), timers_(clock), tweens_(clock), fps_(std::clamp(fps, 1, 240)) {}

void MainLoop::setFps(int fps) {
    fps_ = std::clamp(fps, 1, 240);
    virtualCarry_ = 0;  // counted in the old rate's units
}

void MainLoop::addPoller(std::function<void()> poll) { pollers_.push_back(std::move(poll)); }

void MainLoop::tick() {
    ++ticks_;
    // By index: a poller may add pollers; they run from the next tick on.
    const size_t n = pollers_.size();
    for (size_t i = 0; i < n; ++i)
        if (pollers_[i]) pollers_[i]();
    timers_.fire();
    tweens_.step();
    stage_.advanceTimelines();
    stage_.dispatchEnterFrame();
    lifecycle_.check(clock_.nowMs());
}

void MainLoop::runFor(VirtualClock& clock, int64_t ms) {
    if (&clock != &clock_) throw std::logic_error("MainLoop::runFor: not the loop's own clock");
    int64_t left = ms;
    while (left > 0 && !lifecycle_.exitRequested()) {
        // Whole milliseconds per frame, the remainder carried in 1/fps ms, so 24 frames make
        // exactly a second.
        int64_t want = 1000 + virtualCarry_;
        int64_t whole = want / fps_;
        if (whole > left) {
            whole = left;
            virtualCarry_ = 0;
        } else {
            virtualCarry_ = want % fps_;
        }
        clock.advance(whole);
        left -= whole;
        tick();
    }
}

void MainLoop::run(const std::function<bool()>& frame) {
    using Steady = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double, std::milli>(frameMs()));
    auto next = Steady::now();
    while (!lifecycle_.exitRequested()) {
        tick();
        if (lifecycle_.exitRequested() || (frame && !frame())) break;
        next += period;
        auto now = Steady::now();
        // Fallen more than a frame behind (a stall): start the grid afresh rather than race.
        if (now > next + period) next = now;
        std::this_thread::sleep_until(next);
    }
}

void MainLoop::pointerDown(Point p) {
    lifecycle_.noteInput(clock_.nowMs());
    stage_.pointerDown(p);
}

void MainLoop::pointerUp(Point p) {
    lifecycle_.noteInput(clock_.nowMs());
    stage_.pointerUp(p);
}

void MainLoop::pointerMove(Point p) {
    lifecycle_.noteInput(clock_.nowMs());
    stage_.pointerMove(p);
}

void MainLoop::pointerLeave() {
    lifecycle_.noteInput(clock_.nowMs());
    stage_.pointerLeave();
}

}  // namespace wm::rt
