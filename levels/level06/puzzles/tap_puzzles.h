// Level 6's tap puzzles as logic: sequences of named buttons (zoom20, zoom41, zoom48, the rod of
// zoom57), the colour counter of zoom15, the letter keypad of zoom32, the dot path of zoom49 and
// the 13-cell sliding tiles of zoom30.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "levels/level06/tables/puzzle_tables.h"

namespace wm::levels::level06 {

enum class SequencePress {
    Goes,     // the entry may still become the answer
    Cleared,  // the press did not fit: the entry is empty again, the press lost with it
    Spelt,    // the entry is the answer (kept: a press more clears it)
};

// The pressed button's name is appended; only the entry's last character is held against the
// answer's character at the same place, and past the answer's end there is none, which never fits.
SequencePress pressSequence(std::string& entered, std::string_view button, std::string_view answer);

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

// zoom30: a tapped tile moves into its empty neighbour, found in the neighbour table's order.
class NeighbourSlide {
public:
    NeighbourSlide() { reset(); }
    void reset();
    int frame(int cell) const { return cell >= 1 && cell <= kTileCells ? frames_[cell] : 0; }
    int posvalue(int cell) const;  // the empty neighbour, 0 when none
    bool tap(int cell);            // true when a tile moved
    bool atGoal() const;

private:
    std::array<int, kTileCells + 1> frames_{};
};

}  // namespace wm::levels::level06
