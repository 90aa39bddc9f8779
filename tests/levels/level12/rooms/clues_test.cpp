// Level 12's clue clips say what their pictures stand for, made from the lock and puzzle tables.
#include <gtest/gtest.h>

#include "kit/manifest/needs.h"
#include "levels/level12/level12_needs.h"
#include "levels/level12/puzzles/twin_discs.h"
#include "levels/level12/tables/dial_locks.h"
#include "tests/levels/clue_check.h"

namespace wm::levels::level12 {
namespace {

// Every lock's code is on a clue the player can reach, as its dials show it, so a changed answer
// or a lost clue clip fails here.
TEST(Level12Clues, EveryLockHasItsCodeOnAClue) {
    const kit::Needs needs = kit::levelPackageNeeds(level12Needs());
    EXPECT_EQ(kit::needsFaults(needs), std::vector<std::string>{});
    test::expectLocksOnClues(needs, dialLocks());
}

// The recorder's order and the wheels' goal, on the views whose seeing is their puzzles' clue.
TEST(Level12Clues, PuzzleCluesTellTheirOrderAndGoal) {
    const kit::Needs needs = kit::levelPackageNeeds(level12Needs());
    const kit::Need* order = needs.clip("iner3", "clue");
    ASSERT_TRUE(order && order->clue);
    EXPECT_EQ(order->words, kit::sceneName("zoom24") + ": recorder keys in order: S1, S2, S3, S4");
    const kit::Need* dust = needs.clip("zoom20", "fzoom20_dust");
    ASSERT_TRUE(dust && dust->clue && dust->frameWords.size() == 6u);
    EXPECT_EQ(dust->frameWords[5], kit::sceneName("zoom22") + ": fill each outer wheel with one picture: wheel 1: 2, wheel 2: 3, wheel 3: 4, wheel 4: 1");
}

// The plate's close-up gives each goal place of the twin discs and the piece it must show, as
// the places' frames number the pieces.
TEST(Level12Clues, PlateShowsTheDiscsGoal) {
    const kit::Needs needs = kit::levelPackageNeeds(level12Needs());
    const kit::Need* plate = needs.clip("iner7", "clue");
    ASSERT_TRUE(plate && plate->clue);
    ASSERT_FALSE(TwinDiscs::goal().empty());
    for (const TwinDiscs::GoalPlace& g : TwinDiscs::goal()) {
        const std::string disc = "disc " + std::to_string(g.disc) + ":";
        const size_t from = plate->words.find(disc);
        ASSERT_NE(from, std::string::npos) << plate->words;
        const size_t to = plate->words.find("; disc", from);
        const std::string part = plate->words.substr(from, to == std::string::npos ? std::string::npos : to - from);
        EXPECT_NE(part.find("place " + std::to_string(g.place) + " shows " + std::to_string(g.picture)), std::string::npos)
            << part;
        const kit::Need* place = needs.clip("zoom33", "twopuz/M" + std::to_string(g.disc) + "/a" + std::to_string(g.place));
        ASSERT_TRUE(place);
        EXPECT_GE(place->frames, g.picture);
    }
}

}  // namespace
}  // namespace wm::levels::level12
