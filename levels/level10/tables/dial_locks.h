// Level 10's dial locks as data: what each scene passes to openLock when it arms its lock. Every
// lock plays from "a1" when it opens, with the slide, and has its confirm button "lz<n>" beside it.
#pragma once

#include <span>

namespace wm::levels::level10 {

constexpr const char* kDialStem = "n";  // dials n1, n2, ... of the lock clip
constexpr const char* kOpeningSound = "tvslide";
constexpr const char* kClickSound = "tvclick";
constexpr const char* kPlayLabel = "a1";

struct DialLockRow {
    const char* scene;
    const char* clip;             // the lock clip, a child of the level clip
    int dials;
    std::span<const int> answer;  // [k] is dial k's frame; [0] unused
    const char* solvedFlag;
    const char* clueFlag;         // nullptr: none
    const char* confirmButton;    // a child of the level clip
};

std::span<const DialLockRow> dialLocks();
const DialLockRow* dialLockOf(const char* scene);  // nullptr when the scene has none

}  // namespace wm::levels::level10
