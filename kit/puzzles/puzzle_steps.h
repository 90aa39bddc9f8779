// Steps the kit's puzzle bindings share: numbered children, the reward of a finished clip, the skip
// button, and the close-view test.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/display/clip.h"

namespace wm::kit {

class PuzzleHost;

// The reward child of a puzzle clip's last frame. No child name: the puzzle gives nothing.
struct PuzzleReward {
    const char* child = nullptr;  // "oc", "mc"
    int picture = 0;
    const char* takenFlag = nullptr;
    int reg = 1;  // the pick-up register
};

// The skip button of a puzzle clip. No child name: the puzzle has none.
struct PuzzleSkip {
    const char* child = nullptr;  // "skip_btn"
    const char* clueFlag = nullptr;  // shown only once this is set; nullptr: always shown
    const char* key = nullptr;       // the click's listener key
};

// The child stem + k of clip, or null.
rt::ClipPtr numbered(const rt::ClipPtr& clip, const char* stem, int k);

// Takes the click armed under key away, and the hand cursor with it.
void disarmClick(const rt::ClipPtr& clip, const std::string& key);

// The level clip stands on the puzzle's close view (as opposed to a room view showing a copy of
// the clip). No view named: every copy counts as the close view.
bool inCloseView(const PuzzleHost& host, const char* view);

// Hides the reward child once its item was taken, else offers it; a missing child is a package
// fault worth a warning.
void offerPuzzleReward(PuzzleHost& host, const rt::ClipPtr& clip, const PuzzleReward& reward);

// The places <stem>1 to <stem><places> of clip: each found runs each(place, k) and gives its
// present position as its home ([0] unused); a missing one is a package fault worth a warning.
std::vector<rt::Point> placeHomes(PuzzleHost& host, const rt::ClipPtr& clip, const char* name, const char* stem,
                                  int places, const std::function<void(const rt::ClipPtr&, int)>& each);

// A tween completion of the move numbered serial: step runs while that move is still the current
// one; cut off by a change of scene, dropped runs instead (again only while it is current).
std::function<void()> forMove(PuzzleHost& host, const int& current, int serial, std::function<void()> step,
                              std::function<void()> dropped);

// A puzzle clip's last frame: it stops, the input lock goes, and its reward is offered.
void endPuzzle(PuzzleHost& host, const rt::ClipPtr& clip, const PuzzleReward& reward);

// Shows the skip button and arms it with onClick (only once its clue is seen); skipKey is the key
// the shell records. A puzzle with no skip button: nothing.
void armPuzzleSkip(PuzzleHost& host, const rt::ClipPtr& clip, const PuzzleSkip& skip, const std::string& skipKey,
                   std::function<void()> onSkipped);

}  // namespace wm::kit
