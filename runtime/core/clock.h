// Time for the main loop: real in the window, virtual in tests and headless runs.
#pragma once

#include <cstdint>

namespace wm::rt {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t nowMs() const = 0;  // milliseconds since the clock started
};

class RealClock final : public Clock {
public:
    RealClock();
    int64_t nowMs() const override;

private:
    int64_t startNs_;
};

class VirtualClock final : public Clock {
public:
    int64_t nowMs() const override { return now_; }
    void advance(int64_t ms) { now_ += ms; }
    void set(int64_t ms) { now_ = ms; }

private:
    int64_t now_ = 0;
};

}  // namespace wm::rt
