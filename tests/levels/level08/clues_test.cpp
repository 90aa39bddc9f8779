// Level 8's package needs show every lock's answer on clue clips, as the dials show it (whole, or
// dial by dial with its place over several views), show every row of sequence buttons in the
// order of its answer by the numbers its buttons carry, and give every hint page its words.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/manifest/clue_words.h"
#include "kit/manifest/needs.h"
#include "levels/level08/level08_needs.h"
#include "levels/level08/tables/dial_locks.h"
#include "levels/level08/tables/puzzles/puzzle_rows.h"
#include "tests/levels/clue_check.h"

namespace wm::levels::level08 {
namespace {

const kit::Needs& needs() {
    static const kit::Needs n = kit::levelPackageNeeds(level08Needs());
    return n;
}

TEST(Level08Clues, EveryLockHasItsAnswerOnClueClips) {
    EXPECT_EQ(kit::needsFaults(needs()), std::vector<std::string>{});
    test::expectLocksOnClues(needs(), dialLocks(), "dial");
}

TEST(Level08Clues, EverySequenceIsShownByItsButtonsNumbers) {
    const std::vector<std::string> lines = test::clueLines(needs());
    for (const kit::SequenceTable* t : {&sequence4(), &sequence17(), &sequence19()}) {
        // "n2n4n5": the words on n2, n4, n5, in that order
        std::string shown;
        const std::string answer = t->answer, stem = t->buttonStem;
        for (size_t at = answer.find(stem); at != std::string::npos;) {
            const size_t next = answer.find(stem, at + stem.size());
            const std::string button = std::string(t->name) + "/" + answer.substr(at, next == std::string::npos ? next : next - at);
            const kit::Need* b = needs().clip(t->view, button);
            ASSERT_TRUE(b && !b->words.empty()) << button;
            shown += (shown.empty() ? "" : " ") + b->words;
            at = next;
        }
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.ends_with(": " + shown); }))
            << t->view << " wants " << shown;
    }
}

TEST(Level08Clues, EveryHintPageSaysTheHint) {
    for (const kit::SceneNeed& s : needs().scenes)
        for (const kit::Need& c : s.clips) {
            const std::string name = c.path.substr(c.path.rfind('/') + 1);
            if (!name.starts_with("hint_btn")) continue;  // the page, not its buttons
            ASSERT_GE(c.frameWords.size(), 3u) << s.label << " " << c.path;
            EXPECT_TRUE(c.frameWords[2].starts_with("Hint: ")) << s.label << " " << c.path;
        }
}

}  // namespace
}  // namespace wm::levels::level08
