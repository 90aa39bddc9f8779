// Close views that record a clue on entry, and text boxes that show until they are closed.
#pragma once

#include <array>
#include <span>
#include <string>

#include "runtime/display/clip.h"

namespace wm::kit {

class GameMc;

// A view (or item close-up) that records, on every entry, that its clue was seen.
struct ClueView {
    const char* view;
    const char* back = nullptr;          // where the back arrow leads; nullptr: left as it is
    const char* clue;                    // set on entry ...
    std::array<const char*, 4> needs{};  // ... once every one of these is set too
};

// A view's handler: its back target and its clue. False when no row is the view's.
bool enterClueView(GameMc& g, std::span<const ClueView> rows, const std::string& view);

// A text box with a close button.
struct TextBox {
    const char* scene;                   // the label whose handler binds it
    const char* clip;                    // a child of the level clip
    const char* closedFlag = nullptr;    // closed once for good; nullptr: shown on every visit
    const char* closeButton = "clsbn";   // a child of the box
    bool closeUnlocks = false;           // closing also stops the box and lifts the input lock
    int closedFrame = 0;                 // 0: closing hides the box. Else the box waits on frame 1,
                                         // closing shows this frame, and its last frame lifts the
                                         // input lock
    int shownFrame = 0;                  // with a closedFrame: the message stands on this frame,
                                         // which the box goes to from frame 1; 0: on frame 1
};

// Binds the scene's boxes as it is entered: each box's first frame shows it closed (once its
// flag is set) or arms its close button. False when no row is the scene's.
bool enterTextBox(GameMc& g, std::span<const TextBox> rows, const std::string& scene);
// Shows a box now (it may have been hidden) and arms its close button.
void showTextBox(GameMc& g, const rt::ClipPtr& box, const TextBox& row);

}  // namespace wm::kit
