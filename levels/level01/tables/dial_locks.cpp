#include "kit/tables/row_named.h"
#include "levels/level01/tables/level01_tables.h"

namespace wm::levels::level01 {

namespace {

// Every lock's dials have the stem "N"; the lock at "zoom5" has two, the others four.
constexpr DialLockRow kLocks[] = {
    {"ansarr21", {0, 2, 2}, 2, "fmain1_power/Pwr", "zoom5", "num21_Corrected", {}},
    {"ansarr1", {0, 1, 9, 8, 10}, 4, "fmain2_numlock", "zoom11", "num1_Corrected", {"Clue1_Saw"}},
    {"ansarr2", {0, 4, 2, 3, 1}, 4, "fmain2_numlock2", "zoom15", "num2_Corrected", {"Clue2_Saw"}},
    {"ansarr10", {0, 1, 3, 4, 2}, 4, "fmain5_lock1", "zoom26", "num10_Corrected",
     {"mClue1_Saw", "mClue2_Saw", "mClue3_Saw", "mClue4_Saw"}},
    {"ansarr3", {0, 10, 3, 5, 9}, 4, "fmain5_lock2", "zoom27", "num3_Corrected", {"Clue3_Saw"}},
    {"ansarr4", {0, 4, 3, 2, 1}, 4, "fmain5_lock3", "zoom29", "num4_Corrected", {"Clue4_Saw"}},
    {"ansarr5", {0, 2, 1, 4, 3}, 4, "fmain5_lock4", "zoom30", "num5_Corrected", {"Clue5_Saw"}},
    {"ansarr6", {0, 1, 4, 2, 3}, 4, "fmain6_lock1", "zoom32", "num6_Corrected", {"Clue6_Saw"}},
    {"ansarr45", {0, 3, 3, 3, 3}, 4, "fmain7_circle", "zoom37", "num24_Corrected", {}},
    {"ansarr8", {0, 4, 6, 7, 3}, 4, "fmain9_box2", "zoom44", "num8_Corrected", {"Clue8_Saw"}},
    {"ansarr9", {0, 4, 3, 1, 2}, 4, "fmain10_lock3", "zoom55", "num9_Corrected", {"Clue9_Saw"}},
    {"ansarr20", {0, 4, 3, 2, 1}, 4, "fmain12_flolocker", "zoom62", "num20_Corrected", {"Clue20_Saw"}},
    {"ansarr52", {0, 5, 6, 8, 4}, 4, "fmain11_numlock2", "iner12", "num11_Corrected",
     {"dClue1_Saw", "dClue2_Saw", "dClue3_Saw", "dClue4_Saw"}},
};

constexpr LockRemovalRow kRemovals[] = {
    {"num1_Corrected", {4, 15}},
    {"num2_Corrected", {42, 0}},
    {"num20_Corrected", {20, 0}},
    {"num3_Corrected", {21, 0}},
    {"num8_Corrected", {29, 0}},
};

}  // namespace

std::span<const DialLockRow> dialLocks() { return kLocks; }

const DialLockRow* dialLock(const char* answerName) {
    return kit::rowNamed<DialLockRow>(kLocks, &DialLockRow::answerName, answerName);
}

std::optional<kit::LockSpec> lockOfRow(const kit::StatefulClip& row) {
    const DialLockRow* lock = row.lock ? dialLock(row.lock) : nullptr;
    if (!lock) return std::nullopt;
    return kit::LockSpec{.dials = lock->dials,
                         .answer = std::span<const int>(lock->answer.data(), lock->dials + 1),
                         .solvedFlag = lock->solvedFlag,
                         .clues = lock->clues};
}

std::span<const LockRemovalRow> lockRemovals() { return kRemovals; }

}  // namespace wm::levels::level01
