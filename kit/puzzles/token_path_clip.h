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
    // A second token on a board of its own within the same cells, moved by the same buttons; the
    // puzzle is solved once both stand on their goals. nullptr: one token.
    const PathTable* second = nullptr;
    int openFrame = 2;     // the opening plays on from here
    bool onPress = false;  // the buttons act on the press, not the click
};

class TokenPathClip {
public:
    TokenPathClip(PuzzleHost& host, const TokenPathTable& table)
        : host_(host), table_(table), path_(table.path), second_(table.second ? *table.second : table.path) {}

    // Stops the clip and binds its first frame (start) and its last (stop).
    void bind(const rt::ClipPtr& clip);

    void start(const rt::ClipPtr& clip);
    void stop(const rt::ClipPtr& clip);
    void press(int direction);

    const TokenPath& path() const { return path_; }
    const TokenPath& second() const { return second_; }
    bool solved() const { return path_.solved() && (!table_.second || second_.solved()); }

private:
    rt::ClipPtr cell(int k) const { return numbered(clip_.lock(), table_.cellStem, k); }
    void move(TokenPath& path, int direction);
    void disarmButtons();

    PuzzleHost& host_;
    const TokenPathTable& table_;
    rt::WeakClip clip_;
    TokenPath path_;
    TokenPath second_;
};

}  // namespace wm::kit
