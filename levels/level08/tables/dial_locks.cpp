#include "levels/level08/tables/dial_locks.h"

#include "kit/tables/row_named.h"
#include "levels/level08/tables/level_tables.h"

namespace wm::levels::level08 {

namespace {

constexpr int ansarr2[] = {0, 1, 3, 5, 7};
constexpr int ansarr3[] = {0, 6, 7, 3, 5};
constexpr int ansarr4[] = {0, 4, 3, 12, 8};
constexpr int ansarr5[] = {0, 2, 2, 2, 2};
constexpr int ansarr6[] = {0, 6, 4, 3, 6};
constexpr int ansarr7[] = {0, 2, 6, 4, 7, 10};

constexpr DialLockRow kLocks[] = {
    {"zoom1", "m1zoom1", 4, ansarr2, "i17_hit", "puz1_Corrected", "lock1", kSlide},
    {"zoom6", "m1zoom6", 4, ansarr3, "switch_on", "puz3_Corrected", "lock3", kSlide},
    {"zoom18", "m2zoom18", 4, ansarr4, "puz16_Corrected", "puz4_Corrected", "lock4", kCboard},
    {"zoom23", "m3zoom23", 4, ansarr5, nullptr, "puz5_Corrected", "lock5", kSlide},
    {"zoom38", "m4zoom38", 4, ansarr6, "paper2_clicked", "puz6_Corrected", "lock6", kSlide},
    {"zoom40", "m4zoom40", 5, ansarr7, "puz9_Corrected", "puz7_Corrected", "lock7", kSlide},
};

}  // namespace

std::span<const DialLockRow> dialLocks() { return kLocks; }

const DialLockRow* dialLockOf(const char* view) {
    return kit::rowNamed<DialLockRow>(kLocks, &DialLockRow::view, view);
}

}  // namespace wm::levels::level08
