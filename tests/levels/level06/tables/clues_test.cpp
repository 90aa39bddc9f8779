// Level 6's package needs show every lock's answer on a clue clip, as the dials show it, and give
// the maze cells the selection mark the code shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/manifest/clue_words.h"
#include "kit/manifest/needs.h"
#include "levels/level06/level06_needs.h"
#include "levels/level06/tables/dial_locks.h"
#include "levels/level06/tables/puzzle_tables.h"
#include "tests/levels/clue_check.h"

namespace wm::levels::level06 {
namespace {

const kit::Needs& needs() {
    static const kit::Needs n = kit::levelPackageNeeds(level06Needs());
    return n;
}

TEST(Level06Clues, EveryLockHasACluedClipWithItsAnswer) {
    EXPECT_EQ(kit::needsFaults(needs()), std::vector<std::string>{});
    test::expectLocksOnClues(needs(), dialLocks(), "dial");
}

// Each ball of the goal, named as its cell shows it, with its row and column counted from 1.
TEST(Level06Clues, TheMazeSaysItsGoalBesideIt) {
    const kit::Need* goal = needs().clip("zoom33", "puzz33/goal");
    ASSERT_TRUE(goal && goal->clue);
    for (std::string_view ball : GOAL_BALL_POSITIONS) {
        const int row = ball[0] - '0', column = ball[2] - '0', frame = ball[4] - '0';
        const kit::Need* cell = needs().clip("zoom33", "puzz33/n" + std::to_string(row * TOTAL_COLUMNS + column));
        ASSERT_TRUE(cell && frame <= static_cast<int>(cell->frameWords.size())) << ball;
        const std::string line = cell->frameWords[static_cast<size_t>(frame - 1)] + ": " + std::to_string(row + 1) + ", " +
                                 std::to_string(column + 1);
        EXPECT_NE(("\n" + goal->words + "\n").find("\n" + line + "\n"), std::string::npos) << line << " in " << goal->words;
    }
}

TEST(Level06Clues, MazeCellsHaveTheirSelectionMarkAndKeysTheirLetters) {
    for (int k = 0; k <= 62; ++k) {
        const std::string cell = "puzz33/n" + std::to_string(k);
        EXPECT_NE(needs().clip("zoom33", cell + "/mcHighLight"), nullptr) << cell;
    }
    const kit::Need* a = needs().clip("zoom32", "puzz32/n1");
    const kit::Need* z = needs().clip("zoom32", "puzz32/n26");
    ASSERT_TRUE(a && z);
    EXPECT_EQ(a->words, "A");
    EXPECT_EQ(z->words, "Z");
}

}  // namespace
}  // namespace wm::levels::level06
