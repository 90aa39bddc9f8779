// Level 7's package needs show every lock's answer on clue clips, as the dials show it (whole, or
// dial by dial with its place over several views), give every hint page its words, and show the
// drawing's loop by the numbers its points carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/manifest/clue_words.h"
#include "kit/manifest/needs.h"
#include "levels/level07/level07_needs.h"
#include "levels/level07/puzzles/puzzles.h"
#include "levels/level07/tables/dial_locks.h"
#include "tests/levels/clue_check.h"

namespace wm::levels::level07 {
namespace {

const kit::Needs& needs() {
    static const kit::Needs n = kit::levelPackageNeeds(level07Needs());
    return n;
}

TEST(Level07Clues, EveryLockHasItsAnswerOnClueClips) {
    EXPECT_EQ(kit::needsFaults(needs()), std::vector<std::string>{});
    test::expectLocksOnClues(needs(), dialLocks(), "dial");
}

TEST(Level07Clues, EveryHintPageSaysTheHint) {
    for (const kit::SceneNeed& s : needs().scenes)
        for (const kit::Need& c : s.clips) {
            const std::string name = c.path.substr(c.path.rfind('/') + 1);
            if (!name.starts_with("hint_btn")) continue;  // the page, not its buttons
            ASSERT_GE(c.frameWords.size(), 3u) << s.label << " " << c.path;
            EXPECT_TRUE(c.frameWords[2].starts_with("Hint: ")) << s.label << " " << c.path;
        }
}

TEST(Level07Clues, TheDrawingsLoopIsShownByThePointsNumbers) {
    const kit::Need* clue = needs().clip("zoom50", "clue");
    ASSERT_TRUE(clue && clue->clue);
    // "s1s2s3s4s5s1": the words on each point, in the tour's order
    std::string shown;
    const std::string tour = strokeTours13()[0];
    for (size_t at = 0; at + 1 < tour.size(); at += 2) {
        const kit::Need* point = needs().clip("zoom13", "z13puz/" + tour.substr(at, 2));
        ASSERT_TRUE(point && !point->words.empty()) << tour.substr(at, 2);
        shown += (shown.empty() ? "" : " ") + point->words;
    }
    EXPECT_NE((clue->words + "\n").find(": " + shown + "\n"), std::string::npos) << shown << " in " << clue->words;
}

TEST(Level07Clues, TheRingsHintSaysTheSecondRingsRule) {
    const kit::Need* hint = needs().clip("zoom39", "z39puz/hint_btn1");
    ASSERT_TRUE(hint && hint->frameWords.size() >= 3);
    const std::string& page = hint->frameWords[2];
    EXPECT_NE(page.find(kit::dialWords(ringGoal39().subspan(1))), std::string::npos) << page;
    EXPECT_NE(page.find("second ring " + kit::dialWords(secondRingGoal39().subspan(1))), std::string::npos) << page;
    const auto [a, b] = secondRingEitherWay39();
    EXPECT_NE(page.find(kit::ordinalWord(a) + " and " + kit::ordinalWord(b) + " pieces either way round"), std::string::npos)
        << page;
}

}  // namespace
}  // namespace wm::levels::level07
