// The shuffle memory's clip binding: cards <cardStem>1.., each showing its face as its frame under a
// cover child (frame 1 hidden, 2 shown), and an optional skip button. Every attempt, counted or not,
// shows all faces and shuffles the cards under the input lock, pass by pass (each card slides to
// its pass's place, then all jump home with the faces moved on); found pairs then stay shown. All
// pairs found (or the skip), the clip opens a moment later.
#pragma once

#include <vector>

#include "kit/puzzles/puzzle_steps.h"
#include "kit/puzzles/shuffle_memory.h"
#include "runtime/display/clip.h"

namespace wm::kit {

class PuzzleHost;

struct ShuffleMemoryTable {
    const char* name;          // the clip, for warnings
    MemoryTable memory;
    const char* cardStem;      // "N"
    const char* cover;         // "mc"
    const char* pairGate;      // pairs count only once this is set; nullptr: always
    double passSeconds;
    const char* clickSound;    // nullptr: none
    const char* solvedFlag;    // also the skip key
    PuzzleSkip skip;
    int openDelayMs;
    const char* openLabel;     // the clip plays from here
    const char* openSound;     // nullptr: none
};

class ShuffleMemoryClip {
public:
    ShuffleMemoryClip(PuzzleHost& host, const ShuffleMemoryTable& table) : host_(host), table_(table), memory_(table.memory) {}

    // The cards dealt and armed (each showing of the cards); the pairs found stay found.
    void start(const rt::ClipPtr& clip);
    void choose(int card);
    void skip();
    void newGame() { memory_.newGame(); }

    const ShuffleMemory& memory() const { return memory_; }
    bool shuffling() const { return pass_ > 0; }

private:
    rt::ClipPtr card(int k) const { return numbered(clip_.lock(), table_.cardStem, k); }
    void cover(int k, int frame) const;
    void runPass();
    void passEnded();
    void shuffled();
    void open();

    PuzzleHost& host_;
    const ShuffleMemoryTable& table_;
    rt::WeakClip clip_;
    ShuffleMemory memory_;
    std::vector<rt::Point> homes_;
    int first_ = 0;   // the card turned first in this attempt; 0: none
    int pass_ = 0;    // the shuffle pass under way; 0: none
    int ended_ = 0;   // tweens of the pass that have ended
    int visit_ = 0;
};

}  // namespace wm::kit
