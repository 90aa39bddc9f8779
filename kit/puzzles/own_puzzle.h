// The frame around a puzzle of a level's own (pieces and rules no kit engine has): the clip waits
// on its first frame with its skip button, shows its last frame once solved, plays its solved
// animation from frame 2 a moment after the solve, and offers its reward at its last frame. The
// level arms its pieces and says when the puzzle is solved; this is the rest, said by one row.
#pragma once

#include <functional>

#include "kit/puzzles/puzzle_steps.h"
#include "runtime/display/clip.h"

namespace wm::kit {

struct OwnPuzzle {
    const char* clip = nullptr;        // its name, for the warning when the package lacks it
    const char* solvedFlag = nullptr;  // also the key the skip is recorded under
    PuzzleSkip skip{};
    PuzzleReward reward{};
    int openDelayMs = 200;             // from the solve to the solved animation
};

// Binds the clip's ends: current follows the clip the puzzle last reached an end in (the close
// view's or a room's copy), start runs on the first frame, the reward is offered on the last.
void bindOwnPuzzle(PuzzleHost& host, const rt::ClipPtr& clip, const OwnPuzzle& puzzle, rt::WeakClip& current,
                   std::function<void(const rt::ClipPtr&)> start);

// The first frame's common part: the clip stops; solved, it shows its last frame and this is
// false; else the skip button is armed with onSkipped and this is true: the level arms its pieces.
bool startOwnPuzzle(PuzzleHost& host, const rt::ClipPtr& clip, const OwnPuzzle& puzzle,
                    std::function<void()> onSkipped);

// The solve, once the level has disarmed its pieces: the solved flag is set and, openDelayMs later,
// the clip (if it is still there) plays on from frame 2.
void openOwnPuzzle(PuzzleHost& host, const rt::WeakClip& clip, const OwnPuzzle& puzzle);

}  // namespace wm::kit
