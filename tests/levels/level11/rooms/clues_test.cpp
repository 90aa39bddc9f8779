// Level 11's clue clips say what their pictures stand for, made from the lock, keypad and board
// tables.
#include <gtest/gtest.h>

#include "kit/manifest/needs.h"
#include "levels/level11/level11_needs.h"
#include "levels/level11/tables/dial_locks.h"
#include "levels/level11/tables/keypad.h"
#include "tests/levels/clue_runs.h"

namespace wm::levels::level11 {
namespace {

// Every lock's code is on a clue the player can reach (whole, or a digit a piece), as its dials
// show it, so a changed answer or a lost clue clip fails here; the keypad's code likewise.
TEST(Level11Clues, EveryLockHasItsCodeOnAClue) {
    const kit::Needs needs = kit::levelPackageNeeds(level11Needs());
    EXPECT_EQ(kit::needsFaults(needs), std::vector<std::string>{});
    const std::vector<std::string> clues = test::clueWords(needs);
    for (const DialLockRow& lock : dialLocks())
        EXPECT_TRUE(test::cluesCarry(clues, lock.answer.subspan(1))) << lock.view << ": " << kit::dialWords(lock.answer.subspan(1));
    const kit::Need* dark = needs.clip("zoom49", "darkbox/code");
    ASSERT_TRUE(dark && dark->clue);
    EXPECT_NE(dark->words.find(kKeypadCodeDefault), std::string::npos) << dark->words;
}

// The hint pages of the hex board and the two slides have words, and tell the goal as the cells
// show it: the hex board's first row is empty, 1, 1, 2, 2, empty.
TEST(Level11Clues, HintPagesTellTheGoal) {
    const kit::Needs needs = kit::levelPackageNeeds(level11Needs());
    const std::pair<const char*, const char*> kHints[] = {
        {"zoom34", "hint_btn"}, {"zoom63", "puzzle_clip3/hint_btn"}, {"zoom67", "hint_btn2"}};
    for (auto [scene, path] : kHints) {
        const kit::Need* hint = needs.clip(scene, path);
        ASSERT_TRUE(hint && hint->clue) << scene;
        ASSERT_EQ(hint->frameWords.size(), 3u) << scene;
        EXPECT_NE(hint->frameWords[2].find("Hint: "), std::string::npos) << scene;
    }
    EXPECT_NE(needs.clip("zoom34", "hint_btn")->frameWords[2].find("\nempty, 1, 1, 2, 2, empty\n"), std::string::npos);
    EXPECT_NE(needs.clip("zoom67", "hint_btn2")->frameWords[2].find("place by place: empty, 5, 3, 6, 4, 7, 2, 6, 3, 5"),
              std::string::npos);
}

}  // namespace
}  // namespace wm::levels::level11
