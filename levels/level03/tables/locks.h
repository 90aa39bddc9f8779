// Level 3's locks as data. Dial locks are armed with the kit's openLock1; code locks step their own
// dials and test their own answer on a click of their confirm button.
#pragma once

#include <array>
#include <span>

#include "kit/tables/dial_lock_row.h"

namespace wm::levels::level03 {

constexpr const char* kDialStem = "n";  // dials n1, n2, ... of the lock clip
constexpr const char* kDialClick = "episode1_click";
constexpr const char* kSlide = "episode1_slide";
constexpr const char* kLockOpens = "s2";  // a dial lock plays from here on opening

using DialLockRow = kit::DialLockRow;

struct CodeLockRow {
    const char* view;
    const char* back;             // where the view's back arrow leads: the room showing its copy
    const char* clip;
    const char* confirmButton;    // a child of the level clip
    int dials;
    std::span<const int> answer;  // [k] is dial k's frame; [0] unused
    std::array<const char*, 5> conditions{};  // all must be set; unused entries nullptr
    std::array<int, 5> takesOut{};            // items leaving the bar when it opens; 0 ends the list
    const char* solvedFlag;
    int reward = 0;  // the item lying in its child obj1 on its last frame; 0: none
    // Opens where it stands: no sound, no input lock, no animation; its clip l and its button
    // turn to frame 2, and its dials keep showing the code.
    bool inPlace = false;
};

std::span<const DialLockRow> dialLocks();
const DialLockRow* dialLockOf(const char* clip);  // nullptr when the clip is none of them
std::span<const CodeLockRow> codeLocks();         // zoom10's among them, which opens in a way of its own
const CodeLockRow* codeLockOf(const char* clip);

// True when the frames shown open the lock: every dial on its answer.
bool codeMatches(std::span<const int> answer, std::span<const int> shown);

}  // namespace wm::levels::level03
