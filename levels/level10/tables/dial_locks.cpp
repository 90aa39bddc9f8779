#include "levels/level10/tables/dial_locks.h"

#include "kit/tables/row_named.h"

namespace wm::levels::level10 {

namespace {

// The answer lists under the class's names.
constexpr int ansarrz1[] = {0, 3, 5, 4, 2, 6};
constexpr int ansarrz4[] = {0, 1, 2, 3, 4};
constexpr int ansarrz7[] = {0, 3, 3, 3, 1, 1, 1, 1, 4, 4, 4};
constexpr int ansarrz10[] = {0, 8, 4, 5, 9};
constexpr int ansarrz12[] = {0, 6, 5, 2, 5, 6};
constexpr int ansarrz13[] = {0, 2, 3, 4, 1};
constexpr int ansarrz19[] = {0, 4, 1, 2, 3};
constexpr int ansarrz17[] = {0, 1, 2, 1, 2, 1, 2, 2, 1};  // zoom24's
constexpr int ansarrz32[] = {0, 5, 3, 2, 4};
constexpr int ansarrz33[] = {0, 3, 4, 1, 2};
constexpr int ansarrz37[] = {0, 4, 1, 4, 2, 4, 3, 1, 3, 2};
constexpr int ansarrz41[] = {0, 2, 1, 4, 3};
constexpr int ansarrz42[] = {0, 3, 4, 2, 1, 3};
constexpr int ansarrz45[] = {0, 5, 4, 3, 2};
constexpr int ansarrz49[] = {0, 4, 3, 1, 5, 2};
constexpr int ansarrz55[] = {0, 4, 8, 6, 3};

// clang-format off
constexpr DialLockRow kLocks[] = {
//   scene     clip      dials answer     solved            clue               confirm
    {"zoom1",  "puzz1",  5,  ansarrz1,  "puzzlesolved1",  nullptr,           "lz1"},
    {"zoom4",  "puzz4",  4,  ansarrz4,  "puzzlesolved2",  "chipsel_hit",     "lz4"},
    {"zoom7",  "puzz7",  10, ansarrz7,  "puzzlesolved47", nullptr,           "lz7"},   // armed at frame 2
    {"zoom10", "puzz10", 4,  ansarrz10, "puzzlesolved49", nullptr,           "lz10"},
    {"zoom12", "puzz12", 5,  ansarrz12, "puzzlesolved6",  "fullremote_hit",  "lz12"},
    {"zoom13", "puzz13", 4,  ansarrz13, "puzzlesolved7",  "puzzlesolved65",  "lz13"},
    {"zoom19", "puzz19", 4,  ansarrz19, "puzzlesolved13", "puzzlesolved12",  "lz19"},
    {"zoom24", "puzz24", 8,  ansarrz17, "puzzlesolved17", "puzzlesolved16",  "lz24"},  // frame 2 leads out
    {"zoom32", "puzz32", 4,  ansarrz32, "puzzlesolved19", "puzzlesolved56",  "lz32"},
    {"zoom33", "puzz33", 4,  ansarrz33, "puzzlesolved20", "puzzlesolved37",  "lz33"},
    {"zoom37", "puzz37", 9,  ansarrz37, "puzzlesolved21", "puzzlesolved57",  "lz37"},
    {"zoom41", "puzz41", 4,  ansarrz41, "puzzlesolved27", "puzzlesolved58",  "lz41"},
    {"zoom42", "puzz42", 5,  ansarrz42, "puzzlesolved28", "puzzlesolved39",  "lz42"},
    {"zoom45", "puzz45", 4,  ansarrz45, "puzzlesolved29", "puzzlesolved59",  "lz45"},
    {"zoom49", "puzz49", 5,  ansarrz49, "puzzlesolved30", "firesymbol_hit",  "lz49"},
    {"zoom55", "puzz55", 4,  ansarrz55, "puzzlesolved31", "puzzlesolved63",  "lz55"},
};
// clang-format on

}  // namespace

std::span<const DialLockRow> dialLocks() { return kLocks; }

const DialLockRow* dialLockOf(const char* scene) {
    return kit::rowNamed<DialLockRow>(kLocks, &DialLockRow::scene, scene);
}

}  // namespace wm::levels::level10
