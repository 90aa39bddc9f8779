/*
 * Carries a level's own puzzle through its life: bindOwnPuzzle() hooks the clip's ends,
 * startOwnPuzzle() is for the level's start handler, and openOwnPuzzle() marks the solve and plays
 * on towards the last frame and its reward.
 */
#include "kit/puzzles/own_puzzle.h"

#include "kit/puzzles/puzzle_host.h"
#include "kit/scene/clip_steps.h"

namespace wm::kit {

void bindOwnPuzzle(PuzzleHost& host, const rt::ClipPtr& clip, const OwnPuzzle& puzzle, rt::WeakClip& current,
                   std::function<void(const rt::ClipPtr&)> start) {
    if (!clip) return host.warn(std::string("no clip ") + (puzzle.clip ? puzzle.clip : "") + " to bind");
    // The handlers keep these addresses, so the puzzle row and current must outlive the bound
    // clip; a temporary row would dangle.
    const OwnPuzzle* p = &puzzle;
    rt::WeakClip* at = &current;
    bindFirstAndLast(
        clip,
        [at, start = std::move(start)](const rt::ClipPtr& c) {
            *at = c;
            start(c);
        },
        [&host, p, at](const rt::ClipPtr& c) {
            *at = c;
            endPuzzle(host, c, p->reward);
        });
}

bool startOwnPuzzle(PuzzleHost& host, const rt::ClipPtr& clip, const OwnPuzzle& puzzle,
                    std::function<void()> onSkipped) {
    clip->stop();
    if (host.flag(puzzle.solvedFlag)) {
        showLastFrame(clip);
        return false;
    }
    armPuzzleSkip(host, clip, puzzle.skip, puzzle.solvedFlag, std::move(onSkipped));
    return true;
}

void openOwnPuzzle(PuzzleHost& host, const rt::WeakClip& clip, const OwnPuzzle& puzzle) {
    host.setFlag(puzzle.solvedFlag);
    // The weak copy does not keep the clip alive through the delay.
    host.later(puzzle.openDelayMs, [clip] {
        if (rt::ClipPtr c = clip.lock()) c->gotoAndPlay(2);
    });
}

}  // namespace wm::kit
