// Level 9's clue clips say what their pictures stand for, made from the lock rows.
#include <gtest/gtest.h>

#include "kit/manifest/needs.h"
#include "levels/level09/level09_needs.h"
#include "levels/level09/views_1/dial_locks.h"
#include "tests/levels/clue_runs.h"

namespace wm::levels::level09 {
namespace {

// Both locks' codes are on a clue the player can reach, as the dials show them, so a changed
// answer or a lost clue clip fails here.
TEST(Level09Clues, EveryLockHasItsCodeOnAClue) {
    const kit::Needs needs = kit::levelPackageNeeds(level09Needs());
    EXPECT_EQ(kit::needsFaults(needs), std::vector<std::string>{});
    const std::vector<std::string> clues = test::clueWords(needs);
    for (const char* view : kDialLockViews) {
        ASSERT_EQ(lockAnswer(view).size(), 4u) << view;
        EXPECT_TRUE(test::cluesCarry(clues, lockAnswer(view))) << view << ": " << kit::dialWords(lockAnswer(view));
    }
}

}  // namespace
}  // namespace wm::levels::level09
