// Level 11's hint buttons: a clip with the stages "s1" (no hint yet), "s2" (a button offers it)
// and "s3" (the hint shown, a button hides it). It leaves "s1" only while its clue flag is set,
// tested when it reaches "s1", so a clue seen while the view is shown counts from the next entry.
#pragma once

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc11;
}

namespace wm::levels::level11 {

struct HintButton {
    const char* view;         // the close view that shows it
    const char* clueFlag;     // the hint is offered only once this is set
    const char* openButton;   // child tapped on "s2"
    const char* closeButton;  // child tapped on "s3" (may be the same child)
    const char* openKey;      // the taps' listener keys
    const char* closeKey;
};

// The hint button of a close view ("zoom34", "zoom63", "zoom67"); null when it has none.
const HintButton* hintButtonOf(const char* view);

// Binds the three stages of the clip; a missing clip is a package fault worth a warning.
void bindHint(GameMc11& g, const rt::ClipPtr& hint, const HintButton& row);

}  // namespace wm::levels::level11
