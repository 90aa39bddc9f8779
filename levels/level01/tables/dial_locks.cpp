/*
 * Gives each dial lock one row and lists the items that some solved locks take away. A lock is
 * reached by its answer name: lockOfRow reads that name from a stateful clip's row, dialLock
 * searches kLocks for it, and the kit turns the row found into a lock spec. The answer lists, clue
 * lists and rows are constants with static storage, so the spans and pointers handed out stay
 * valid for the whole run.
 */
#include "kit/scene/lock_of_row.h"
#include "kit/tables/row_named.h"
#include "levels/level01/tables/level01_tables.h"

namespace wm::levels::level01 {

namespace {

// The answer lists under the class's names.
constexpr int ansarr21[] = {0, 2, 2};
// Each answer list is one longer than its lock's dial count and starts with a 0, so the values
// stand at indices 1 and up. Here the lock of "zoom11" has four dials, and 1, 9, 8, 10 stand at 1
// to 4.
constexpr int ansarr1[] = {0, 1, 9, 8, 10};
constexpr int ansarr2[] = {0, 4, 2, 3, 1};
constexpr int ansarr10[] = {0, 1, 3, 4, 2};
constexpr int ansarr3[] = {0, 10, 3, 5, 9};
constexpr int ansarr4[] = {0, 4, 3, 2, 1};
constexpr int ansarr5[] = {0, 2, 1, 4, 3};
constexpr int ansarr6[] = {0, 1, 4, 2, 3};
constexpr int ansarr45[] = {0, 3, 3, 3, 3};
constexpr int ansarr8[] = {0, 4, 6, 7, 3};
constexpr int ansarr9[] = {0, 4, 3, 1, 2};
// Same values as ansarr4 but a list of its own, because the locks of "zoom29" and "zoom62" are
// separate rows found by separate answer names.
constexpr int ansarr20[] = {0, 4, 3, 2, 1};
// The number in a list's name need not match the number in the solved flag: this one goes with
// num11_Corrected, and ansarr45 with num24_Corrected. The row in kLocks is what ties them
// together.
constexpr int ansarr52[] = {0, 5, 6, 8, 4};

// Entering "zoom2", "zoom3", "zoom17" and "zoom18" records these, in this order. The lock of
// "zoom26" names the whole set where other rows name a single clueFlag.
constexpr std::array<const char*, 4> kMainClues = {"mClue1_Saw", "mClue2_Saw", "mClue3_Saw", "mClue4_Saw"};
// Recorded on entering "zoom6", "zoom7", "zoom23" and "zoom24". The lock that uses them sits in
// "iner12", the close-up of item 41.
constexpr std::array<const char*, 4> kDrawerClues = {"dClue1_Saw", "dClue2_Saw", "dClue3_Saw", "dClue4_Saw"};

// Every lock's dials have the stem "N"; the lock at "zoom5" has two and no confirm button, the
// others four, their confirm button a child of the lock clip.
// clang-format off
constexpr DialLockRow kLocks[] = {
    {.view = "zoom5",  .clip = "fmain1_power/Pwr",  .dials = 2, .answer = ansarr21, .solvedFlag = "num21_Corrected",                                                        .answerName = "ansarr21"},
    {.view = "zoom11", .clip = "fmain2_numlock",    .dials = 4, .answer = ansarr1,  .solvedFlag = "num1_Corrected",  .clueFlag = "Clue1_Saw",  .confirmButton = "lock1", .confirmInClip = true, .answerName = "ansarr1"},
    {.view = "zoom15", .clip = "fmain2_numlock2",   .dials = 4, .answer = ansarr2,  .solvedFlag = "num2_Corrected",  .clueFlag = "Clue2_Saw",  .confirmButton = "lock1", .confirmInClip = true, .answerName = "ansarr2"},
    {.view = "zoom26", .clip = "fmain5_lock1",      .dials = 4, .answer = ansarr10, .solvedFlag = "num10_Corrected", .clues = kMainClues,      .confirmButton = "Lock1", .confirmInClip = true, .answerName = "ansarr10"},
    {.view = "zoom27", .clip = "fmain5_lock2",      .dials = 4, .answer = ansarr3,  .solvedFlag = "num3_Corrected",  .clueFlag = "Clue3_Saw",  .confirmButton = "lock1", .confirmInClip = true, .answerName = "ansarr3"},
    {.view = "zoom29", .clip = "fmain5_lock3",      .dials = 4, .answer = ansarr4,  .solvedFlag = "num4_Corrected",  .clueFlag = "Clue4_Saw",  .confirmButton = "lock1", .confirmInClip = true, .answerName = "ansarr4"},
    {.view = "zoom30", .clip = "fmain5_lock4",      .dials = 4, .answer = ansarr5,  .solvedFlag = "num5_Corrected",  .clueFlag = "Clue5_Saw",  .confirmButton = "lock1", .confirmInClip = true, .answerName = "ansarr5"},
    {.view = "zoom32", .clip = "fmain6_lock1",      .dials = 4, .answer = ansarr6,  .solvedFlag = "num6_Corrected",  .clueFlag = "Clue6_Saw",  .confirmButton = "lock1", .confirmInClip = true, .answerName = "ansarr6"},
    {.view = "zoom37", .clip = "fmain7_circle",     .dials = 4, .answer = ansarr45, .solvedFlag = "num24_Corrected",                           .confirmButton = "lock1", .confirmInClip = true, .answerName = "ansarr45"},
    {.view = "zoom44", .clip = "fmain9_box2",       .dials = 4, .answer = ansarr8,  .solvedFlag = "num8_Corrected",  .clueFlag = "Clue8_Saw",  .confirmButton = "lock1", .confirmInClip = true, .answerName = "ansarr8"},
    {.view = "zoom55", .clip = "fmain10_lock3",     .dials = 4, .answer = ansarr9,  .solvedFlag = "num9_Corrected",  .clueFlag = "Clue9_Saw",  .confirmButton = "lock1", .confirmInClip = true, .answerName = "ansarr9"},
    {.view = "zoom62", .clip = "fmain12_flolocker", .dials = 4, .answer = ansarr20, .solvedFlag = "num20_Corrected", .clueFlag = "Clue20_Saw", .confirmButton = "lock1", .confirmInClip = true, .answerName = "ansarr20"},
    {.view = "iner12", .clip = "fmain11_numlock2",  .dials = 4, .answer = ansarr52, .solvedFlag = "num11_Corrected", .clues = kDrawerClues,    .confirmButton = "Lock1", .confirmInClip = true, .answerName = "ansarr52"},
};
// clang-format on

constexpr LockRemovalRow kRemovals[] = {
    {"num1_Corrected", {4, 15}},
    {"num2_Corrected", {42, 0}},
    {"num20_Corrected", {20, 0}},
    {"num3_Corrected", {21, 0}},
    {"num8_Corrected", {29, 0}},
};

}  // namespace

std::span<const DialLockRow> dialLocks() { return kLocks; }

// The answer name serves as the key, so it must be unique in kLocks and spelled the same in the
// stateful row. For example, "ansarr45" leads to the row of "zoom37".
const DialLockRow* dialLock(const char* answerName) {
    return kit::rowNamed<DialLockRow>(kLocks, &DialLockRow::answerName, answerName);
}

std::optional<kit::LockSpec> lockOfRow(const kit::StatefulClip& row) {
    // The test keeps a null name out of the search. A clip without a lock and a name that matches
    // no row therefore both reach lockSpecOf as a null row.
    return kit::lockSpecOf(row.lock ? dialLock(row.lock) : nullptr, {});
}

// The numbers are positions in the items table. When num1_Corrected is set, items 4 and 15 go; the
// row for num2_Corrected names 42 alone, and its 0 is filler that a reader has to skip.
std::span<const LockRemovalRow> lockRemovals() { return kRemovals; }

}  // namespace wm::levels::level01
