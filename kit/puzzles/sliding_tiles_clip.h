// The sliding tiles' clip binding: places <placeStem>1.., an optional confirm button and skip
// button, and a reward on the last frame. A pressed tile glows and trades positions with the empty
// place next to it under the input lock, then both jump home while their pictures trade instead.
// Solved (or skipped), the clip plays its opening from frame 2.
#pragma once

#include <span>
#include <vector>

#include "kit/puzzles/puzzle_steps.h"
#include "kit/puzzles/sliding_tiles.h"
#include "runtime/display/clip.h"

namespace wm::kit {

class PuzzleHost;

// A move between places a and b (either way) passes over the waypoint child <placeStem><via>.
struct SlidePath {
    int a, b, via;
};

struct SlidingTilesTable {
    const char* name;                       // the clip, for warnings
    const char* view;                       // the close view; its room-view copies take no confirm or skip
    SlideTable tiles;
    const char* placeStem;                  // "m", "i"
    double moveSeconds;                     // 0: the picture jumps at once, with no glow and no lock
    rt::GlowFilter glow;                    // on the moving tile
    const char* solvedFlag;                 // also the skip key
    const char* clueFlag = nullptr;         // no solve before this is seen; nullptr: none needed
    const char* confirmButton = nullptr;    // the solve is tested on its click; nullptr: after every move
    PuzzleSkip skip{};
    const char* solvedStage = nullptr;      // where a solved clip stands on a visit; nullptr: its last frame
    int openDelayMs = 0;                    // from the solve to the opening (under the input lock)
    const char* openSound = nullptr;        // nullptr: none
    PuzzleReward reward{};
    std::span<const SlidePath> paths = {};  // links not listed are straight
    bool emptyStays = false;                // only the tile travels; the empty place waits where it is
    const char* pressSound = nullptr;       // every click on a place sounds it
    bool glowOnClick = false;               // every clicked place glows; a tile that cannot move clears all
    bool lockClipOnly = false;              // a move refuses the pointer on the puzzle clip, not the level
    const char* openLabel = nullptr;        // the opening plays from here; nullptr: frame 2
    int takesOut = 0;                       // an item that leaves the bar as the puzzle is solved; 0: none
    bool testsEveryClick = false;           // with moveSeconds 0: a click that moves nothing tests the solve too
    bool lockWhileOpening = true;           // the input lock holds from the solve to the last frame
    PuzzleReward secondReward{};            // a second pick-up of the last frame
    const char* goesTo = nullptr;           // the solve leads to this room after openDelayMs, input free; the clip stays
    bool replaysSolved = false;             // every visit starts afresh, solved or not, and a solve counts again
};

class SlidingTilesClip {
public:
    SlidingTilesClip(PuzzleHost& host, const SlidingTilesTable& table)
        : host_(host), table_(table), puzzle_(table.tiles) {}

    // Stops the clip and binds its first frame (the puzzle) and its last (the reward). A clip
    // with stages of its own calls start and stop from its stage steps instead.
    void bind(const rt::ClipPtr& clip);

    // Back to the start pictures on every visit; false when solved already (the clip then
    // stands on its solved stage).
    bool start(const rt::ClipPtr& clip);
    void stop(const rt::ClipPtr& clip);  // the reward
    void press(int place);               // a tile's click
    void check();                        // the confirm button's click, or the end of a move
    void skip();                         // the shell's skip: opens unless solved already

    const SlidingTiles& puzzle() const { return puzzle_; }
    bool moving() const { return moving_ != 0; }
    void forget() { puzzle_.forget(); }  // a new game: the place the last move left goes too

private:
    rt::ClipPtr place(int k) const;
    void moveEnded();
    void lockForMove(bool on);
    void open();
    void showPlace(int k);
    bool done() const;  // solved, and a visit shows it so

    PuzzleHost& host_;
    const SlidingTilesTable& table_;
    rt::WeakClip clip_;
    SlidingTiles puzzle_;
    std::vector<rt::Point> homes_;
    int moving_ = 0;  // the place of the tile moving; 0 between moves
    int into_ = 0;    // the empty place it moves into
    int ended_ = 0;   // finished tweens of the move
    int serial_ = 0;  // completions of an earlier move or visit are ignored
};

}  // namespace wm::kit
