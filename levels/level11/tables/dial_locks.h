// Level 11's nine dial locks as data: what each scene passes to openLock when it arms its lock.
// All open with "epi1cup" and click their dials with "epi1click".
#pragma once

#include <span>

namespace wm::levels::level11 {

constexpr const char* kOpeningSound = "epi1cup";
constexpr const char* kDialClickSound = "epi1click";

struct DialLockRow {
    const char* scene;
    const char* clip;             // the lock clip, a child of the level clip
    const char* stem;             // dials stem + 1 to stem + dials
    int dials;
    std::span<const int> answer;  // [k] is dial k's frame; [0] unused
    const char* solvedFlag;
    const char* clueFlag;         // nullptr: none
    const char* playLabel;        // the lock clip plays from here on opening
    const char* confirmButton;    // path from the level clip; nullptr: checked after every dial click
};

std::span<const DialLockRow> dialLocks();
const DialLockRow* dialLockOf(const char* scene);  // nullptr when the scene has none

}  // namespace wm::levels::level11
