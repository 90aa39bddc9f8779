// Small steps every puzzle clip of level 1 takes besides the kit's: its ends, its numbered
// children, the back arrow and the close-view test.
#pragma once

#include <functional>
#include <string>

#include "kit/scene/clip_steps.h"
#include "runtime/display/clip.h"

namespace wm::levels::level01 {

class PuzzleHost;

using kit::armClick;
using kit::disarm;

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

// The clip's "skip_btn": shown and armed with onClick when clue holds, else hidden.
void armSkipButton(const rt::ClipPtr& clip, bool clue, const std::string& key, std::function<void()> onClick);

}  // namespace wm::levels::level01
