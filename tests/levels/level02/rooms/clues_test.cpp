// Every dial lock of level 2 has a clue that shows its code as its dials do, made from the lock
// table: the package a player sees cannot hide or misstate a code.
#include <gtest/gtest.h>

#include "kit/manifest/needs.h"
#include "levels/level02/level02_needs.h"
#include "levels/level02/tables/dial_locks.h"
#include "tests/levels/clue_check.h"

namespace wm::levels::level02 {
namespace {

TEST(Level2Clues, EveryDialLockHasAClueWithItsCode) {
    const kit::Needs needs = kit::levelPackageNeeds(level02Needs());
    EXPECT_EQ(kit::needsFaults(needs), std::vector<std::string>{});
    const std::vector<std::string> clues = test::clueWords(needs);
    for (const DialLockRow& row : dialLocks()) {
        SCOPED_TRACE(row.view);
        std::vector<std::string> shown;
        for (int k = 1; k <= row.dials; ++k)
            shown.push_back(test::dialShows(needs, row.view, std::string(row.clip) + "/" + kDialStem + std::to_string(k),
                                            row.answer[static_cast<size_t>(k)]));
        EXPECT_TRUE(test::cluesCarry(clues, shown)) << "no clue shows " << ::testing::PrintToString(shown);
    }
}

}  // namespace
}  // namespace wm::levels::level02
