// Level 8's six dial locks as data: what each close view passes to openLock1. Dials n1, n2, ...
// of the lock clip click with "episode1_click"; an opened lock plays from "p1".
#pragma once

#include <span>

namespace wm::levels::level08 {

constexpr const char* kDialStem = "n";
constexpr const char* kLockOpens = "p1";

struct DialLockRow {
    const char* view;
    const char* clip;            // the lock clip, a child of the level clip
    int dials;
    std::span<const int> answer;  // [k] is dial k's frame; [0] unused
    const char* clueFlag;        // nullptr: none
    const char* solvedFlag;
    const char* confirmButton;   // a child of the level clip, shown in the close view only
    const char* sound;           // the opening
};

std::span<const DialLockRow> dialLocks();
const DialLockRow* dialLockOf(const char* view);  // nullptr when the view has none

}  // namespace wm::levels::level08
