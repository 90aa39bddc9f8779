/*
 * Keeps both locks' rows in one constant table, read whole or searched by view name; the answer
 * lookup goes through that same search.
 */
#include "levels/level09/tables/dial_locks.h"

#include "kit/tables/row_named.h"

namespace wm::levels::level09 {

namespace {

// Slot 0 is a filler, so index k holds dial k's number: here n1 must show 7.
constexpr int ansarr1[] = {0, 7, 4, 5, 6};
constexpr int ansarr2[] = {0, 5, 7, 9, 2};

// clang-format off
constexpr DialLockRow kLocks[] = {
    {.view = "zoom3",  .clip = "m2zoom3",  .stem = kDialStem, .dials = 4, .answer = ansarr1, .solvedFlag = "puz1_Corrected", .clueFlag = "clue_saw1", .confirmButton = "lock1", .sound = "sambric_slide"},
    {.view = "zoom12", .clip = "m2zoom12", .stem = kDialStem, .dials = 4, .answer = ansarr2, .solvedFlag = "puz2_Corrected", .clueFlag = "i54_hit",   .confirmButton = "lock2", .sound = "sambric_cboard"},
};
// clang-format on

}  // namespace

std::span<const DialLockRow> dialLocks() { return kLocks; }

const DialLockRow* dialLockOf(const char* view) {
    return kit::rowNamed<DialLockRow>(kLocks, &DialLockRow::view, view);
}

std::span<const int> lockAnswer(const char* view) {
    const DialLockRow* row = dialLockOf(view);
    // Drops the filler, so "zoom3" gives 7, 4, 5, 6; subspan(1) needs an answer with at least that
    // slot.
    return row ? row->answer.subspan(1) : std::span<const int>{};
}

}  // namespace wm::levels::level09
