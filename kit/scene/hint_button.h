// A puzzle's hint button: a clip with the stages "s1" (no hint yet), "s2" (a button offers the
// hint) and "s3" (the hint shown, a button hides it), as often as the player likes. It leaves "s1"
// only while its clue flag is set, tested when it reaches "s1", so a clue seen while the view shows
// counts from the next entry.
#pragma once

#include "runtime/display/clip.h"

namespace wm::kit {

class GameMc;

struct HintButton {
    const char* view = nullptr;         // the close view that shows it, where a level has several
    const char* clueFlag = nullptr;     // the hint is offered only once this is set; null: at once
    const char* openButton = "btn1";    // child tapped on "s2"
    const char* closeButton = "btn";    // child tapped on "s3" (may be the same child)
    const char* openKey = nullptr;      // the taps' listener keys
    const char* closeKey = nullptr;
};

// Binds the three stages of the clip; a missing clip binds nothing.
void bindHintButton(GameMc& g, const rt::ClipPtr& hint, const HintButton& row);

}  // namespace wm::kit
