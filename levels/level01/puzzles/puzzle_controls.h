// Small steps every puzzle clip of level 1 takes: arming and disarming its buttons, the reward
// child, the back arrow and the close-view test.
#pragma once

#include <functional>
#include <string>

#include "levels/level01/puzzles/puzzle_host.h"
#include "runtime/display/clip.h"

namespace wm::levels::level01 {

// The clip shows as a button and runs fn on click; arming under the same key again replaces it.
void armClick(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn);
// Takes that click off again and the hand cursor with it.
void disarmClick(const rt::ClipPtr& clip, const std::string& key);

// Stops a puzzle clip and binds its opening (frame 1) and its end (last frame, if it has more
// than one); each first points current, the puzzle's own hold on the clip, at the clip.
void bindPuzzleEnds(const rt::ClipPtr& clip, rt::WeakClip& current, std::function<void()> start,
                    std::function<void()> stop);

// The child "m" + k of clip, or null.
rt::ClipPtr numbered(const rt::ClipPtr& clip, const char* stem, int k);

// The level clip stands on label (a puzzle's close view, as opposed to its room view).
bool onLabel(const PuzzleHost& host, const std::string& label);

// The close views' back arrow "downbtn" takes the pointer, or ignores it.
void backArrowResponds(const PuzzleHost& host, bool responds);

// The reward child "oc" of a finished clip: hidden once its item was taken, else offered as the
// pick-up of register 1.
void offerReward(PuzzleHost& host, const rt::ClipPtr& clip, int picture, const std::string& takenFlag);

// The clip's "skip_btn": shown and armed with onClick when clue holds, else hidden.
void armSkipButton(const rt::ClipPtr& clip, bool clue, const std::string& key, std::function<void()> onClick);

}  // namespace wm::levels::level01
