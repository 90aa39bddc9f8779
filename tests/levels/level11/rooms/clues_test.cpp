// Level 11's clue clips say what their pictures stand for, made from the lock, keypad and board
// tables.
#include <gtest/gtest.h>

#include "kit/manifest/needs.h"
#include "levels/level11/close_ups/close_ups.h"
#include "levels/level11/level11_needs.h"
#include "levels/level11/tables/dial_locks.h"
#include "levels/level11/tables/keypad.h"
#include "tests/levels/clue_check.h"

namespace wm::levels::level11 {
namespace {

// Every lock's code is on a clue the player can reach (whole, or a digit a piece), as its dials
// show it, so a changed answer or a lost clue clip fails here; the keypad's code likewise.
TEST(Level11Clues, EveryLockHasItsCodeOnAClue) {
    const kit::Needs needs = kit::levelPackageNeeds(level11Needs());
    EXPECT_EQ(kit::needsFaults(needs), std::vector<std::string>{});
    test::expectLocksOnClues(needs, dialLocks());
    const kit::Need* dark = needs.clip("zoom49", "darkbox/code");
    ASSERT_TRUE(dark && dark->clue);
    EXPECT_NE(dark->words.find(kKeypadCodeDefault), std::string::npos) << dark->words;
}

// The hint pages of the hex board and the two slides have words, and tell the goal as the cells
// show it: the hex board's first row is empty, 1, 1, 2, 2, empty. A hint's words stand on its
// button's open frame, or (the hex board's, beside a large board) on a page of the button shown
// only on that frame.
TEST(Level11Clues, HintPagesTellTheGoal) {
    constexpr int kOpen = 3;
    const kit::Needs needs = kit::levelPackageNeeds(level11Needs());
    struct Hint {
        const char* scene;
        const char* button;
        const char* page;  // nullptr: the words are the button's own, on its open frame
    };
    constexpr Hint kHints[] = {
        {"zoom34", "hint_btn", "hint_btn/page"}, {"zoom63", "puzzle_clip3/hint_btn", nullptr}, {"zoom67", "hint_btn2", nullptr}};
    auto wordsOf = [&](const Hint& h) {
        const kit::Need* button = needs.clip(h.scene, h.button);
        EXPECT_TRUE(button && button->frames == kOpen) << h.scene;
        const kit::Need* words = needs.clip(h.scene, h.page ? h.page : h.button);
        if (!words || !words->clue) return std::string();
        if (h.page) {
            EXPECT_EQ(words->on.firstOn(kOpen), kOpen) << h.scene;
            EXPECT_EQ(words->on.lastOn(kOpen), kOpen) << h.scene;
            return words->words;
        }
        return words->frameWords.size() == kOpen ? words->frameWords[kOpen - 1] : std::string();
    };
    for (const Hint& h : kHints) EXPECT_NE(wordsOf(h).find("Hint: "), std::string::npos) << h.scene;
    EXPECT_NE(wordsOf(kHints[0]).find("\nempty, 1, 1, 2, 2, empty\n"), std::string::npos);
    EXPECT_NE(wordsOf(kHints[2]).find("place by place: empty, 5, 3, 6, 4, 7, 2, 6, 3, 5"), std::string::npos);
}

// The stethoscope box's dials: each frame shows its position, and the target frame, alone, the
// stethoscope's click, so the four targets are found by turning (and a changed target moves the
// click).
TEST(Level11Clues, StethoscopeClicksOnEachDialsTarget) {
    const kit::Needs needs = kit::levelPackageNeeds(level11Needs());
    for (int dial = 1; dial <= 4; ++dial) {
        const std::string path = "box10/s" + std::to_string(dial);
        const kit::Need* n = needs.clip("iner5", path);
        ASSERT_TRUE(n && n->clue) << path;
        ASSERT_EQ(static_cast<int>(n->frameWords.size()), StethoscopeDials::kPositions) << path;
        int clicks = 0;
        for (int f = 1; f <= StethoscopeDials::kPositions; ++f) {
            const std::string& w = n->frameWords[static_cast<size_t>(f - 1)];
            EXPECT_EQ(w.rfind(std::to_string(f), 0), 0u) << path << " frame " << f << ": " << w;
            const bool click = w.find("click") != std::string::npos;
            EXPECT_EQ(click, StethoscopeDials::onTarget(dial, f)) << path << " frame " << f;
            clicks += click;
        }
        EXPECT_EQ(clicks, 1) << path;
    }
}

}  // namespace
}  // namespace wm::levels::level11
