#include "levels/level02/tables/dial_locks.h"

#include "kit/tables/row_named.h"

namespace wm::levels::level02 {

namespace {

// The answer lists under the class's names; zoom54's lock reads the one called ansarrz40.
constexpr int ansarrz3[] = {0, 1, 4, 3};
constexpr int ansarrz5[] = {0, 1, 2, 3, 4};
constexpr int ansarrzn[] = {0, 2, 1, 3, 1, 4};
constexpr int ansarrz14[] = {0, 6, 2, 5};
constexpr int ansarrz16[] = {0, 8, 5, 7, 4};
constexpr int ansarrz18[] = {0, 4, 3, 2, 1};
constexpr int ansarrz22[] = {0, 1, 4, 7, 6, 5};
constexpr int ansarrz31[] = {0, 2, 2, 2, 2, 2, 1, 1, 1};
constexpr int ansarrz33[] = {0, 2, 5, 1, 3, 4};
constexpr int ansarrz39[] = {0, 3, 4, 1, 2};
constexpr int ansarrz46[] = {0, 1, 2, 3, 3, 4, 5, 3};
constexpr int ansarrz47[] = {0, 1, 6, 3, 7, 5};
constexpr int ansarrz49[] = {0, 4, 5, 3, 7};
constexpr int ansarrz52[] = {0, 1, 4, 7};
constexpr int ansarrz40[] = {0, 4, 8, 5, 5};
constexpr int ansarrz55[] = {0, 3, 1, 2, 1};

// clang-format off
constexpr DialLockRow kLocks[] = {
//   scene     clip      dials answer     solved            clue               play  confirm
    {"zoom3",  "puzz3",  3, ansarrz3,  "puzzlesolved3",  "puzzlesolved2",  "a1", "lz3"},
    {"zoom5",  "puzz5",  4, ansarrz5,  "puzzlesolved5",  "puzzlesolved4",  "a1", "lz5"},
    {"zoom10", "puzz10", 5, ansarrzn,  "puzzlesolved10", "puzzlesolved19", "a1", "lz10"},  // clue: zoom22 solved
    {"zoom14", "puzz14", 3, ansarrz14, "puzzlesolved11", "puzzlesolved63", "a1", "lz14"},
    {"zoom16", "puzz16", 4, ansarrz16, "puzzlesolved12", "wayclue_hit",    "a1", "lz16"},
    {"zoom18", "puzz18", 4, ansarrz18, "puzzlesolved14", "puzzlesolved13", "a1", "lz18"},
    {"zoom22", "puzz22", 5, ansarrz22, "puzzlesolved19", "puzzlesolved56", "a1", "puzz22/hit"},
    {"zoom31", "puzz31", 8, ansarrz31, "puzzlesolved25", "puzzlesolved59", "a1", "lz31"},
    {"zoom33", "puzz33", 5, ansarrz33, "puzzlesolved26", "puzzlesolved46", "a1", "lz33"},
    {"zoom39", "puzz39", 4, ansarrz39, "puzzlesolved32", "puzzlesolved65", "a1", "lz39"},
    {"zoom46", "puzz46", 7, ansarrz46, "puzzlesolved35", "puzzlesolved48", "a2", "puzz46/ok", "a2"},
    {"zoom47", "puzz47", 5, ansarrz47, "puzzlesolved36", "puzzlesolved66", "a1", "lz47"},
    {"zoom49", "puzz49", 4, ansarrz49, "puzzlesolved37", "puzzlesolved71", "a1", "lz49"},
    {"zoom52", "puzz52", 3, ansarrz52, "puzzlesolved39", "puzzlesolved57", "a1", "lz52"},
    {"zoom54", "puzz54", 4, ansarrz40, "puzzlesolved40", "money_hit",      "a1", "lz54"},
    {"zoom55", "puzz55", 4, ansarrz55, "puzzlesolved41", "puzzlesolved42", "a1", "lz55"},
};
// clang-format on

}  // namespace

std::span<const DialLockRow> dialLocks() { return kLocks; }

const DialLockRow* dialLockOf(const char* scene) {
    return kit::rowNamed<DialLockRow>(kLocks, &DialLockRow::scene, scene);
}

}  // namespace wm::levels::level02
