/*
 * Constant rows describe the level's dial locks, and a lookup picks one by its close view. Each
 * row ties a view and its clip to an answer array, a solved flag, a confirm button and a sound.
 * The rows point into the arrays above them, so an answer and its row's dial count must change
 * together.
 */
#include "levels/level08/tables/dial_locks.h"

#include "kit/tables/row_named.h"
#include "levels/level08/tables/level_tables.h"

namespace wm::levels::level08 {

namespace {

// Entry 0 is a filler, so dial n1 reads entry 1: here n1 to n4 need 1, 3, 5, 7. Each array is thus
// one longer than its row's dials.
constexpr int ansarr2[] = {0, 1, 3, 5, 7};
constexpr int ansarr3[] = {0, 6, 7, 3, 5};
constexpr int ansarr4[] = {0, 4, 3, 12, 8};
constexpr int ansarr5[] = {0, 2, 2, 2, 2};
constexpr int ansarr6[] = {0, 6, 4, 3, 6};
constexpr int ansarr7[] = {0, 2, 6, 4, 7, 10};

// clang-format off
constexpr DialLockRow kLocks[] = {
    {.view = "zoom1",  .clip = "m1zoom1",  .stem = kDialStem, .dials = 4, .answer = ansarr2, .solvedFlag = "puz1_Corrected", .clueFlag = "i17_hit",         .confirmButton = "lock1", .sound = kSlide, .dialFrames = 8},
    {.view = "zoom6",  .clip = "m1zoom6",  .stem = kDialStem, .dials = 4, .answer = ansarr3, .solvedFlag = "puz3_Corrected", .clueFlag = "switch_on",       .confirmButton = "lock3", .sound = kSlide, .dialFrames = 8},
    {.view = "zoom18", .clip = "m2zoom18", .stem = kDialStem, .dials = 4, .answer = ansarr4, .solvedFlag = "puz4_Corrected", .clueFlag = "puz16_Corrected", .confirmButton = "lock4", .sound = kCboard, .dialFrames = 13},
    {.view = "zoom23", .clip = "m3zoom23", .stem = kDialStem, .dials = 4, .answer = ansarr5, .solvedFlag = "puz5_Corrected",                                .confirmButton = "lock5", .sound = kSlide, .dialFrames = 4},
    {.view = "zoom38", .clip = "m4zoom38", .stem = kDialStem, .dials = 4, .answer = ansarr6, .solvedFlag = "puz6_Corrected", .clueFlag = "paper2_clicked",  .confirmButton = "lock6", .sound = kSlide, .dialFrames = 8},
    {.view = "zoom40", .clip = "m4zoom40", .stem = kDialStem, .dials = 5, .answer = ansarr7, .solvedFlag = "puz7_Corrected", .clueFlag = "puz9_Corrected",  .confirmButton = "lock7", .sound = kSlide, .dialFrames = 11},
};
// clang-format on

}  // namespace

std::span<const DialLockRow> dialLocks() { return kLocks; }

// The key is the view label, not the clip: "zoom18" finds the row with 13 dial frames, "m2zoom18"
// finds none.
const DialLockRow* dialLockOf(const char* view) {
    return kit::rowNamed<DialLockRow>(kLocks, &DialLockRow::view, view);
}

}  // namespace wm::levels::level08
