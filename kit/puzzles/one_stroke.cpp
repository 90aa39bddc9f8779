#include "kit/puzzles/one_stroke.h"

namespace wm::kit {

StrokeClick OneStroke::click(const std::string& point) {
    record_ += point;
    StrokeClick c;
    if (end_.empty()) {
        end_ = point;  // the chain's first point draws nothing
        return c;
    }
    if (point == end_) return c;  // the chain end itself: recorded, nothing drawn or tested
    c.draws = true;
    c.from = end_;
    end_ = point;
    for (const char* a : accepted_)
        if (a && record_ == a) c.solved = true;
    return c;
}

void OneStroke::reset() {
    record_.clear();
    end_.clear();
}

void OneStroke::forgetEnds() { end_.clear(); }

}  // namespace wm::kit
