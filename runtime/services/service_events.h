// Events of a platform service: raised into a queue and handed to the listeners of their kind by
// poll(), on the main loop, never inside the call that caused them.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace wm::rt {

template <typename Kind, typename Event>
class ServiceEvents {
public:
    using Handler = std::function<void(const Event&)>;

    void on(Kind kind, Handler fn) { handlers_[kind].push_back(std::move(fn)); }
    void raise(Kind kind, Event e) { pending_.emplace_back(kind, std::move(e)); }
    bool pending() const { return !pending_.empty(); }

    // Delivers what was raised before this call; what a handler raises waits for the next poll.
    void poll() {
        std::deque<std::pair<Kind, Event>> now;
        now.swap(pending_);
        for (auto& [kind, e] : now) {
            auto it = handlers_.find(kind);
            if (it == handlers_.end()) continue;
            auto copy = it->second;  // a handler may add handlers
            for (auto& fn : copy) fn(e);
        }
    }

private:
    std::map<Kind, std::vector<Handler>> handlers_;
    std::deque<std::pair<Kind, Event>> pending_;
};

}  // namespace wm::rt
