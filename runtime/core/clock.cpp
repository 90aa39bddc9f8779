#include "runtime/core/clock.h"

#include <chrono>

namespace wm::rt {

namespace {
int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

// Steady, so a change of the wall clock never jumps timers or the play clock.
RealClock::RealClock() : startNs_(steadyNs()) {}

int64_t RealClock::nowMs() const { return (steadyNs() - startNs_) / 1'000'000; }

}  // namespace wm::rt
