// The click dispatcher of each level as data: which clip names move where, which are gated on
// flags, and the extra steps a level adds. One engine (dispatcher.h) reads these rows.
#pragma once

#include <array>
#include <span>

namespace wm::kit {

// A name that moves to a label. to == nullptr: the name is known and does nothing.
struct NavName {
    const char* name;
    const char* to;
};

enum class GateKind { WhenAll, UnlessAll };

// A name that acts only while its gate is open; a closed gate does nothing, not even the sound.
struct NavGate {
    const char* name;
    GateKind kind;
    std::array<const char*, 4> flags;  // unused entries nullptr
};

// The first passage through a name sets a flag (saved) and takes an item out of the bar.
struct FirstPass {
    const char* name;
    const char* flag;
    int item;
};

// What the back arrow also does, through the level's own hook.
enum class BackHook { None, ResetFun1, ResetFun2, ClearTapSequence };

struct DispatchForm {
    int level;
    const char* navSound;
    std::span<const NavName> names;  // besides "main", "main1" to "main10" and "bmain1"
    std::span<const NavGate> gates;
    std::span<const FirstPass> firstPasses;
    char zoomNotFirst;                          // a "zoom" name starting with this never navigates
    std::span<const char* const> zoomExcluded;  // names the "zoom" rule never takes
    BackHook backHook;
    const char* backItemFlag;  // when set and true, the back arrow takes backItem out of the bar
    int backItem;
    bool fadeAfterMove;      // _fade plays from frame 2 after the back arrow, close button and names
    bool fadeAfterZoomMove;  // ... and after a move by the "zoom" rule
    bool waterfallAfterZoomMove;  // a move by the "zoom" rule calls WaterfallSoundinit
};

const DispatchForm& dispatchForm(int level);  // 1 to 12
std::span<const DispatchForm> allDispatchForms();

}  // namespace wm::kit
