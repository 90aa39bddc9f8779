// The shuffle memory of "zoom34": fourteen cards, four pairs to find in the order 3, 2, 6, 4, and
// three fixed shuffle passes after every attempt.
#include "levels/level08/tables/level_tables.h"
#include "levels/level08/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level08 {

namespace {

constexpr int mainarr[] = {0, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7};
constexpr int wordcheckarr[] = {0, 3, 2, 6, 4};
constexpr int movingarr1[] = {0, 2, 1, 4, 3, 6, 5, 8, 7, 10, 9, 12, 11, 14, 13};
constexpr int movingarr2[] = {0, 2, 9, 8, 5, 6, 7, 4, 3, 10, 1, 12, 11, 14, 13};
constexpr int movingarr3[] = {0, 10, 3, 4, 7, 6, 5, 8, 9, 2, 1, 12, 11, 14, 13};
constexpr std::span<const int> kPasses[] = {movingarr1, movingarr2, movingarr3};

}  // namespace

const kit::ShuffleMemoryTable& memory34() {
    static constexpr kit::ShuffleMemoryTable kTable{
        .name = "m3zoom34", .memory = {mainarr, wordcheckarr, kPasses}, .cardStem = "N", .cover = "mc",
        .pairGate = "i19_hit", .passSeconds = 0.8, .clickSound = kClick, .solvedFlag = "puz201_Corrected",
        .skip = {"skip_btn", "i19_hit", "skipfun34"}, .openDelayMs = 300, .openLabel = "p1", .openSound = kSlide};
    return kTable;
}

}  // namespace wm::levels::level08
