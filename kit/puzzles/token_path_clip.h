// The token path's clip binding: cells <cellStem>1.. showing the token or nothing, direction
// buttons <directionStem>1.., and a reward on the last frame. Every visit to the unsolved path puts
// the token back on its start cell; on the goal cell the buttons go quiet and the clip opens a
// moment later, without an input lock.
#pragma once

#include "kit/puzzles/puzzle_steps.h"
#include "kit/puzzles/token_path.h"
#include "runtime/display/clip.h"

namespace wm::kit {

class PuzzleHost;

struct TokenPathTable {
    const char* name;           // the clip, for warnings
    PathTable path;
    const char* cellStem;       // "i"
    const char* directionStem;  // "s": direction d on <directionStem>d
    int directions;
    const char* solvedFlag;
    int openDelayMs;
    PuzzleReward reward;
};

class TokenPathClip {
public:
    TokenPathClip(PuzzleHost& host, const TokenPathTable& table) : host_(host), table_(table), path_(table.path) {}

    // Stops the clip and binds its first frame (start) and its last (stop).
    void bind(const rt::ClipPtr& clip);

    void start(const rt::ClipPtr& clip);
    void stop(const rt::ClipPtr& clip);
    void press(int direction);

    const TokenPath& path() const { return path_; }

private:
    rt::ClipPtr cell(int k) const { return numbered(clip_.lock(), table_.cellStem, k); }

    PuzzleHost& host_;
    const TokenPathTable& table_;
    rt::WeakClip clip_;
    TokenPath path_;
};

}  // namespace wm::kit
