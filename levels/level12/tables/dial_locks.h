// Level 12's five dial locks as data: what each scene passes to openLock when it arms its lock.
// Every lock has the dial stem "N" and a clue.
#pragma once

#include <span>

namespace wm::levels::level12 {

constexpr const char* kDialStem = "N";

struct DialLockRow {
    const char* scene;
    const char* answerName;       // "ansarr1" .. "ansarr5"
    const char* clip;             // the lock clip, a child of the level clip
    int dials;
    std::span<const int> answer;  // [k] is dial k's frame; [0] unused
    const char* solvedFlag;
    const char* clueFlag;
    const char* playLabel;        // the lock clip plays from here on opening
    const char* sound;            // "" for silence
    const char* confirmButton;    // a child of the lock clip; nullptr: every dial click tests
};

std::span<const DialLockRow> dialLocks();
const DialLockRow* dialLockOf(const char* scene);  // nullptr when the scene has none

}  // namespace wm::levels::level12
