// The ring puzzle's clip binding: places <placeStem>1.. on rings turned by the buttons
// <buttonStem>1.., an optional confirm button and skip button, and a reward on the last frame. A
// turn slides every place of the ring to the next one's place under the input lock; then the
// places jump home and the pictures move on one place instead. Solved (or skipped), the clip plays
// its opening from frame 2.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "kit/puzzles/puzzle_steps.h"
#include "kit/puzzles/ring_turn.h"
#include "runtime/display/clip.h"

namespace wm::kit {

class PuzzleHost;

// A pipe between two places: a click on either end that shows a picture trades the two ends'
// pictures at once, and the pipe clip plays from frame 2 under the input lock; back on its frame 1
// it gives input back.
struct RingPipe {
    const char* clip;  // a child of the puzzle clip
    int a, b;          // the places at its ends
};

struct RingPuzzleTable {
    const char* name;                     // the clip, for warnings
    const char* view;                     // the close view; its room-view copies take no confirm or skip
    RingTable rings;
    const char* placeStem;                // "m", "i"
    const char* buttonStem;               // "n": ring k turns on <buttonStem>k
    double turnSeconds;                   // 0: the pictures move on at once, with no lock
    const char* solvedFlag;               // also the skip key
    const char* clueFlag = nullptr;       // no solve before this is seen; nullptr: none needed
    const char* confirmButton = nullptr;  // the solve is tested on its click; nullptr: after every turn
    PuzzleSkip skip{};
    int usedItem = 0;                     // leaves the bar with the solve; 0: none
    const char* openSound = nullptr;      // nullptr: none
    bool lockWhileOpening;                // the input lock holds until the last frame
    PuzzleReward reward{};
    const char* turnSound = nullptr;      // every turn sounds it; nullptr: none
    int openDelayMs = 0;                  // from the solve (or skip) to the opening and its sound
    bool turnLocksInput = true;           // false: a turn only keeps the other ring buttons out
    std::span<const RingPipe> pipes = {}; // with pipes, every place takes clicks
    int empty = 0;                        // the picture of an empty place, which sends nothing; 0: none
    const char* placeSound = nullptr;     // every click on a place sounds it
    bool marksTurned = false;             // the ring button pressed last shows frame 2, the others frame 1
    const char* goesTo = nullptr;         // the solve leads to this room after openDelayMs, input free; the clip stays
};

class RingPuzzleClip {
public:
    RingPuzzleClip(PuzzleHost& host, const RingPuzzleTable& table) : host_(host), table_(table), puzzle_(table.rings) {}

    // Stops the clip and binds its first frame (the puzzle) and its last (the reward).
    void bind(const rt::ClipPtr& clip);

    void start(const rt::ClipPtr& clip);  // frame 1: back to the start pictures on every visit
    void stop(const rt::ClipPtr& clip);   // the last frame
    void turn(int ring);                  // a ring button's click
    void check();                         // the confirm button's click, or the end of a turn
    void skip();                          // the shell's skip: opens unless solved already
    void send(int place);                 // a place's click: down its pipe, if it has one

    const RingTurn& puzzle() const { return puzzle_; }
    bool turning() const { return turning_ != 0; }

private:
    rt::ClipPtr place(int k) const;
    void tweenEnded();
    void open();
    void showRing(int ring);
    void markButtons(int ring);  // 0: none marked

    PuzzleHost& host_;
    const RingPuzzleTable& table_;
    rt::WeakClip clip_;
    RingTurn puzzle_;
    std::vector<rt::Point> homes_;
    int turning_ = 0;  // the ring being turned; 0 between turns
    int ended_ = 0;    // finished tweens of the turn
    int serial_ = 0;   // completions of an earlier turn or visit are ignored
};

}  // namespace wm::kit
