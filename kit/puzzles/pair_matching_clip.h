// The pair-matching clip binding: buttons <buttonStem>1.. in groups, each group's two lamps, and a
// reward on the last frame. A press holds its button down; a group found hides its buttons and
// lights its lamps, a miss lets every button up. With every lamp lit the clip opens a moment later,
// without an input lock.
#pragma once

#include <span>

#include "kit/puzzles/pair_matching.h"
#include "kit/puzzles/puzzle_steps.h"
#include "runtime/display/clip.h"

namespace wm::kit {

class PuzzleHost;

struct PairMatchingTable {
    const char* name;        // the clip, for warnings
    std::span<const PairGroup> groups;
    const char* buttonStem;  // "n"
    int buttons;
    const char* solvedFlag;
    int openDelayMs;
    PuzzleReward reward;
};

class PairMatchingClip {
public:
    PairMatchingClip(PuzzleHost& host, const PairMatchingTable& table)
        : host_(host), table_(table), matching_(table.groups) {}

    // Stops the clip and binds its first frame (start) and its last (stop).
    void bind(const rt::ClipPtr& clip);

    void start(const rt::ClipPtr& clip);
    void stop(const rt::ClipPtr& clip);
    void press(int button);

    const PairMatching& matching() const { return matching_; }

private:
    rt::ClipPtr child(const char* name) const;
    void checkLamps();

    PuzzleHost& host_;
    const PairMatchingTable& table_;
    rt::WeakClip clip_;
    PairMatching matching_;
};

}  // namespace wm::kit
