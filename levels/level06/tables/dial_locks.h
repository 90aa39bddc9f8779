// Level 6's eleven dial locks as data: what each close view passes to openLock when it arms its
// lock, and how the view shows the lock once it is open.
#pragma once

#include <span>

namespace wm::levels::level06 {

constexpr const char* kDialStem = "n";  // dials n1, n2, ... of the lock clip
constexpr const char* kOpeningSound = "kesfoslide";
constexpr const char* kClickSound = "kesfoclick";

// Where an opened lock's confirm button rests when the view is shown again.
enum class ConfirmRest { LastFrame, Frame1, Frame2 };

struct DialLockRow {
    const char* scene;
    const char* clip;           // the lock clip, a child of the level clip
    int dials;
    std::span<const int> answer;  // [k] is dial k's frame; [0] unused
    const char* solvedFlag;
    const char* clueFlag;
    const char* confirmButton;  // a child of the level clip: "lz" + the view's number
    ConfirmRest rest = ConfirmRest::LastFrame;
};

constexpr const char* kPlayLabel = "a1";  // every lock clip plays from here as it opens

std::span<const DialLockRow> dialLocks();
const DialLockRow* dialLockOf(const char* scene);  // nullptr when the scene has none

}  // namespace wm::levels::level06
