/*
 * Holds the lock rows in one constant table, handed out whole by dialLocks() or singly by scene
 * name through dialLockOf(). Rows refer to the static answer arrays, so both stay valid as long as
 * the program runs. The solved flags are shared keys: lockRemovals() also names num3_Corrected and
 * num5_Corrected, so a rename has to be made in both tables.
 */
#include "levels/level12/tables/dial_locks.h"

#include "kit/tables/row_named.h"
#include "levels/level12/tables/sounds.h"

namespace wm::levels::level12 {

namespace {

// Entry 0 is filler, so an array is one longer than its row's dial count: five entries for four
// dials, seventeen for the sixteen bricks. A change to one needs the other changed too.
constexpr int ansarr1[] = {0, 4, 2, 1, 3};
constexpr int ansarr2[] = {0, 4, 3, 2, 1};
constexpr int ansarr3[] = {0, 5, 9, 7, 4};
constexpr int ansarr4[] = {0, 3, 9, 6, 4};
// sixteen two-frame dials of the bricks: a pattern rather than a number. The cup's, the drawer's
// of zoom26 and the bricks' dials stand at their clip's stage "b", on frame 2.
constexpr int ansarr5[] = {0, 2, 2, 1, 2, 1, 1, 1, 2, 2, 1, 1, 1, 2, 1, 2, 2};

// clang-format off
constexpr DialLockRow kLocks[] = {
    {.view = "zoom7",  .clip = "fzoom7_draw1",   .stem = kDialStem, .dials = 4,  .answer = ansarr1, .solvedFlag = "num1_Corrected", .clueFlag = "Clue1_Saw", .confirmButton = "lock1", .confirmInClip = true, .playLabel = "a1", .sound = "",     .answerName = "ansarr1"},
    {.view = "zoom11", .clip = "fzoom11_cup1",   .stem = kDialStem, .dials = 4,  .answer = ansarr2, .solvedFlag = "num2_Corrected", .clueFlag = "Clue2_Saw", .confirmButton = "lock1", .confirmInClip = true, .playLabel = "b1", .sound = kSlide, .answerName = "ansarr2", .dialsOnFrame = 2},
    {.view = "zoom26", .clip = "fzoom26_draw1",  .stem = kDialStem, .dials = 4,  .answer = ansarr3, .solvedFlag = "num3_Corrected", .clueFlag = "Clue3_Saw", .confirmButton = "lock1", .confirmInClip = true, .playLabel = "b1", .sound = kSlide, .answerName = "ansarr3", .dialsOnFrame = 2},
    {.view = "zoom35", .clip = "fzoom35_draw1",  .stem = kDialStem, .dials = 4,  .answer = ansarr4, .solvedFlag = "num4_Corrected", .clueFlag = "Clue4_Saw", .confirmButton = "lock1", .confirmInClip = true, .playLabel = "a1", .sound = kSlide, .answerName = "ansarr4"},
    {.view = "zoom38", .clip = "fzoom38_bricks", .stem = kDialStem, .dials = 16, .answer = ansarr5, .solvedFlag = "num5_Corrected", .clueFlag = "Clue5_Saw",                                                  .playLabel = "b1", .sound = kSlide, .answerName = "ansarr5", .dialFrames = 3, .dialSize = 28, .dialsOnFrame = 2},  // every dial click tests
};
// clang-format on

}  // namespace

std::span<const DialLockRow> dialLocks() { return kLocks; }

// Matches on the view column: "zoom7" gives the first row, while "zoom12" has no row, so the
// caller has to test the result before using it.
const DialLockRow* dialLockOf(const char* scene) {
    return kit::rowNamed<DialLockRow>(kLocks, &DialLockRow::view, scene);
}

}  // namespace wm::levels::level12
