// Level 10's clue clips say what their pictures stand for, made from the lock and puzzle tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/manifest/needs.h"
#include "levels/level10/common/slot_filling.h"
#include "levels/level10/level10_needs.h"
#include "levels/level10/tables/dial_locks.h"
#include "levels/level10/tables/puzzle_rows.h"
#include "tests/levels/clue_check.h"

namespace wm::levels::level10 {
namespace {

// Every lock's code is on a clue the player can reach, as its dials show it (numbers), so a
// changed answer or a lost clue clip fails here.
TEST(Level10Clues, EveryLockHasItsCodeOnAClue) {
    const kit::Needs needs = kit::levelPackageNeeds(level10Needs());
    EXPECT_EQ(kit::needsFaults(needs), std::vector<std::string>{});
    test::expectLocksOnClues(needs, dialLocks());
}

// The puzzles' clues: the taps in zoom9's order and the tile board's rows.
TEST(Level10Clues, PuzzleCluesTellTheirOrder) {
    const kit::Needs needs = kit::levelPackageNeeds(level10Needs());
    const kit::Need* taps = needs.clip("zoom8", "clue");
    ASSERT_TRUE(taps && taps->clue);
    EXPECT_EQ(taps->words, kit::sceneName("zoom9") + ": tap the buttons: 1, 2, 1, 1, 2, 2");
    const kit::Need* rows = needs.clip("iner9", "inpuz9");
    ASSERT_TRUE(rows && rows->clue && rows->frameWords.size() == 4u);
    EXPECT_EQ(rows->frameWords[3], kit::sceneName("zoom51") + ": tile rows from the top: 1, 4, 2, 3");
}

// "n2n4" or {"n16", "n11"} as the buttons' own words show them: "2, 4".
std::string asNumbers(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n.substr(1);
    return out;
}

// The words of a clip's frame (0: its own), where a player reads them.
std::string wordsOf(const kit::Needs& needs, const char* scene, const char* path, int frame) {
    const kit::Need* n = needs.clip(scene, path);
    if (!n) return std::string("no ") + path + " in " + scene;
    if (frame == 0) return n->words;
    return frame <= static_cast<int>(n->frameWords.size()) ? n->frameWords[static_cast<size_t>(frame - 1)] : "";
}

// The orders of the puzzles with steps of their own, each where its gate shows it, and the
// buttons they name carry those numbers.
TEST(Level10Clues, OwnPuzzleCluesTellTheirOrder) {
    const kit::Needs needs = kit::levelPackageNeeds(level10Needs());
    std::vector<std::string> remote;
    for (size_t at = 0; at < remoteTaps17().size(); at = remoteTaps17().find('n', at + 1))
        remote.emplace_back(remoteTaps17().substr(at, remoteTaps17().find('n', at + 1) - at));
    const std::vector<std::string> lights(lightOrder21().begin(), lightOrder21().end());
    std::vector<std::string> glass, counters;
    for (size_t k = 1; k < glassSteps46().size(); ++k) glass.push_back("n" + std::to_string(glassSteps46()[k]));
    for (size_t k = 1; k < counterGoal34().size(); ++k) counters.push_back("n" + std::to_string(counterGoal34()[k]));
    struct Case {
        const char* scene;
        const char* path;
        int frame;
        std::string order;
    };
    std::vector<Case> cases = {
        {"zoom15", "puzz15/arrow1", 5, asNumbers(remote)},
        {"zoom20", "puzz20", 7, asNumbers(lights)},
        {"iner8", "clue", 0, asNumbers(glass)},
        {"zoom34", "puzz34", 1, asNumbers(counters)},
    };
    const char* const gates[] = {"zoom26", "zoom27", "zoom28", "zoom29"};
    for (size_t k = 0; k < lampPairs30().size(); ++k) {
        const LampPair& p = lampPairs30()[k];
        cases.push_back({gates[k], "clue", 0, std::string(p.first + 1) + ", then " + (p.second + 1)});
    }
    for (const Case& c : cases) {
        const kit::Need* n = needs.clip(c.scene, c.path);
        ASSERT_TRUE(n && n->clue) << c.scene << " " << c.path;
        const std::string words = wordsOf(needs, c.scene, c.path, c.frame);
        EXPECT_NE(words.find(c.order), std::string::npos) << c.scene << ": " << words << " lacks " << c.order;
    }
    for (const std::string& b : remote) EXPECT_EQ(wordsOf(needs, "zoom17", ("puzz17/" + b).c_str(), 0), b.substr(1));
    for (const std::string& b : lights) EXPECT_EQ(wordsOf(needs, "zoom21", ("puzz21/" + b).c_str(), 1), b.substr(1));
    for (const LampPair& p : lampPairs30())
        for (const char* b : {p.first, p.second}) EXPECT_EQ(wordsOf(needs, "zoom30", (std::string("puzz30/") + b).c_str(), 0), b + 1);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(wordsOf(needs, "zoom46", "puzz46/glass", k), std::to_string(k));
}

// zoom16: every piece is named by the slot it fits, on its wheel, in the hole and in the slot it
// fills; the puzzle's words give each piece's wheel setting and the setting that moves it on.
TEST(Level10Clues, SlotPiecesNameTheSlotTheyFit) {
    const kit::Needs needs = kit::levelPackageNeeds(level10Needs());
    const std::string rules = wordsOf(needs, "zoom16", "puzz16", 1);
    for (const SlotFilling::PieceRow& r : SlotFilling::pieces()) {
        const std::string piece = std::to_string(r.fits);
        const std::string at = std::string("puzz16/") + r.wheel + "/" + r.piece;
        EXPECT_EQ(wordsOf(needs, "zoom16", at.c_str(), 0), piece) << at;
        EXPECT_EQ(wordsOf(needs, "zoom16", "puzz16/hole", r.hole), "piece " + piece);
        for (int slot = 1; slot <= SlotFilling::kSlots; ++slot) {
            const std::string path = "puzz16/n" + std::to_string(slot);
            EXPECT_EQ(wordsOf(needs, "zoom16", path.c_str(), r.fits), "slot " + piece) << path;
            EXPECT_EQ(wordsOf(needs, "zoom16", path.c_str(), r.filled), piece + " in") << path;
        }
        std::string setting;
        for (int w : r.wheels) setting += (setting.empty() ? "" : " ") + (w ? std::to_string(w) : std::string("-"));
        EXPECT_NE(rules.find(piece + ": " + setting), std::string::npos) << rules;
    }
    EXPECT_EQ(wordsOf(needs, "zoom16", "puzz16/hole", 1), "empty hole");
    std::string transfer;
    for (int w : SlotFilling::transferSetting()) transfer += (transfer.empty() ? "" : " ") + std::to_string(w);
    EXPECT_NE(rules.find("At " + transfer), std::string::npos) << rules;
}

}  // namespace
}  // namespace wm::levels::level10
