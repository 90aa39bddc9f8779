// Level 8's drop rules and close views on packages made from their groups' needs.
#include <gtest/gtest.h>

#include "levels/level08/level08_needs.h"
#include "toy_rig.h"

namespace wm::test {
namespace {

namespace l8 = levels::level08;

// Piece p belongs to place a(p - 30), so 31 fills a1 and 43 fills a13. The order begins with the
// highest piece and ends with 42, which shows that the number of pieces placed opens the board,
// not a particular last piece.
TEST(Level08Scenes, TheBoardTakesItsPiecesInAnyOrderAndOpensOnTheLast) {
    ToyRig rig(l8::viewSceneNeeds1());
    rig.newGame();
    for (int p = 31; p <= 43; ++p) rig.give(p);
    rig.enter("zoom14");
    const int order[] = {43, 31, 37, 32, 33, 34, 35, 36, 38, 39, 40, 41, 42};
    for (int p : order) {
        rig.dropItem(p, "m2zoom14");
        EXPECT_TRUE(rig.at("m2zoom14/a" + std::to_string(p - 30))->visible()) << p;
        EXPECT_FALSE(rig.locked());
        EXPECT_FALSE(rig.inBar(p));
        // After 42 the board may already be leaving "s1", so the label is checked for the twelve
        // earlier pieces only.
        if (p != 42) { EXPECT_EQ(rig.at("m2zoom14")->currentLabel(), "s1"); }
    }
    rig.run(200);
    EXPECT_EQ(rig.frameOf("m2zoom14"), rig.at("m2zoom14")->totalFrames());
    EXPECT_TRUE(rig.at("m2zoom14/obj1")->visible());
}

TEST(Level08Scenes, Zoom31FillsItsSocketsInOrderWhateverPieceComes) {
    ToyRig rig(l8::viewSceneNeeds2());
    rig.newGame();
    rig.give(6);
    rig.give(4);
    rig.enter("zoom31");
    // Piece 6 comes first and sets i4_hit, the first socket's flag, not one with its own number.
    // Piece 4 then sets i5_hit, so the flags follow the order of arrival.
    rig.dropItem(6, "m3zoom31");
    EXPECT_TRUE(rig.game->flag("i4_hit"));
    EXPECT_FALSE(rig.game->flag("i6_hit"));
    EXPECT_TRUE(rig.locked());  // the socket's filling
    rig.run(500);
    EXPECT_FALSE(rig.locked());
    EXPECT_EQ(rig.frameOf("m3zoom31/a1"), rig.at("m3zoom31/a1")->totalFrames());
    rig.dropItem(4, "m3zoom31");
    EXPECT_TRUE(rig.game->flag("i5_hit"));
    rig.run(500);
    // two of three: it waits at "s1" for the third
    EXPECT_EQ(rig.at("m3zoom31")->currentLabel(), "s1");
}

TEST(Level08Scenes, Zoom18AnswersOnlyOnceTheClueIsSeenAndThePaperRead) {
    ToyRig rig(l8::viewSceneNeeds1());
    rig.newGame();
    rig.set({"clue_saw1"});
    rig.enter("zoom18");
    EXPECT_FALSE(rig.game->flag("puz16_Corrected"));
    // Entry 0 is a filler, since the dials count from 1: n1 is turned to 4, n2 to 3, n3 to 12 and
    // n4 to 8.
    const int answer[] = {0, 4, 3, 12, 8};
    for (int k = 1; k <= 4; ++k) rig.turnTo("m2zoom18/n" + std::to_string(k), answer[k]);
    // The dials stand at the right answer here, so the refusal can come only from the paper not
    // having been read.
    rig.tap("lock4");
    rig.run(500);
    EXPECT_FALSE(rig.game->flag("puz4_Corrected"));
    rig.set({"paper1_clicked"});
    // Leaving and coming back starts the view with both flags set. puz16_Corrected is then set
    // before any dial is turned, and the same answer opens the lock.
    rig.enter("main2");
    rig.enter("zoom18");
    EXPECT_TRUE(rig.game->flag("puz16_Corrected"));
    for (int k = 1; k <= 4; ++k) rig.turnTo("m2zoom18/n" + std::to_string(k), answer[k]);
    rig.tap("lock4");
    rig.run(500);
    EXPECT_TRUE(rig.game->flag("puz4_Corrected"));
    EXPECT_EQ(rig.frameOf("lock4"), 2);
}

TEST(Level08Scenes, TheScrewdriverComesBackUntilBothItsUsesAreDone) {
    ToyRig rig(l8::closeUpSceneNeeds());
    rig.newGame();
    rig.give(18);
    rig.give(13);
    rig.enter("iner10");
    rig.dropItem(18, "iner10mc");
    rig.run(500);
    EXPECT_TRUE(rig.shows(18));  // one use of two
    // The second use is recorded by setting its flag directly. The bar is checked only after the
    // view has been left and entered again.
    rig.set({"i18_hit1"});
    rig.enter("main1");
    rig.enter("iner10");
    rig.tick();
    EXPECT_FALSE(rig.inBar(18));
}

TEST(Level08Scenes, TheKeypadOpensOnItsCodeOnceTheTagIsRead) {
    ToyRig rig(l8::viewSceneNeeds1());
    rig.newGame();
    rig.enter("zoom10");
    // Each digit names its own button, so '4' taps m1zoom11/n4.
    for (char d : std::string("47652")) rig.tap(std::string("m1zoom11/n") + d);
    EXPECT_EQ(rig.at("m1zoom11/txtbox")->text(), "47652");
    EXPECT_EQ(rig.frameOf("m1zoom11/n4"), 2);
    rig.tap("m1zoom11/k");
    EXPECT_FALSE(rig.game->flag("puz9_Corrected"));
    // Clearing empties the text and also puts the pressed buttons back to frame 1, so the second
    // attempt starts from nothing.
    rig.tap("m1zoom11/c");
    EXPECT_EQ(rig.at("m1zoom11/txtbox")->text(), "");
    EXPECT_EQ(rig.frameOf("m1zoom11/n4"), 1);
    // The flag is set with the view still open and the same code is typed again, so the keypad has
    // to accept it without a new entry to the scene.
    rig.set({"clue_saw4"});
    for (char d : std::string("47652")) rig.tap(std::string("m1zoom11/n") + d);
    rig.tap("m1zoom11/k");
    EXPECT_TRUE(rig.game->flag("puz9_Corrected"));
}

TEST(Level08Scenes, TheBowLeadsToTheFlightAndTheFlightToCong) {
    ToyRig rig(l8::viewSceneNeeds2());
    rig.newGame();
    rig.set({"i25_hit"});
    rig.enter("main4");
    // The bow must already stand at "s2" because of i25_hit; otherwise the tap would test nothing,
    // so the test stops here.
    ASSERT_EQ(rig.at("bow")->currentLabel(), "s2");
    rig.tap("bow");
    EXPECT_TRUE(rig.game->flag("bow_clicked"));
    // The tap sets its flag at once, but the move to "cong" needs the flight's time to pass.
    rig.run(3000);
    EXPECT_EQ(rig.label(), "cong");
    EXPECT_TRUE(rig.shell->promo_finishload());
}

}  // namespace
}  // namespace wm::test
