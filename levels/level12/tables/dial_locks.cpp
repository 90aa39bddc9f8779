#include "levels/level12/tables/dial_locks.h"

#include "kit/tables/row_named.h"
#include "levels/level12/tables/sounds.h"

namespace wm::levels::level12 {

namespace {

constexpr int ansarr1[] = {0, 4, 2, 1, 3};
constexpr int ansarr2[] = {0, 4, 3, 2, 1};
constexpr int ansarr3[] = {0, 5, 9, 7, 4};
constexpr int ansarr4[] = {0, 3, 9, 6, 4};
// sixteen two-frame dials of the bricks: a pattern rather than a number
constexpr int ansarr5[] = {0, 2, 2, 1, 2, 1, 1, 1, 2, 2, 1, 1, 1, 2, 1, 2, 2};

// clang-format off
constexpr DialLockRow kLocks[] = {
//   scene     answer     clip              dials answer   solved            clue         play  sound   confirm
    {"zoom7",  "ansarr1", "fzoom7_draw1",   4,  ansarr1, "num1_Corrected", "Clue1_Saw", "a1", "",     "lock1"},
    {"zoom11", "ansarr2", "fzoom11_cup1",   4,  ansarr2, "num2_Corrected", "Clue2_Saw", "b1", kSlide, "lock1"},
    {"zoom26", "ansarr3", "fzoom26_draw1",  4,  ansarr3, "num3_Corrected", "Clue3_Saw", "b1", kSlide, "lock1"},
    {"zoom35", "ansarr4", "fzoom35_draw1",  4,  ansarr4, "num4_Corrected", "Clue4_Saw", "a1", kSlide, "lock1"},
    {"zoom38", "ansarr5", "fzoom38_bricks", 16, ansarr5, "num5_Corrected", "Clue5_Saw", "b1", kSlide, nullptr},
};
// clang-format on

}  // namespace

std::span<const DialLockRow> dialLocks() { return kLocks; }

const DialLockRow* dialLockOf(const char* scene) {
    return kit::rowNamed<DialLockRow>(kLocks, &DialLockRow::scene, scene);
}

}  // namespace wm::levels::level12
