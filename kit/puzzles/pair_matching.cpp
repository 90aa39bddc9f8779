/*
 * Collects button names in text_ and, after each press, tests the groups whose size equals count_;
 * a match or a miss empties both.
 */
#include "kit/puzzles/pair_matching.h"

#include <algorithm>

namespace wm::kit {

int PairMatching::size(const PairGroup& g) {
    int n = 0;
    while (n < static_cast<int>(g.buttons.size()) && g.buttons[n]) ++n;
    return n;
}

// The text is the group's names joined in some order.
bool PairMatching::spells(const PairGroup& g) const {
    std::array<std::string_view, 4> names;
    const int n = size(g);
    for (int i = 0; i < n; ++i) names[i] = g.buttons[i];
    // next_permutation ends at the last sorted order, so all orders are tried only from a sorted
    // start.
    std::sort(names.begin(), names.begin() + n);
    do {
        std::string joined;
        for (int i = 0; i < n; ++i) joined += names[i];
        if (joined == text_) return true;
    } while (std::next_permutation(names.begin(), names.begin() + n));
    return false;
}

void PairMatching::reset() {
    count_ = 0;
    text_.clear();
}

PairPress PairMatching::press(std::string_view button) {
    text_ += button;
    ++count_;
    int most = 0;
    for (int i = 0; i < static_cast<int>(groups_.size()); ++i) {
        most = std::max(most, size(groups_[i]));
        if (size(groups_[i]) != count_ || !spells(groups_[i])) continue;
        reset();
        return {PairPress::Matched, i};
    }
    // With groups of two and three, two presses that are no pair still wait; a third that
    // completes no group is a miss.
    if (count_ < most) return {};
    reset();
    return {PairPress::Missed};
}

}  // namespace wm::kit
