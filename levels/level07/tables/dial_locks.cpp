/*
 * Pairs each dial lock's answer with the clip, the dials and the flags it works on, one row to a
 * view. The answers stand apart as arrays because they differ in length, and the rows point at
 * them. views.cpp looks a row up by view name through dialLockOf and turns it into the lock's
 * spec, so the view names here and in its lock rows must agree.
 */
#include "levels/level07/tables/dial_locks.h"

#include "kit/tables/row_named.h"

namespace wm::levels::level07 {

namespace {

// Entry 0 is filler, as dials count from 1: here s1 wants 2, s2 wants 5, s3 wants 7 and s4 wants
// 4. Each array is thus one longer than its row's dial count, and the two must change together.
constexpr int ansarr2[] = {0, 2, 5, 7, 4};
constexpr int ansarr5[] = {0, 2, 4, 3};
constexpr int ansarr9[] = {0, 4, 5, 3, 7};
constexpr int ansarr15[] = {0, 3, 4, 2, 1};
constexpr int ansarr20[] = {0, 3, 1, 2};
// Dials q1 to q24 use only 4 and 2, and the second twelve repeat the first: 4 falls on dials 1, 4,
// 7, 8 and again on 13, 16, 19, 20.
constexpr int ansarr23[] = {0, 4, 2, 2, 4, 2, 2, 4, 4, 2, 2, 2, 2, 4, 2, 2, 4, 2, 2, 4, 4, 2, 2, 2, 2};
constexpr int ansarr29[] = {0, 1, 3, 5, 2};
constexpr int ansarr31[] = {0, 1, 2, 4, 3};
constexpr int ansarr35[] = {0, 1, 2, 3, 4, 5};
constexpr int ansarr41[] = {0, 1, 5, 4, 2, 3};
constexpr int ansarr45[] = {0, 2, 3, 4, 1};

// clang-format off
constexpr DialLockRow kLocks[] = {
    {.view = "zoom2",  .clip = "z2puz",  .stem = "s", .dials = 4,  .answer = ansarr2,  .solvedFlag = "puzzlesolved2",  .clueFlag = "puzzlesolved51", .confirmButton = "lock1"},
    {.view = "zoom5",  .clip = "z5puz",  .stem = "s", .dials = 3,  .answer = ansarr5,  .solvedFlag = "puzzlesolved4",  .clueFlag = "i1_hit",         .confirmButton = "lock2"},
    {.view = "zoom9",  .clip = "z9puz",  .stem = "s", .dials = 4,  .answer = ansarr9,  .solvedFlag = "puzzlesolved8",  .clueFlag = "puzzlesolved52", .confirmButton = "lock3"},
    {.view = "zoom15", .clip = "z15puz", .stem = "s", .dials = 4,  .answer = ansarr15, .solvedFlag = "puzzlesolved12", .clueFlag = "puzzlesolved11", .confirmButton = "lock4"},
    {.view = "zoom20", .clip = "z20puz", .stem = "s", .dials = 3,  .answer = ansarr20, .solvedFlag = "puzzlesolved16", .clueFlag = "puzzlesolved15", .confirmButton = "lock5"},
    {.view = "zoom23", .clip = "z23puz", .stem = "q", .dials = 24, .answer = ansarr23, .solvedFlag = "puzzlesolved43", .clueFlag = "puzzlesolved37", .confirmButton = "lock11"},
    {.view = "zoom29", .clip = "z29puz", .stem = "s", .dials = 4,  .answer = ansarr29, .solvedFlag = "puzzlesolved19", .clueFlag = "puzzlesolved38", .confirmButton = "lock6"},
    {.view = "zoom31", .clip = "z31puz", .stem = "s", .dials = 4,  .answer = ansarr31, .solvedFlag = "puzzlesolved21", .clueFlag = "puzzlesolved20", .confirmButton = "lock7"},
    {.view = "zoom35", .clip = "z35puz", .stem = "s", .dials = 5,  .answer = ansarr35, .solvedFlag = "puzzlesolved24", .clueFlag = "puzzlesolved53", .confirmButton = "lock8"},
    {.view = "zoom41", .clip = "z41puz", .stem = "s", .dials = 5,  .answer = ansarr41, .solvedFlag = "puzzlesolved26", .clueFlag = "puzzlesolved54", .confirmButton = "lock9"},
    {.view = "zoom45", .clip = "z45puz", .stem = "s", .dials = 4,  .answer = ansarr45, .solvedFlag = "puzzlesolved30", .clueFlag = "puzzlesolved29", .confirmButton = "lock10"},
};
// clang-format on

}  // namespace

std::span<const DialLockRow> dialLocks() { return kLocks; }

// "zoom23" finds the row with 24 dials, while "zoom4", which has no dial lock, gives nullptr.
const DialLockRow* dialLockOf(const char* view) {
    return kit::rowNamed<DialLockRow>(kLocks, &DialLockRow::view, view);
}

}  // namespace wm::levels::level07
