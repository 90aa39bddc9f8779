#include "runtime/core/lifecycle.h"

namespace wm::rt {

void Lifecycle::setIdleThreshold(double seconds) { idleSeconds_ = seconds; }

void Lifecycle::noteInput(int64_t nowMs) {
    lastInputMs_ = nowMs;
    idleRaised_ = false;
}

void Lifecycle::check(int64_t nowMs) {
    if (idleSeconds_ <= 0 || idleRaised_) return;
    if (static_cast<double>(nowMs - lastInputMs_) < idleSeconds_ * 1000.0) return;
    // Once per quiet spell: only new input arms it again.
    idleRaised_ = true;
    raise(idleHandlers_);
}

void Lifecycle::deactivate() { raise(deactivateHandlers_); }

void Lifecycle::requestExit() {
    if (exitRequested_) return;
    exitRequested_ = true;
    raise(exitHandlers_);
}

void Lifecycle::raise(const std::vector<Handler>& handlers) {
    // A copy: a handler may add listeners while they run.
    std::vector<Handler> now = handlers;
    for (auto& h : now)
        if (h) h();
}

}  // namespace wm::rt
