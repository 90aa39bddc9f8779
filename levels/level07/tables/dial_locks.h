// Level 7's eleven dial locks as data: what each view passes to openLock when it arms its lock.
// Every lock plays from "a1" with the slide, clicks its dials with the click, and opens only once
// its clue flag is set.
#pragma once

#include <span>

namespace wm::levels::level07 {

struct DialLockRow {
    const char* view;
    const char* clip;           // the lock clip, a child of the level clip
    const char* stem;           // its dials stem + 1 ... stem + dials
    int dials;
    std::span<const int> answer;  // [k] is dial k's frame; [0] unused
    const char* solvedFlag;
    const char* clueFlag;
    const char* confirmButton;  // a child of the level clip: lock1 ... lock11
};

std::span<const DialLockRow> dialLocks();
const DialLockRow* dialLockOf(const char* view);  // nullptr when the view has none

}  // namespace wm::levels::level07
