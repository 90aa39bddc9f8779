// Level 7's package needs show every lock's answer on clue clips, as the dials show it (whole, or
// dial by dial with its place over several views), give every hint page its words, and show the
// drawing's loop by the numbers its points carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "kit/manifest/clue_words.h"
#include "kit/manifest/needs.h"
#include "levels/level07/level07_needs.h"
#include "levels/level07/puzzles/puzzles.h"
#include "levels/level07/tables/dial_locks.h"

namespace wm::levels::level07 {
namespace {

const kit::Needs& needs() {
    static const kit::Needs n = kit::levelPackageNeeds(level07Needs());
    return n;
}

// Every line a clue clip shows, of its own words and its frames'.
std::vector<std::string> clueLines(const kit::Needs& n) {
    std::vector<std::string> out;
    auto add = [&](const std::string& words) {
        std::istringstream in(words);
        for (std::string line; std::getline(in, line);) out.push_back(line);
    };
    for (const kit::SceneNeed& s : n.scenes)
        for (const kit::Need& c : s.clips) {
            if (!c.clue) continue;
            add(c.words);
            for (const std::string& w : c.frameWords) add(w);
        }
    return out;
}

TEST(Level07Clues, EveryLockHasItsAnswerOnClueClips) {
    EXPECT_EQ(kit::needsFaults(needs()), std::vector<std::string>{});
    const std::vector<std::string> lines = clueLines(needs());
    // a line that is s, or ends with it after a lock's name ("{zoom2} lock, first dial: 5")
    auto shown = [&](const std::string& s) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l == s || (l.ends_with(s) && (l.ends_with(" " + s) || l.ends_with(", " + s)));
        });
    };
    for (const DialLockRow& row : dialLocks()) {
        const std::string answer = kit::dialWords(row.answer.subspan(1));
        bool parts = true;
        for (int k = 1; k <= row.dials; ++k) parts = parts && shown(kit::partWords(k, "dial", std::to_string(row.answer[k])));
        EXPECT_TRUE(shown("lock: " + answer) || parts) << row.view << " wants " << answer;
        // each names the lock's view
        const std::string name = kit::sceneName(row.view) + " lock";
        bool named = true;
        for (int k = 1; k <= row.dials; ++k)
            named = named && shown(name + ", " + kit::partWords(k, "dial", std::to_string(row.answer[k])));
        EXPECT_TRUE(shown(name + ": " + answer) || named) << row.view << " is not named by its clue";
    }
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
