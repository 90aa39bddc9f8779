#include "levels/level12/puzzles/tape_recorder.h"

namespace wm::levels::level12 {

TapeRecorder::Press TapeRecorder::press(const std::string& key, bool orderSeen) {
    if (!orderSeen) return Press::Ignored;
    st_ += key;
    const std::string order = kOrder;
    // an entry longer than the answer cannot be read against it: it is wrong, not a read past it
    const std::size_t at = st_.empty() ? 0 : st_.size() - 1;
    if (key.empty() || at >= order.size() || st_[at] != order[at]) {
        st_.clear();
        return Press::Wrong;
    }
    if (st_ == order) {
        st_.clear();
        return Press::Complete;
    }
    return Press::Step;
}

}  // namespace wm::levels::level12
