// Level 10's clue clips say what their pictures stand for, made from the lock and puzzle tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/manifest/needs.h"
#include "levels/level10/level10_needs.h"
#include "levels/level10/tables/dial_locks.h"
#include "tests/levels/clue_runs.h"

namespace wm::levels::level10 {
namespace {

// Every lock's code is on a clue the player can reach, as its dials show it (numbers), so a
// changed answer or a lost clue clip fails here.
TEST(Level10Clues, EveryLockHasItsCodeOnAClue) {
    const kit::Needs needs = kit::levelPackageNeeds(level10Needs());
    EXPECT_EQ(kit::needsFaults(needs), std::vector<std::string>{});
    const std::vector<std::string> clues = test::clueWords(needs);
    for (const DialLockRow& lock : dialLocks())
        EXPECT_TRUE(test::cluesCarry(clues, lock.answer.subspan(1))) << lock.view << ": " << kit::dialWords(lock.answer.subspan(1));
}

// The puzzles' clues: the taps in zoom9's order and the tile board's rows.
TEST(Level10Clues, PuzzleCluesTellTheirOrder) {
    const kit::Needs needs = kit::levelPackageNeeds(level10Needs());
    const kit::Need* taps = needs.clip("zoom8", "clue");
    ASSERT_TRUE(taps && taps->clue);
    EXPECT_EQ(taps->words, "Tap the buttons: 1, 2, 1, 1, 2, 2");
    const kit::Need* rows = needs.clip("iner9", "inpuz9");
    ASSERT_TRUE(rows && rows->clue && rows->frameWords.size() == 4u);
    EXPECT_EQ(rows->frameWords[3], "Tile rows from the top: 1, 4, 2, 3");
}

}  // namespace
}  // namespace wm::levels::level10
