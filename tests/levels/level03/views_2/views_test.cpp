// The machine, the code locks, the coin slot, the sequence buttons, the slide, the rings and the
// last lock of "zoom29" to "zoom60".
#include <gtest/gtest.h>

#include "levels/level03/tables/locks.h"
#include "levels/level03/views_2/views_2_needs.h"
#include "tests/levels/level03/rig/shop_rig.h"

namespace wm::levels::level03::test {
namespace {

// Plays the later puzzles of the level through ShopRig, using the views and sounds of this group
// alone. Each test sets up the flags and items its puzzle asks for, acts by dropping and tapping,
// and runs time on where a clip has to finish before the next step. Several tests try the puzzle
// with one condition absent first. Puzzle progress that is not a saved flag, such as a half-typed
// sequence, is read from the game's puzzles object.
const Group kViews{viewSceneNeeds2(), viewSounds2()};

TEST(Views2, ThePoweredMachineTakesEachJewelAgainAndAgainAndGivesItBack) {
    ShopRig r(kViews);
    r.startAt("zoom37", {}, {20, 21, 22});
    r.dropItem(21, "m4zoom37");
    EXPECT_FALSE(r.flag("i21_hit")) << "not at s3 yet";
    // Item 20 has to go in and the switch be tapped before a jewel is accepted; each step gets 500
    // ms to play out.
    r.dropItem(20, "m4zoom37");
    r.run(500);
    r.tap("m4zoom37/oc");
    EXPECT_TRUE(r.flag("switch_on"));
    r.run(500);
    // i21_hit stays set after the first round, so the second round proves that a flag already up
    // does not block the same jewel.
    for (int i = 0; i < 2; ++i) {
        r.dropItem(21, "m4zoom37");
        EXPECT_TRUE(r.flag("i21_hit"));
        EXPECT_TRUE(r.inBar(21));
        EXPECT_FALSE(r.shows(21));
        r.run(500);
        EXPECT_TRUE(r.shows(21)) << "round " << i;
        EXPECT_FALSE(r.locked());
    }
}

TEST(Views2, TheCodeOfZoom38WantsEveryJewelPutInAndTakesThemAll) {
    const CodeLockRow* lock = codeLockOf("m4zoom38");
    const std::vector<int> jewels{21, 22, 23, 24, 25};
    {
        ShopRig r(kViews);
        // All five jewels are in the bar but i25_hit is absent: owning a jewel is not enough, it
        // must have been put in.
        r.startAt("zoom38", {"i21_hit", "i22_hit", "i23_hit", "i24_hit"}, jewels);
        r.enter("m4zoom38", lock->answer);
        r.tap("lock9");
        EXPECT_FALSE(r.flag("puz10_Corrected"));
    }
    ShopRig r(kViews);
    r.startAt("zoom38", {"i21_hit", "i22_hit", "i23_hit", "i24_hit", "i25_hit"}, jewels);
    r.enter("m4zoom38", lock->answer);
    r.tap("lock9");
    EXPECT_TRUE(r.flag("puz10_Corrected"));
    // The jewels leave with the solve itself, before any time has run.
    for (int p : jewels) EXPECT_FALSE(r.inBar(p));
    r.run(1000);
    r.take("m4zoom38/obj1");
    EXPECT_TRUE(r.inBar(26));
}

TEST(Views2, TheCoinsGoInEitherOrderAndTheSecondOpensTheSlot) {
    ShopRig r(kViews);
    r.startAt("zoom52", {}, {36, 37});
    r.dropItem(37, "m5zoom52");
    // The flags follow the order of arrival, not the item: 37 dropped first sets i36_hit, and 36
    // dropped second sets i37_hit.
    EXPECT_TRUE(r.flag("i36_hit")) << "the first coin, whichever it is";
    r.run(500);
    EXPECT_EQ(r.frameOf("m5zoom52"), 1);
    r.dropItem(36, "m5zoom52");
    EXPECT_TRUE(r.flag("i37_hit"));
    r.run(500);
    r.take("m5zoom52/obj1");
    EXPECT_TRUE(r.inBar(38));
}

TEST(Views2, TheSequenceOpensOnlyInOrderWithTheBatteryFitted) {
    ShopRig r(kViews);
    r.startAt("zoom55");
    for (const char* n : {"n1", "n2", "n3", "n4"}) r.tap(std::string("m5zoom55/") + n);
    EXPECT_FALSE(r.flag("puz15_Corrected")) << "no battery";
    r.g().setFlag("i39_hit");
    // The presses without a battery were still recorded, so this round starts on a full entry. Its
    // n1 only empties it, and n2, n3 and n4 cannot begin the sequence; the third round is the
    // first to spell n1 to n4 from empty.
    for (const char* n : {"n1", "n2", "n3", "n4"}) r.tap(std::string("m5zoom55/") + n);
    EXPECT_FALSE(r.flag("puz15_Corrected")) << "the press after a full entry empties it";
    for (const char* n : {"n1", "n2", "n3", "n4"}) r.tap(std::string("m5zoom55/") + n);
    EXPECT_TRUE(r.flag("puz15_Corrected"));
    r.run(500);
    r.take("m5zoom55/obj1");
    EXPECT_TRUE(r.inBar(40));
}

// The slide's last vacated cell and the sequence entry belong to one game.
TEST(Views2, PuzzleStateDoesNotLeakIntoANewGame) {
    ShopRig r(kViews);
    r.startAt("zoom55");
    r.tap("m5zoom55/n1");
    r.go("zoom50");
    r.tap("m5zoom50/N13");
    EXPECT_EQ(r.g().puzzles.sequence55.entry().entered(), "n1");
    // The tile of cell 13 has just moved away, so 13 is the last cell left; 0 after the restart
    // means none has been left yet.
    EXPECT_EQ(r.g().puzzles.slide50.puzzle().lastLeft(), 13);
    r.go("zoom55");
    EXPECT_EQ(r.g().puzzles.sequence55.entry().entered(), "n1") << "an entry goes on from visit to visit";
    r.go("start");
    EXPECT_EQ(r.g().puzzles.sequence55.entry().entered(), "");
    EXPECT_EQ(r.g().puzzles.slide50.puzzle().lastLeft(), 0);
}

TEST(Views2, TheSlideMovesIntoAnEmptyNeighbourAndIsSkippedOnlyWithItsPaperRead) {
    ShopRig r(kViews);
    r.startAt("zoom50", {}, {34});
    EXPECT_FALSE(r.at("m5zoom50/skip_btn")->visible());
    const int picture = r.frameOf("m5zoom50/N13");
    r.tap("m5zoom50/N13");
    // The picture moves from cell 13 to cell 9, and the vacated cell takes frame 5.
    EXPECT_EQ(r.frameOf("m5zoom50/N9"), picture);
    EXPECT_EQ(r.frameOf("m5zoom50/N13"), 5);
    r.tap("m5zoom50/N1");  // no empty neighbour
    // The refused tap on N1 clicks as well, hence two sounds for one move.
    EXPECT_EQ(r.played(kDialClick), 2);

    ShopRig q(kViews);
    q.startAt("zoom50", {"cluepaper1_clicked"}, {34});
    EXPECT_EQ(q.frameOf("hint_btn"), 2) << "the hint waits at s2";
    q.tap("hint_btn/btn1");
    EXPECT_EQ(q.frameOf("hint_btn"), 3);
    q.tap("m5zoom50/skip_btn");
    EXPECT_TRUE(q.flag("puz19_Corrected"));
    EXPECT_FALSE(q.inBar(34));
    q.run(300);
    EXPECT_EQ(q.label(), "main5");
}

TEST(Views2, ARingTurnMovesPicturesRoundAndAPipeSendsOneOut) {
    ShopRig r(kViews);
    r.startAt("zoom56");
    r.tap("m5zoom56/n1");
    EXPECT_EQ(r.frameOf("m5zoom56/i1"), 8);
    EXPECT_EQ(r.frameOf("m5zoom56/n1"), 2);
    // The turn has put picture 8 in i1, and the pipe now carries that same 8 on to i17.
    r.tap("m5zoom56/i1");
    EXPECT_EQ(r.frameOf("m5zoom56/i17"), 8);
    EXPECT_EQ(r.frameOf("m5zoom56/i1"), 9);
    EXPECT_TRUE(r.locked()) << "while the pipe plays";
    r.run(500);
    EXPECT_FALSE(r.locked());
    r.tap("m5zoom56/i2");  // no pipe there
    EXPECT_EQ(r.frameOf("m5zoom56/i2"), 1);
}

TEST(Views2, TheLastLockAndItsThreeFoldersLeadToMain6) {
    const DialLockRow* lock = dialLockOf("m5zoom59");
    ShopRig r(kViews);
    r.startAt("zoom59", {"locket_clicked"}, {43});
    r.enter("m5zoom59", lock->answer);
    r.tap("m5zoom59/lock17");
    EXPECT_TRUE(r.flag("puz17_Corrected"));
    r.run(500);
    EXPECT_FALSE(r.inBar(43));
    // The three folders share one button: the first two taps keep the player in "zoom59", the
    // third leaves for "main6".
    r.tap("m5zoom59/oc");
    r.tap("m5zoom59/oc");
    EXPECT_EQ(r.label(), "zoom59");
    r.tap("m5zoom59/oc");
    EXPECT_EQ(r.label(), "main6");
    r.go("zoom59");
    EXPECT_EQ(r.label(), "main6") << "every later entry passes straight through";
}

}  // namespace
}  // namespace wm::levels::level03::test
