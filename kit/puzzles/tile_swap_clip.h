// The tile swap's clip binding: places <placeStem>1.., an optional skip button, and a reward on
// the last frame. A place is chosen (it glows), then a second: when the two may swap they slide to
// each other's places, settle to scale 1, jump home and trade pictures, all under the input lock;
// any other second choice (the first place again, or one off its list) lets the first go. After
// each swap, and each cancel unless the row frees it at once, the swap stays busy a moment and
// ignores presses; then the solve is tested.
// Solved (or skipped), the clip opens a moment later.
#pragma once

#include <vector>

#include "kit/puzzles/puzzle_steps.h"
#include "kit/puzzles/tile_swap.h"
#include "runtime/display/clip.h"

namespace wm::kit {

class PuzzleHost;

struct TileSwapTable {
    const char* name;                   // the clip, for warnings
    SwapTable tiles;
    const char* placeStem;              // "i"
    double moveSeconds;                 // the slide, and the settle after it
    rt::GlowFilter glow;                // on the chosen places
    int busyMs;                         // after a swap or a cancel
    const char* solvedFlag;             // also the skip key
    PuzzleSkip skip{};
    int openDelayMs = 0;                // from the solve to the opening, with input free
    bool lockWhileOpening;              // the opening takes the input lock until the last frame
    int openFrame;                      // where the opening starts
    PuzzleReward reward{};
    const char* clueFlag = nullptr;     // a right board counts only once this is seen; nullptr: none needed
    int usedItem = 0;                   // leaves the bar with the solve; 0: none
    const char* chooseSound = nullptr;  // every click on a place; nullptr: none
    bool samePictureCancels = false;    // two places of one picture never swap
    double settleScale = 1;             // the settle shrinks to this; home, the places are whole again
    const char* openLabel = nullptr;    // the opening plays from this label rather than openFrame
    const char* openSound = nullptr;
    // A cancel keeps the swap busy for busyMs under the input lock; true: the choice goes at once
    // and the pointer is given back.
    bool cancelFreesAtOnce = false;
    bool lockClipOnly = false;          // a swap refuses the pointer on the puzzle clip (its skip too), not the level
    const char* goesTo = nullptr;       // the solve leads to this room after openDelayMs; the clip stays as it is
    bool replaysSolved = false;         // every visit starts afresh, solved or not, and a solve counts again
};

class TileSwapClip {
public:
    TileSwapClip(PuzzleHost& host, const TileSwapTable& table) : host_(host), table_(table), puzzle_(table.tiles) {}

    // Stops the clip and binds its first frame (start) and its last (stop). A clip that shows the
    // swap on a later frame calls start from that frame's step instead.
    void bind(const rt::ClipPtr& clip);

    // A fresh visit: back to the start pictures, nothing chosen, whatever an earlier visit left
    // behind. False when solved already (the clip then stands on its last frame).
    bool start(const rt::ClipPtr& clip);
    void stop(const rt::ClipPtr& clip);  // the reward
    void choose(int place);              // a place's click
    void skip();                         // the shell's skip: opens unless solved already

    const TileSwap& puzzle() const { return puzzle_; }

private:
    rt::ClipPtr place(int k) const { return numbered(clip_.lock(), table_.placeStem, k); }
    void glowsOff();
    void clearChoice();
    std::function<void()> inVisit(std::function<void()> step);
    void slid();
    void settled();
    void busyFor(bool afterSwap);
    void check();
    void open();
    void lockForSwap(bool on);
    bool done() const;  // solved, and a visit shows it so

    PuzzleHost& host_;
    const TileSwapTable& table_;
    rt::WeakClip clip_;
    TileSwap puzzle_;
    std::vector<rt::Point> homes_;
    int first_ = 0, second_ = 0;  // the places chosen; 0: none
    bool busy_ = false;           // a swap or a cancel is finishing
    int ended_ = 0;               // finished tweens of the slide, then of the settle
    int visit_ = 0;               // completions and late steps of an earlier visit change nothing
};

}  // namespace wm::kit
