// Pair matching as logic: buttons in groups (pairs, or larger), each group found once its buttons
// are pressed one after the other in any order. Presses that can no longer be a group (as many as
// the largest group holds) start the count again.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace wm::kit {

struct PairGroup {
    std::array<const char*, 4> buttons;  // nullptr ends the group
    std::array<const char*, 2> lamps;    // lit once the group is found
};

struct PairPress {
    enum Kind {
        Waits,    // the presses may still become a group
        Matched,  // the presses are group `group`: count and text start again
        Missed,   // as many presses as the largest group, and no group: count and text start again
    } kind = Waits;
    int group = -1;  // index into the groups
};

class PairMatching {
public:
    // The joined presses must split back into names one way only, as they do when every name
    // starts with a letter found nowhere else in it (n1, n10, n11).
    explicit PairMatching(std::span<const PairGroup> groups) : groups_(groups) {}

    PairPress press(std::string_view button);
    void reset();

    int count() const { return count_; }  // presses since the last group or miss
    const std::string& text() const { return text_; }  // their names, joined

    static int size(const PairGroup& g);

private:
    bool spells(const PairGroup& g) const;

    std::span<const PairGroup> groups_;
    int count_ = 0;
    std::string text_;
};

}  // namespace wm::kit
