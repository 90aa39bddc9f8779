/*
 * Small helpers the puzzle clips share for binding their end frames, finding numbered children and
 * switching controls. A missing clip or child makes them do nothing or return null or false.
 */
#include "levels/level01/puzzles/puzzle_controls.h"

#include "levels/level01/puzzles/puzzle_host.h"

namespace wm::levels::level01 {

// Each step first points current at its own clip, because one binding serves both a close view and
// a room view. current is captured by reference, so its owner must outlive these scripts.
void bindPuzzleEnds(const rt::ClipPtr& clip, rt::WeakClip& current, std::function<void()> start,
                    std::function<void()> stop) {
    if (!clip) return;
    current = clip;
    clip->stop();
    rt::WeakClip weak = clip;
    clip->addFrameScript(1, [&current, weak, start = std::move(start)] {
        current = weak;
        start();
    });
    // On a one-frame clip the last frame is also the first, so only start is bound.
    if (clip->totalFrames() > 1)
        clip->addFrameScript(clip->totalFrames(), [&current, weak, stop = std::move(stop)] {
            current = weak;
            stop();
        });
}

// Stem "S" with k = 3 finds the child "S3".
rt::ClipPtr numbered(const rt::ClipPtr& clip, const char* stem, int k) {
    return clip ? clip->child(stem + std::to_string(k)) : nullptr;
}

bool onLabel(const PuzzleHost& host, const std::string& label) {
    const rt::ClipPtr level = host.levelClip();
    return level && level->currentLabel() == label;
}

void backArrowResponds(const PuzzleHost& host, bool responds) {
    const rt::ClipPtr level = host.levelClip();
    if (rt::ClipPtr arrow = level ? level->child("downbtn") : nullptr) arrow->setMouseEnabled(responds);
}

void armSkipButton(const rt::ClipPtr& clip, bool clue, const std::string& key, std::function<void()> onClick) {
    const rt::ClipPtr skip = clip ? clip->child("skip_btn") : nullptr;
    if (!skip) return;
    // The old click goes first in either case, so a button hidden for lack of a clue keeps no
    // handler.
    disarm(skip, key);
    skip->setVisible(clue);
    if (clue) armClick(skip, key, std::move(onClick));
}

}  // namespace wm::levels::level01
