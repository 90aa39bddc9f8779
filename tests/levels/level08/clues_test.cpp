// Level 8's package needs show every lock's answer on clue clips, as the dials show it (whole, or
// dial by dial with its place over several views), show every row of sequence buttons in the
// order of its answer by the numbers its buttons carry, and give every hint page its words.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "kit/manifest/clue_words.h"
#include "kit/manifest/needs.h"
#include "levels/level08/level08_needs.h"
#include "levels/level08/tables/dial_locks.h"
#include "levels/level08/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level08 {
namespace {

const kit::Needs& needs() {
    static const kit::Needs n = kit::levelPackageNeeds(level08Needs());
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

TEST(Level08Clues, EveryLockHasItsAnswerOnClueClips) {
    EXPECT_EQ(kit::needsFaults(needs()), std::vector<std::string>{});
    const std::vector<std::string> lines = clueLines(needs());
    // a line that is s, or ends with it after a lock's name ("{zoom18} lock, first dial: 5")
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

TEST(Level08Clues, EverySequenceIsShownByItsButtonsNumbers) {
    const std::vector<std::string> lines = clueLines(needs());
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
