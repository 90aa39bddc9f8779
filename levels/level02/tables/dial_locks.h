// Level 2's sixteen dial locks as data: what each scene passes to openLock when it arms its lock.
#pragma once

#include <span>

namespace wm::levels::level02 {

constexpr const char* kDialStem = "n";             // dials n1, n2, ... of the lock clip
constexpr const char* kOpeningSound = "bankslide";

struct DialLockRow {
    const char* scene;
    const char* clip;           // the lock clip, a child of the level clip
    int dials;
    std::span<const int> answer;  // [k] is dial k's frame; [0] unused
    const char* solvedFlag;
    const char* clueFlag;
    const char* playLabel;      // the lock clip plays from here on opening
    const char* confirmButton;  // path from the level clip: "lz3", or a child of the lock "puzz22/hit"
    const char* armedAtStage = nullptr;  // armed when the clip reaches this stage; nullptr: at frame 1
};

std::span<const DialLockRow> dialLocks();
const DialLockRow* dialLockOf(const char* scene);  // nullptr when the scene has none

}  // namespace wm::levels::level02
