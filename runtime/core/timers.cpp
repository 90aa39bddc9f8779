#include "runtime/core/timers.h"

#include <algorithm>
#include <climits>

namespace wm::rt {

namespace {
struct FlagGuard {
    bool& flag;
    explicit FlagGuard(bool& f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
};
}  // namespace

int Timers::add(int ms, bool repeat, Handler fn) {
    if (nextId_ == INT_MAX) return 0;  // ids never wrap onto a used one
    int id = nextId_++;
    int64_t delay = std::max(ms, 0);
    int64_t period = repeat ? std::max<int64_t>(delay, 1) : 0;
    int64_t due = clock_.nowMs() + (repeat ? period : delay);
    timers_.emplace(id, Timer{due, period, std::make_shared<const Handler>(std::move(fn)), firing_ ? pass_ : 0});
    queue_.emplace(due, id);
    return id;
}

int Timers::setTimeout(int ms, Handler fn) { return add(ms, false, std::move(fn)); }

int Timers::setInterval(int ms, Handler fn) { return add(ms, true, std::move(fn)); }

void Timers::clear(int id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    queue_.erase({it->second.due, id});
    timers_.erase(it);
}

void Timers::clearAll() {
    timers_.clear();
    queue_.clear();
}

bool Timers::active(int id) const { return timers_.count(id) != 0; }

void Timers::fire() {
    if (firing_) return;
    FlagGuard guard(firing_);
    ++pass_;
    const int64_t now = clock_.nowMs();

    for (;;) {
        // Earliest due entry not added during this pass. Handlers may change the queue, so the
        // search starts afresh after each one.
        auto q = queue_.begin();
        while (q != queue_.end() && q->first <= now && timers_.at(q->second).bornInPass == pass_) ++q;
        if (q == queue_.end() || q->first > now) break;

        const int id = q->second;
        queue_.erase(q);
        auto it = timers_.find(id);
        Timer& t = it->second;
        std::shared_ptr<const Handler> fn = t.fn;

        if (t.period == 0) {
            timers_.erase(it);  // gone before its handler runs
        } else {
            if (t.pass != pass_) {
                t.pass = pass_;
                t.firedInPass = 0;
            }
            ++t.firedInPass;
            t.due += t.period;
            if (t.firedInPass >= kMaxCatchUp && t.due <= now) {
                // Stalled too long: drop the missed occurrences, keep the phase.
                t.due += ((now - t.due) / t.period + 1) * t.period;
            }
            queue_.emplace(t.due, id);
        }

        if (*fn) (*fn)();
    }
}

}  // namespace wm::rt
