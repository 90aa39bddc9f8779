// Every dial lock of level 1 has a clue that shows its code as its dials do, and the clues are
// made from the tables: the package a player sees cannot hide or misstate a code.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "kit/manifest/needs.h"
#include "levels/level01/level01_clues.h"
#include "levels/level01/level01_needs.h"
#include "levels/level01/tables/level01_tables.h"
#include "levels/level01/tables/puzzle_tables.h"
#include "levels/level01/views/b/views_b_needs.h"
#include "tests/levels/clue_check.h"

namespace wm::levels::level01 {
namespace {

TEST(Level1Clues, EveryDialLockHasAClueWithItsCode) {
    const kit::Needs needs = kit::levelPackageNeeds(level01Needs());
    EXPECT_EQ(kit::needsFaults(needs), std::vector<std::string>{});
    const std::vector<std::string> clues = test::clueWords(needs);
    for (const DialLockRow& row : dialLocks()) {
        SCOPED_TRACE(row.answerName);
        const std::string lock = std::string(row.clip) + "/N";
        std::vector<std::string> shown;
        for (int k = 1; k <= row.dials; ++k)
            shown.push_back(test::dialShows(needs, row.view, lock + std::to_string(k), row.answer[k]));
        EXPECT_TRUE(test::cluesCarry(clues, shown)) << "no clue shows " << ::testing::PrintToString(shown);
        const char* namedBy = cluesNameViewBy(row.view);
        EXPECT_TRUE(test::cluesCarry(test::cluesNaming(clues, namedBy), shown)) << "no clue names " << namedBy;
    }
}

// A clue names its lock as a player finds it: by a room's view, even for the lock on an item (the
// box of "iner12" is taken in "zoom58", "Room 11, box").
TEST(Level1Clues, EveryLockIsNamedByARoomsView) {
    for (const DialLockRow& row : dialLocks()) {
        SCOPED_TRACE(row.answerName);
        EXPECT_EQ(std::string_view(cluesNameViewBy(row.view)).substr(0, 4), "zoom");
    }
    EXPECT_STREQ(cluesNameViewBy("iner12"), "zoom58");
}

// The sliding tiles stand as their neighbour table links them: two places meet on the board (share
// an edge) exactly when a tile slides from one to the other, and the needs place each tile so.
TEST(Level1Clues, TheSlidingTilesStandAsTheyAreLinked) {
    const auto meet = [](const TileCell& a, const TileCell& b) {
        const bool sameRow = a.row == b.row && (a.col + a.cols == b.col || b.col + b.cols == a.col);
        const bool stacked = (a.row + 1 == b.row || b.row + 1 == a.row) && a.col < b.col + b.cols && b.col < a.col + a.cols;
        return sameRow || stacked;
    };
    const kit::SlidingTiles tiles({.start = hfrmArr, .goal = kTileGoal, .neighbours = cArr});
    for (int p = 1; p <= 16; ++p)
        for (int q = 1; q <= 16; ++q)
            if (p != q) {
                EXPECT_EQ(meet(kTileCells[p], kTileCells[q]), tiles.linked(p, q)) << p << " and " << q;
            }
    const kit::Needs needs = kit::levelPackageNeeds(level01Needs());
    for (int p = 1; p <= 16; ++p) {
        const kit::Need* tile = needs.clip("zoom46", "fmain9_puz1/m" + std::to_string(p));
        ASSERT_NE(tile, nullptr) << p;
        EXPECT_TRUE(tile->x && tile->y) << p;
    }
}

// The check itself: a code only in part, or inside a longer one, is not carried.
TEST(Level1Clues, ACodeCountsWholeOrADialAView) {
    const std::vector<std::string> spread = {"Box lock, first dial: 5", "Box lock, second dial: 6"};
    EXPECT_TRUE(test::cluesCarry(spread, {"5", "6"}));
    EXPECT_FALSE(test::cluesCarry(spread, {"5", "6", "8"}));
    EXPECT_TRUE(test::cluesCarry({"Room 2 lock: 1 9 8 10"}, {"1", "9", "8", "10"}));
    EXPECT_FALSE(test::cluesCarry({"Room 2 lock: 1 9 8 10"}, {"9", "8"}));
    EXPECT_FALSE(test::cluesCarry({"Room 2 lock: 1 9 8 10"}, {"1", "9", "8", "1"}));
}

}  // namespace
}  // namespace wm::levels::level01
