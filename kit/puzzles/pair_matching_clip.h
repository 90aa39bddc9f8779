// The pair-matching clip binding: buttons <buttonStem>1.. in groups, each group's two lamps, and a
// reward on the last frame. A press holds its button down; a group found hides its buttons and
// lights its lamps, a miss lets every button up. With every lamp lit the clip opens a moment later,
// without an input lock.
// The face-up form (a row with face-up pairs instead of groups): the buttons are tiles turned face
// up two at a time; a pair stays up and goes quiet, a miss turns its two back a moment later, and
// progress figures change as pairs are found. Every pair found (or the skip), the clip opens.
#pragma once

#include <array>
#include <span>

#include "kit/puzzles/face_pairs.h"
#include "kit/puzzles/pair_matching.h"
#include "kit/puzzles/puzzle_steps.h"
#include "runtime/display/clip.h"

namespace wm::kit {

class PuzzleHost;

// From `found` pairs on, the progress figures show `frame`.
struct PairProgress {
    int found;
    int frame;
};

struct PairMatchingTable {
    const char* name;        // the clip, for warnings
    std::span<const PairGroup> groups;
    const char* buttonStem;  // "n"
    int buttons;
    const char* solvedFlag;  // also the skip key
    int openDelayMs;
    PuzzleReward reward;
    std::span<const TilePair> faceUpPairs{};  // by tile number: the face-up form; empty: groups
    int missShowsMs = 0;                      // a miss shows its two tiles this long
    std::array<const char*, 2> figures{};     // on frame 1 at the start, then by progress
    std::span<const PairProgress> progress{};
    const char* pressSound = nullptr;         // every press; nullptr: none
    PuzzleSkip skip{};
    const char* openLabel = nullptr;          // the opening plays from this label rather than frame 2
    bool lockWhileOpening = false;            // the opening takes the input lock until the last frame
};

class PairMatchingClip {
public:
    PairMatchingClip(PuzzleHost& host, const PairMatchingTable& table)
        : host_(host), table_(table), matching_(table.groups), faces_(table.faceUpPairs) {}

    // Stops the clip and binds its first frame (start) and its last (stop).
    void bind(const rt::ClipPtr& clip);

    void start(const rt::ClipPtr& clip);
    void stop(const rt::ClipPtr& clip);
    void press(int button);
    void skip();  // the shell's skip: opens unless solved already

    const PairMatching& matching() const { return matching_; }
    const FacePairs& faces() const { return faces_; }

private:
    bool faceUp() const { return !table_.faceUpPairs.empty(); }
    rt::ClipPtr child(const char* name) const;
    void turn(int k, const rt::ClipPtr& tile);
    void showProgress(int frame);
    void checkLamps();
    void open();

    PuzzleHost& host_;
    const PairMatchingTable& table_;
    rt::WeakClip clip_;
    PairMatching matching_;
    FacePairs faces_;
    int visit_ = 0;  // a miss of an earlier visit turns nothing back
};

}  // namespace wm::kit
