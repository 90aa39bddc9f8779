#include "levels/level06/tables/dial_locks.h"

#include "kit/tables/row_named.h"

namespace wm::levels::level06 {

namespace {

// The answer lists under the class's names.
constexpr int ansarrz13[] = {0, 4, 3, 1, 2};
constexpr int ansarrz22[] = {0, 2, 10, 8, 7};
constexpr int ansarrz26[] = {0, 2, 6, 5, 7, 3};
constexpr int ansarrz28[] = {0, 3, 6, 2, 8, 4, 7, 1, 5};
constexpr int ansarrz31[] = {0, 9, 6, 4, 1};
// dials 1 to 19 on frame 2, 20 to 27 on frame 1
constexpr int ansarrz37[] = {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr int ansarrz44[] = {0, 3, 5, 1};
constexpr int ansarrz46[] = {0, 2, 1, 4, 3};
constexpr int ansarrz51[] = {0, 2, 1, 2, 2, 1, 1, 2, 2, 1, 1};
constexpr int ansarrz55[] = {0, 1, 5, 4, 2, 3};
constexpr int ansarrz58[] = {0, 2, 3, 3, 3, 2};

// clang-format off
constexpr DialLockRow kLocks[] = {
//   scene     clip      dials answer     solved            clue               confirm
    {"zoom13", "puzz13", 4,  ansarrz13, "puzzlesolved10", "puzzlesolved53", "lz13"},
    {"zoom22", "puzz22", 4,  ansarrz22, "puzzlesolved13", "puzzlesolved12", "lz22"},
    {"zoom26", "puzz26", 5,  ansarrz26, "puzzlesolved15", "puzzlesolved14", "lz26"},
    {"zoom28", "puzz28", 8,  ansarrz28, "puzzlesolved16", "puzzlesolved62", "lz28", ConfirmRest::Frame1},
    {"zoom31", "puzz31", 4,  ansarrz31, "puzzlesolved19", "puzzlesolved54", "lz31"},
    {"zoom37", "puzz37", 27, ansarrz37, "puzzlesolved20", "puzzlesolved50", "lz37", ConfirmRest::Frame2},
    {"zoom44", "puzz44", 3,  ansarrz44, "puzzlesolved27", "puzzlesolved26", "lz44"},
    {"zoom46", "puzz46", 4,  ansarrz46, "puzzlesolved32", "puzzlesolved55", "lz46"},
    {"zoom51", "puzz51", 10, ansarrz51, "puzzlesolved36", "puzzlesolved43", "lz51"},
    {"zoom55", "puzz55", 5,  ansarrz55, "puzzlesolved40", "puzzlesolved51", "lz55"},
    // the final door: opened, it rests at its handle with the button at frame 1
    {"zoom58", "puzz58", 5,  ansarrz58, "puzzlesolved41", "puzzlesolved57", "lz58", ConfirmRest::Frame1},
};
// clang-format on

}  // namespace

std::span<const DialLockRow> dialLocks() { return kLocks; }

const DialLockRow* dialLockOf(const char* scene) {
    return kit::rowNamed<DialLockRow>(kLocks, &DialLockRow::scene, scene);
}

}  // namespace wm::levels::level06
