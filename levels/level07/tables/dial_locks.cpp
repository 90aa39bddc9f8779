#include "levels/level07/tables/dial_locks.h"

#include "kit/tables/row_named.h"

namespace wm::levels::level07 {

namespace {

constexpr int ansarr2[] = {0, 2, 5, 7, 4};
constexpr int ansarr5[] = {0, 2, 4, 3};
constexpr int ansarr9[] = {0, 4, 5, 3, 7};
constexpr int ansarr15[] = {0, 3, 4, 2, 1};
constexpr int ansarr20[] = {0, 3, 1, 2};
constexpr int ansarr23[] = {0, 4, 2, 2, 4, 2, 2, 4, 4, 2, 2, 2, 2, 4, 2, 2, 4, 2, 2, 4, 4, 2, 2, 2, 2};
constexpr int ansarr29[] = {0, 1, 3, 5, 2};
constexpr int ansarr31[] = {0, 1, 2, 4, 3};
constexpr int ansarr35[] = {0, 1, 2, 3, 4, 5};
constexpr int ansarr41[] = {0, 1, 5, 4, 2, 3};
constexpr int ansarr45[] = {0, 2, 3, 4, 1};

// clang-format off
constexpr DialLockRow kLocks[] = {
    {"zoom2",  "z2puz",  "s", 4,  ansarr2,  "puzzlesolved2",  "puzzlesolved51", "lock1"},
    {"zoom5",  "z5puz",  "s", 3,  ansarr5,  "puzzlesolved4",  "i1_hit",         "lock2"},
    {"zoom9",  "z9puz",  "s", 4,  ansarr9,  "puzzlesolved8",  "puzzlesolved52", "lock3"},
    {"zoom15", "z15puz", "s", 4,  ansarr15, "puzzlesolved12", "puzzlesolved11", "lock4"},
    {"zoom20", "z20puz", "s", 3,  ansarr20, "puzzlesolved16", "puzzlesolved15", "lock5"},
    {"zoom23", "z23puz", "q", 24, ansarr23, "puzzlesolved43", "puzzlesolved37", "lock11"},
    {"zoom29", "z29puz", "s", 4,  ansarr29, "puzzlesolved19", "puzzlesolved38", "lock6"},
    {"zoom31", "z31puz", "s", 4,  ansarr31, "puzzlesolved21", "puzzlesolved20", "lock7"},
    {"zoom35", "z35puz", "s", 5,  ansarr35, "puzzlesolved24", "puzzlesolved53", "lock8"},
    {"zoom41", "z41puz", "s", 5,  ansarr41, "puzzlesolved26", "puzzlesolved54", "lock9"},
    {"zoom45", "z45puz", "s", 4,  ansarr45, "puzzlesolved30", "puzzlesolved29", "lock10"},
};
// clang-format on

}  // namespace

std::span<const DialLockRow> dialLocks() { return kLocks; }

const DialLockRow* dialLockOf(const char* view) {
    return kit::rowNamed<DialLockRow>(kLocks, &DialLockRow::view, view);
}

}  // namespace wm::levels::level07
