// Level 9's clue clips say what their pictures stand for, made from the lock rows.
#include <gtest/gtest.h>

#include "kit/manifest/needs.h"
#include "levels/level09/level09_needs.h"
#include "levels/level09/tables/dial_locks.h"
#include "tests/levels/clue_runs.h"

namespace wm::levels::level09 {
namespace {

// Both locks' codes are on a clue the player can reach, as the dials show them, so a changed
// answer or a lost clue clip fails here.
TEST(Level09Clues, EveryLockHasItsCodeOnAClue) {
    const kit::Needs needs = kit::levelPackageNeeds(level09Needs());
    EXPECT_EQ(kit::needsFaults(needs), std::vector<std::string>{});
    const std::vector<std::string> clues = test::clueWords(needs);
    ASSERT_EQ(dialLocks().size(), 2u);
    for (const DialLockRow& lock : dialLocks()) {
        const std::span<const int> answer = lockAnswer(lock.view);
        ASSERT_EQ(answer.size(), 4u) << lock.view;
        EXPECT_TRUE(test::cluesCarry(clues, answer)) << lock.view << ": " << kit::dialWords(answer);
    }
}

}  // namespace
}  // namespace wm::levels::level09
