// One-shot and repeating timers in milliseconds on the loop's clock, fired once per tick.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "runtime/core/clock.h"

namespace wm::rt {

class Timers {
public:
    using Handler = std::function<void()>;

    // A repeating timer that fell behind (a long stall) fires each missed occurrence, but at most
    // this many in one fire(); the rest are dropped and it resumes on its period from now.
    static constexpr int kMaxCatchUp = 8;

    explicit Timers(const Clock& clock) : clock_(clock) {}

    // Ids count up from 1 and are never reused; 0 is never a valid id. A negative delay counts as 0.
    // A repeating timer's period is at least 1 ms.
    int setTimeout(int ms, Handler fn);
    int setInterval(int ms, Handler fn);
    void clear(int id);     // unknown or finished ids are ignored; safe inside a handler
    void clearAll();
    bool active(int id) const;
    int count() const { return static_cast<int>(timers_.size()); }

    // Fires every due occurrence in due-time order, then id order. A handler may clear itself or
    // others or add timers; a timer added during fire() waits for the next fire() even if due.
    void fire();

private:
    struct Timer {
        int64_t due;
        int64_t period;  // 0 for one-shot
        Handler fn;
        uint64_t generation;  // fire() pass that created it
    };
    int add(int ms, bool repeat, Handler fn);

    const Clock& clock_;
    std::map<int, Timer> timers_;
    int nextId_ = 1;
    uint64_t generation_ = 0;
};

}  // namespace wm::rt
