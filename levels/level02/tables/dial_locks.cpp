/*
 * Holds the answers and settings of level 2's dial locks as constant data and hands them out,
 * either as the whole table or as one row looked up by scene name. Each row of kLocks points at
 * one answer list and names both the flag for the solved lock and the flag of its clue. zoom10 is
 * the one lock whose clue flag is the solved flag of another lock in the table, zoom22.
 */
#include "levels/level02/tables/dial_locks.h"

#include "kit/tables/row_named.h"

namespace wm::levels::level02 {

namespace {

// The answer lists under the class's names; zoom54's lock reads the one called ansarrz40.
constexpr int ansarrz3[] = {0, 1, 4, 3};
// Each list is one entry longer than its row's dials, with a 0 in front, because the dials are
// numbered from n1: entry 2 belongs to dial n2. Here dials is 4 and the list has five entries, so
// n1 to n4 answer to 1, 2, 3, 4. A list and the dials count in its row must change together.
constexpr int ansarrz5[] = {0, 1, 2, 3, 4};
// Read by zoom10, though the name carries no number; digit 1 is the answer of both n2 and n4.
constexpr int ansarrzn[] = {0, 2, 1, 3, 1, 4};
constexpr int ansarrz14[] = {0, 6, 2, 5};
// The clue flag of this lock is the hit flag of a drop, item 9 on puzz15 in zoom15.
constexpr int ansarrz16[] = {0, 8, 5, 7, 4};
constexpr int ansarrz18[] = {0, 4, 3, 2, 1};
constexpr int ansarrz22[] = {0, 1, 4, 7, 6, 5};
// Where a row gives dialFrames, its digits stay below that number: here 3 frames and digits up to
// 2.
constexpr int ansarrz31[] = {0, 2, 2, 2, 2, 2, 1, 1, 1};
// The row gives no dialFrames, so the default of DialLockRow applies; 5 is the highest digit among
// the rows that rely on it.
constexpr int ansarrz33[] = {0, 2, 5, 1, 3, 4};
constexpr int ansarrz39[] = {0, 3, 4, 1, 2};
// This lock is armed at stage a2, not from the start: the drop of item 14 first plays puzz46 from
// a1.
constexpr int ansarrz46[] = {0, 1, 2, 3, 3, 4, 5, 3};
constexpr int ansarrz47[] = {0, 1, 6, 3, 7, 5};
constexpr int ansarrz49[] = {0, 4, 5, 3, 7};
constexpr int ansarrz52[] = {0, 1, 4, 7};
constexpr int ansarrz40[] = {0, 4, 8, 5, 5};
constexpr int ansarrz55[] = {0, 3, 1, 2, 1};

// clang-format off
constexpr DialLockRow kLocks[] = {
    {.view = "zoom3",  .clip = "puzz3",  .stem = kDialStem, .dials = 3, .answer = ansarrz3,  .solvedFlag = "puzzlesolved3",  .clueFlag = "puzzlesolved2",  .confirmButton = "lz3",        .playLabel = "a1"},
    {.view = "zoom5",  .clip = "puzz5",  .stem = kDialStem, .dials = 4, .answer = ansarrz5,  .solvedFlag = "puzzlesolved5",  .clueFlag = "puzzlesolved4",  .confirmButton = "lz5",        .playLabel = "a1"},
    {.view = "zoom10", .clip = "puzz10", .stem = kDialStem, .dials = 5, .answer = ansarrzn,  .solvedFlag = "puzzlesolved10", .clueFlag = "puzzlesolved19", .confirmButton = "lz10",       .playLabel = "a1"},  // clue: zoom22 solved
    {.view = "zoom14", .clip = "puzz14", .stem = kDialStem, .dials = 3, .answer = ansarrz14, .solvedFlag = "puzzlesolved11", .clueFlag = "puzzlesolved63", .confirmButton = "lz14",       .playLabel = "a1", .dialFrames = 8},
    {.view = "zoom16", .clip = "puzz16", .stem = kDialStem, .dials = 4, .answer = ansarrz16, .solvedFlag = "puzzlesolved12", .clueFlag = "wayclue_hit",    .confirmButton = "lz16",       .playLabel = "a1", .dialFrames = 10},
    {.view = "zoom18", .clip = "puzz18", .stem = kDialStem, .dials = 4, .answer = ansarrz18, .solvedFlag = "puzzlesolved14", .clueFlag = "puzzlesolved13", .confirmButton = "lz18",       .playLabel = "a1"},
    {.view = "zoom22", .clip = "puzz22", .stem = kDialStem, .dials = 5, .answer = ansarrz22, .solvedFlag = "puzzlesolved19", .clueFlag = "puzzlesolved56", .confirmButton = "puzz22/hit", .playLabel = "a1", .dialFrames = 8},
    {.view = "zoom31", .clip = "puzz31", .stem = kDialStem, .dials = 8, .answer = ansarrz31, .solvedFlag = "puzzlesolved25", .clueFlag = "puzzlesolved59", .confirmButton = "lz31",       .playLabel = "a1", .dialFrames = 3, .dialSize = 30},
    {.view = "zoom33", .clip = "puzz33", .stem = kDialStem, .dials = 5, .answer = ansarrz33, .solvedFlag = "puzzlesolved26", .clueFlag = "puzzlesolved46", .confirmButton = "lz33",       .playLabel = "a1"},
    {.view = "zoom39", .clip = "puzz39", .stem = kDialStem, .dials = 4, .answer = ansarrz39, .solvedFlag = "puzzlesolved32", .clueFlag = "puzzlesolved65", .confirmButton = "lz39",       .playLabel = "a1", .dialFrames = 5},
    {.view = "zoom46", .clip = "puzz46", .stem = kDialStem, .dials = 7, .answer = ansarrz46, .solvedFlag = "puzzlesolved35", .clueFlag = "puzzlesolved48", .confirmButton = "puzz46/ok",  .playLabel = "a2", .armedAtStage = "a2"},
    {.view = "zoom47", .clip = "puzz47", .stem = kDialStem, .dials = 5, .answer = ansarrz47, .solvedFlag = "puzzlesolved36", .clueFlag = "puzzlesolved66", .confirmButton = "lz47",       .playLabel = "a1", .dialFrames = 8, .dialSize = 30},
    {.view = "zoom49", .clip = "puzz49", .stem = kDialStem, .dials = 4, .answer = ansarrz49, .solvedFlag = "puzzlesolved37", .clueFlag = "puzzlesolved71", .confirmButton = "lz49",       .playLabel = "a1", .dialFrames = 8, .dialSize = 30},
    {.view = "zoom52", .clip = "puzz52", .stem = kDialStem, .dials = 3, .answer = ansarrz52, .solvedFlag = "puzzlesolved39", .clueFlag = "puzzlesolved57", .confirmButton = "lz52",       .playLabel = "a1", .dialFrames = 8, .dialSize = 30},
    {.view = "zoom54", .clip = "puzz54", .stem = kDialStem, .dials = 4, .answer = ansarrz40, .solvedFlag = "puzzlesolved40", .clueFlag = "money_hit",      .confirmButton = "lz54",       .playLabel = "a1", .dialFrames = 9, .dialSize = 30},
    {.view = "zoom55", .clip = "puzz55", .stem = kDialStem, .dials = 4, .answer = ansarrz55, .solvedFlag = "puzzlesolved41", .clueFlag = "puzzlesolved42", .confirmButton = "lz55",       .playLabel = "a1", .dialFrames = 4, .dialSize = 30},
};
// clang-format on

}  // namespace

std::span<const DialLockRow> dialLocks() { return kLocks; }

// The row points into a constant table that lasts for the whole run, so callers may keep the
// pointer and must not free it.
const DialLockRow* dialLockOf(const char* scene) {
    return kit::rowNamed<DialLockRow>(kLocks, &DialLockRow::view, scene);
}

}  // namespace wm::levels::level02
