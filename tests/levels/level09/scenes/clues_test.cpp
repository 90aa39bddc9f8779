// Level 9's clue clips say what their pictures stand for, made from the lock rows.
#include <gtest/gtest.h>

#include "kit/manifest/needs.h"
#include "levels/level09/level09_needs.h"
#include "levels/level09/tables/dial_locks.h"
#include "levels/level09/tables/level_tables.h"
#include "levels/level09/tables/puzzle_rows.h"
#include "tests/levels/clue_check.h"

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
        EXPECT_TRUE(test::cluesCarry(test::cluesNaming(clues, lock.view), answer)) << lock.view << " is not named by its clue";
    }
}

// The one dial's setting on zoom5 and the ring's order on the paper cut open, as the dial and the
// wheel places show them; the ring places stand as the clue reads them, the top row in ring order.
TEST(Level09Clues, PuzzleCluesTellTheirGoals) {
    const kit::Needs needs = kit::levelPackageNeeds(level09Needs());
    const kit::Need* dialClue = needs.clip("zoom5", "clue");
    ASSERT_TRUE(dialClue && dialClue->clue);
    // named by the dial's view, whose label's number is no part of the setting
    const std::string name = kit::sceneName("zoom6");
    ASSERT_TRUE(dialClue->words.starts_with(name)) << dialClue->words;
    EXPECT_EQ(test::numberRuns(dialClue->words.substr(name.size())), std::vector<std::string>{std::to_string(dialGoal6())});
    const kit::Need* dial = needs.clip("zoom6", "m2zoom6/s1");
    ASSERT_TRUE(dial);
    EXPECT_GE(dial->frames, dialGoal6());

    const kit::Need* paper = needs.clip("iner3", "iner3mc");
    ASSERT_TRUE(paper && paper->clue && !paper->frameWords.empty());
    const std::string& ring = paper->frameWords.back();
    std::string order;
    for (int w : ringGoal20()) order += (order.empty() ? "" : ", ") + std::to_string(w);
    EXPECT_NE(ring.find(order), std::string::npos) << ring;
    const kit::Need* first = needs.clip("zoom20", "m2zoom20/i1");
    const kit::Need* partner = needs.clip("zoom20", "m2zoom20/i6");
    ASSERT_TRUE(first && partner && first->x && partner->x);
    EXPECT_LT(*first->y, *partner->y);  // "the top row": the ring above the outer places
    for (int w : ringGoal20()) EXPECT_EQ(first->frameWords.at(w - 1), std::to_string(w));

    const kit::Need* drawing = needs.clip("zoom6", "m2zoom6");
    ASSERT_TRUE(drawing && drawing->clue && drawing->frameWords.size() >= 2u);
    // every stroke of the first accepted path, "n3n1..." as "3-1"
    const std::string path = drawingPaths().front();
    for (size_t at = path.find('n', 1); at != std::string::npos; at = path.find('n', at + 1)) {
        const size_t from = path.rfind('n', at - 1), to = path.find('n', at + 1);
        const std::string stroke = path.substr(from + 1, at - from - 1) + "-" + path.substr(at + 1, to == std::string::npos ? std::string::npos : to - at - 1);
        EXPECT_NE(drawing->frameWords[1].find(stroke), std::string::npos) << stroke << " in " << drawing->frameWords[1];
    }
}

}  // namespace
}  // namespace wm::levels::level09
