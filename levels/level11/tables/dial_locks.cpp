/*
 * Describes the dial locks as rows that tie a close view to its clip, its answer and the flags
 * around it, and looks a row up by view name. Each solvedFlag is also tested by a row of the room
 * table, which then shows the same box opened in the room, so a flag must be renamed in both
 * places.
 */
#include "levels/level11/tables/dial_locks.h"

#include "kit/tables/row_named.h"

namespace wm::levels::level11 {

namespace {

// The answer lists under the class's names.
constexpr int num1_array[] = {0, 3, 4, 2, 1};
// Each answer list is one longer than its lock's dial count and starts with 0, so dial n pairs
// with entry n. Here dial 1 wants 1, dial 2 wants 4, dial 3 wants 3 and dial 4 wants 2. Dropping
// the leading 0 would shift every dial by one and leave the last without an entry.
constexpr int ansarr16[] = {0, 1, 4, 3, 2};
constexpr int ansarr23[] = {0, 2, 1, 3, 4};
constexpr int ansarr32[] = {0, 1, 2, 4, 8};
constexpr int ansarr45[] = {0, 4, 3, 1, 2};
constexpr int ansarr47[] = {0, 4, 2, 3, 1};
// The row using this list sets dialFrames to 4, so its values must stay within 1 to 4.
constexpr int ansarr48[] = {0, 2, 2, 2, 2};
constexpr int ansarr51[] = {0, 9, 6, 7, 8, 3, 2, 1, 4, 5};
constexpr int ansarr65[] = {0, 2, 4, 9};

// clang-format off
constexpr DialLockRow kLocks[] = {
    {.view = "zoom5",  .clip = "num_clip1", .stem = "N", .dials = 4, .answer = num1_array, .solvedFlag = "num1_Corrected", .clueFlag = "puzzlesolved24", .confirmButton = "num_clip1/lock7", .playLabel = "s22", .dialsOnFrame = 2},
    {.view = "zoom16", .clip = "num_clip2", .stem = "N", .dials = 4, .answer = ansarr16,   .solvedFlag = "num2_Corrected", .clueFlag = "puzzlesolved44", .confirmButton = "num_clip2/lock8", .playLabel = "s2", .dialsOnFrame = 2},
    {.view = "zoom23", .clip = "num_clip3", .stem = "q", .dials = 4, .answer = ansarr23,   .solvedFlag = "puzzlesolved2",  .clueFlag = "puzzlesolved1",  .confirmButton = "lock1",           .playLabel = "a1"},
    {.view = "zoom32", .clip = "num_clip4", .stem = "q", .dials = 4, .answer = ansarr32,   .solvedFlag = "puzzlesolved4",  .clueFlag = "tube1_hit",      .confirmButton = "lock2",           .playLabel = "a1"},
    {.view = "zoom45", .clip = "num_clip5", .stem = "q", .dials = 4, .answer = ansarr45,   .solvedFlag = "puzzlesolved5",  .clueFlag = "puzzlesolved23", .confirmButton = "num_clip5/lock3", .playLabel = "a2", .dialsOnFrame = 2},
    {.view = "zoom47", .clip = "num_clip6", .stem = "q", .dials = 4, .answer = ansarr47,   .solvedFlag = "puzzlesolved7",  .clueFlag = "puzzlesolved32", .confirmButton = "num_clip6/lock4", .playLabel = "a2", .dialsOnFrame = 2},
    {.view = "zoom48", .clip = "box4",      .stem = "q", .dials = 4, .answer = ansarr48,   .solvedFlag = "puzzlesolved10",                                                                   .playLabel = "a4", .dialFrames = 4, .dialsOnFrame = 7},  // every dial click tests
    {.view = "zoom51", .clip = "num_clip7", .stem = "q", .dials = 9, .answer = ansarr51,   .solvedFlag = "puzzlesolved12", .clueFlag = "puzzlesolved40", .confirmButton = "num_clip7/lock5", .playLabel = "a1", .dialSize = 30},
    {.view = "zoom65", .clip = "num_clip8", .stem = "q", .dials = 3, .answer = ansarr65,   .solvedFlag = "puzzlesolved13", .clueFlag = "puzzlesolved28", .confirmButton = "lock6",           .playLabel = "a1"},
};
// clang-format on

}  // namespace

std::span<const DialLockRow> dialLocks() { return kLocks; }

// The view column is the key, so a view may have only one row here; zoom48, for example, finds the
// box4 lock.
const DialLockRow* dialLockOf(const char* scene) {
    return kit::rowNamed<DialLockRow>(kLocks, &DialLockRow::view, scene);
}

}  // namespace wm::levels::level11
