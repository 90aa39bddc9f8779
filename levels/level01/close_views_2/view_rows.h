// The close views "zoom34" to "zoom67" as data: where each back arrow leads, and the clips whose
// callbacks differ only in their flags, items and labels. One engine reads each table.
#pragma once

#include <array>
#include <span>

namespace wm::levels::level01 {

// A close view and the room view its back arrow downbtn leads to.
struct BackTarget {
    const char* view;
    const char* back;
};

// What a frame-number clip's first frame arms while its step is not done yet.
enum class Arming {
    Drop,       // nothing: it waits for an item dropped on it
    ClickOpen,  // a click on its hit area f plays playLabel
    DialLock,   // the dial lock of dialLocks() row lock
};

// A clip in the frame-number form: frame 1 stops it and, with doneFlag set, sends it to its last
// frame (so that callback restores it); a middle frame may take a multi-use item back; the last
// frame lifts the input lock and hands out a reward, sets a flag or leaves the view.
struct FrameClip {
    const char* view;
    const char* clip;
    const char* startfun;  // the game's names of its frame-1 and last-frame callbacks
    const char* stopfun;
    const char* doneFlag;
    Arming arming = Arming::Drop;
    const char* lock = nullptr;       // answer name ("ansarr8") of a dial lock
    const char* playLabel = nullptr;  // played when the click-to-open clip or the lock opens
    const char* sound = nullptr;      // played with it
    int middleFrame = 0;              // where the multi-use item comes back or leaves
    const char* middlefun = nullptr;
    int multiUseItem = 0;
    int reward = 0;                   // the picture its child oc gives ...
    const char* takenFlag = nullptr;  // ... and that pick-up's taken flag
    const char* lastFlag = nullptr;   // set at the last frame
    const char* lastGoTo = nullptr;   // where the level clip goes at the last frame, in this view only
};

// A view that only offers an item: its clip is stopped and its child oc armed at once.
struct PickupView {
    const char* view;
    const char* clip;
    int picture;
    const char* takenFlag;
};

// A multi-use item and the hit flags of its uses: it leaves the bar once all are set.
struct MultiUseItem {
    int picture;
    std::array<const char*, 2> uses;
};

// A text box shown on every visit; its close button clsbn hides it.
struct CloseViewTextBox {
    const char* view;
    const char* clip;
    const char* starffun;  // the game's names of its frame-1 callback and close handler
    const char* fun;
    bool stopsAndUnlocks;  // the close also stops it and lifts the input lock
};

// The two door keys of "main12" opened by the hammer, in the stage form "a", "b", "c".
struct HammerKey {
    const char* view;
    const char* clip;
    const char* hitFlag;
    const char* start;  // the game's names of its stage callbacks
    const char* middle;
    const char* last;
};

std::span<const BackTarget> backTargets();
const BackTarget* backTarget(const char* view);  // null when not one of these views
std::span<const FrameClip> frameClips();
std::span<const PickupView> pickupViews();
std::span<const MultiUseItem> multiUseItems();
const MultiUseItem* multiUseItem(int picture);
std::span<const CloseViewTextBox> textBoxes();
std::span<const HammerKey> hammerKeys();

// The lone clue view: entering "zoom41" records the clue of the lock of "zoom55".
inline constexpr const char* kClueView = "zoom41";
inline constexpr const char* kClueViewFlag = "Clue9_Saw";

}  // namespace wm::levels::level01
