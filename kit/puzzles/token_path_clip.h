// The token path's clip binding: cells <cellStem>1.. showing the token or nothing, direction
// buttons <directionStem>1.. (or, on a pulled path, the cells themselves: a click on a cell draws
// the token onto it from a neighbour), an optional skip button, and a reward on the last frame.
// Every visit to the unsolved path puts the token back on its start cell; on the goal cell (or by
// the skip) the buttons go quiet and the clip opens a moment later, without an input lock.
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
    bool pulled = false;   // the cells take the clicks (TokenPath::pull); no direction buttons
    const char* pressSound = nullptr;  // every press or cell click; nullptr: none
    PuzzleSkip skip{};
    const char* openLabel = nullptr;   // the opening plays from this label rather than openFrame
    const char* openSound = nullptr;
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
    void pull(int cell);  // a cell's click, on a pulled path
    void skip();          // the shell's skip: opens unless solved already

    const TokenPath& path() const { return path_; }
    const TokenPath& second() const { return second_; }
    bool solved() const { return path_.solved() && (!table_.second || second_.solved()); }

private:
    rt::ClipPtr cell(int k) const { return numbered(clip_.lock(), table_.cellStem, k); }
    void move(TokenPath& path, int direction);
    void disarmButtons();
    void open();

    PuzzleHost& host_;
    const TokenPathTable& table_;
    rt::WeakClip clip_;
    TokenPath path_;
    TokenPath second_;
};

}  // namespace wm::kit
