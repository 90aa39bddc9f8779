// One-shot and repeating timers in milliseconds on the loop's clock, fired once per tick.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>

#include "runtime/core/clock.h"

namespace wm::rt {

class Timers {
public:
    using Handler = std::function<void()>;

    // A repeating timer that fell behind (a long stall) fires each missed occurrence, but at most
    // this many in one fire(); the rest are dropped and it goes on with its first occurrence after
    // now, on its own period grid.
    static constexpr int kMaxCatchUp = 8;

    explicit Timers(const Clock& clock) : clock_(clock) {}

    // Ids count up from 1 and are never reused; 0 is never a valid id. A negative delay counts as 0;
    // a repeating timer's period is at least 1 ms. Due at the clock's now + ms.
    int setTimeout(int ms, Handler fn);
    int setInterval(int ms, Handler fn);
    void clear(int id);  // unknown, finished or 0 ids are ignored; safe inside a handler
    void clearAll();
    bool active(int id) const;  // false inside a one-shot's own handler: it has already fired
    int count() const { return static_cast<int>(timers_.size()); }

    // Fires every due occurrence in due-time order, then id order. A handler may clear itself or
    // others or add timers; a timer added during fire() waits for the next fire() even if due.
    // A nested call from inside a handler does nothing.
    void fire();

private:
    struct Timer {
        int64_t due;
        int64_t period;  // 0 for one-shot
        std::shared_ptr<const Handler> fn;  // shared: a handler that clears itself keeps running
        uint64_t bornInPass;  // fire() pass during which it was added (0: outside any)
        uint64_t pass = 0;    // last pass it fired in
        int firedInPass = 0;  // occurrences fired in that pass
    };
    int add(int ms, bool repeat, Handler fn);

    const Clock& clock_;
    std::unordered_map<int, Timer> timers_;
    std::set<std::pair<int64_t, int>> queue_;  // (due, id) of every live timer
    int nextId_ = 1;
    uint64_t pass_ = 0;  // counts fire() passes
    bool firing_ = false;
};

}  // namespace wm::rt
