#include "levels/level11/tables/dial_locks.h"

#include "kit/tables/row_named.h"

namespace wm::levels::level11 {

namespace {

// The answer lists under the class's names.
constexpr int num1_array[] = {0, 3, 4, 2, 1};
constexpr int ansarr16[] = {0, 1, 4, 3, 2};
constexpr int ansarr23[] = {0, 2, 1, 3, 4};
constexpr int ansarr32[] = {0, 1, 2, 4, 8};
constexpr int ansarr45[] = {0, 4, 3, 1, 2};
constexpr int ansarr47[] = {0, 4, 2, 3, 1};
constexpr int ansarr48[] = {0, 2, 2, 2, 2};
constexpr int ansarr51[] = {0, 9, 6, 7, 8, 3, 2, 1, 4, 5};
constexpr int ansarr65[] = {0, 2, 4, 9};

// clang-format off
constexpr DialLockRow kLocks[] = {
    {"zoom5",  "num_clip1", "N", 4, num1_array, "num1_Corrected", "puzzlesolved24", "s22", "num_clip1/lock7"},
    {"zoom16", "num_clip2", "N", 4, ansarr16,   "num2_Corrected", "puzzlesolved44", "s2",  "num_clip2/lock8"},
    {"zoom23", "num_clip3", "q", 4, ansarr23,   "puzzlesolved2",  "puzzlesolved1",  "a1",  "lock1"},
    {"zoom32", "num_clip4", "q", 4, ansarr32,   "puzzlesolved4",  "tube1_hit",      "a1",  "lock2"},
    {"zoom45", "num_clip5", "q", 4, ansarr45,   "puzzlesolved5",  "puzzlesolved23", "a2",  "num_clip5/lock3"},
    {"zoom47", "num_clip6", "q", 4, ansarr47,   "puzzlesolved7",  "puzzlesolved32", "a2",  "num_clip6/lock4"},
    {"zoom48", "box4",      "q", 4, ansarr48,   "puzzlesolved10", nullptr,          "a4",  nullptr},
    {"zoom51", "num_clip7", "q", 9, ansarr51,   "puzzlesolved12", "puzzlesolved40", "a1",  "num_clip7/lock5"},
    {"zoom65", "num_clip8", "q", 3, ansarr65,   "puzzlesolved13", "puzzlesolved28", "a1",  "lock6"},
};
// clang-format on

}  // namespace

std::span<const DialLockRow> dialLocks() { return kLocks; }

const DialLockRow* dialLockOf(const char* scene) {
    return kit::rowNamed<DialLockRow>(kLocks, &DialLockRow::scene, scene);
}

}  // namespace wm::levels::level11
