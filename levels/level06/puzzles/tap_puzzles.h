// Level 6's tap puzzles as logic: the colour counter of zoom15, the letter keypad of zoom32 and the
// dot path of zoom49. The sequences of zoom20, zoom41, zoom48 and the rod of zoom57 are the kit's
// sequence entry, the tiles of zoom30 its sliding tiles (kit/puzzles).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "levels/level06/tables/puzzle_tables.h"

namespace wm::levels::level06 {

// zoom15: each tap counts one press of its colour.
class ColourCounter {
public:
    void reset() { counts_.fill(0); }
    void press(char colour);
    int count(char colour) const;
    bool right() const;  // exactly the counts of puzz15counts

private:
    std::array<int, puzz15counts.size()> counts_{};
};

// zoom32: letters typed without a limit; only the exact answer opens.
class LetterKeypad {
public:
    void press(int key);  // n1 .. n26; any other key types nothing
    void reset() { typed_.clear(); }
    const std::string& typed() const { return typed_; }
    bool right() const { return typed_ == puzz32answer; }

private:
    std::string typed_;
};

// zoom49: the dots must be tapped in the order of puzz49arr; any other tap starts over.
class DotPath {
public:
    static constexpr int kDone = kLines + 1;  // puzz49count once all 13 are tapped

    void reset() { puzz49count = 1; }
    // true: the tap was the next dot. The order is read only within its 13 entries, so a tap
    // after the last one starts over like any wrong tap.
    bool tap(int dot);
    bool complete() const { return puzz49count == kDone; }
    int count() const { return puzz49count; }

private:
    int puzz49count = 1;
};

}  // namespace wm::levels::level06
