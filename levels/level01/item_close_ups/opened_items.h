// The item close-ups whose clip opens once and then shows a clue or offers what it held: the card,
// the box, the gloves, the walkie talkie, the book, the weight, the vase, the boat and the box
// with the four-clue lock. One row each, read by one engine.
#pragma once

#include <span>
#include <string>

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

enum class Opening {
    ClickOpen,     // a click on its hit area f plays "a1"
    Drop,          // an item dropped on it plays "a1" (a drop rule)
    FourClueLock,  // the four-clue lock of dialLocks() row lock
    PlaysItself,   // not stopped: it plays from frame 1 on every opening
};

struct OpenedItem {
    const char* closeUp;
    const char* clip;
    const char* startfun;  // the game's names of its frame-1 and last-frame callbacks
    const char* stopfun;
    Opening opening;
    const char* doneFlag;        // set: shown opened at once (the click flag, the hit flag, the solved flag)
    const char* lock = nullptr;  // answer name of the four-clue lock
    const char* lastFlag = nullptr;   // clue or state flag set at the last frame
    int reward = 0;                   // the picture its child oc gives ...
    const char* takenFlag = nullptr;  // ... with this taken flag
};

std::span<const OpenedItem> openedItems();
const OpenedItem* openedItem(const std::string& closeUp);

// The close-up's handler: its clip stopped (unless it plays by itself) and its two steps bound.
void enterOpenedItem(GameMc1& game, const OpenedItem& row);

}  // namespace wm::levels::level01
