// Level 8's scenes on packages made from their groups' needs: the faults mended, each where the
// player meets it.
#include <gtest/gtest.h>

#include "levels/level08/level08_needs.h"
#include "toy_rig.h"

namespace wm::test {
namespace {

namespace l8 = levels::level08;

// A room's thumbnail of a lock has no dials and no confirm button: it restores itself and arms
// nothing, with no warning; the close view arms the lock on its own confirm button.
TEST(Level08Mends, RoomThumbnailsOfLocksArmOnlyWhatExists) {
    ToyRig rig(l8::viewSceneNeeds1());
    rig.newGame();
    ASSERT_EQ(rig.label(), "main1");
    EXPECT_EQ(rig.game->dialLock(), nullptr);
    rig.enter("zoom1");
    ASSERT_NE(rig.game->dialLock(), nullptr);
    rig.set({"i17_hit"});
    for (int k = 2; k <= 4; ++k) rig.turnTo("m1zoom1/n" + std::to_string(k), 2 * k - 1);
    rig.tap("lock1");
    rig.run(500);
    EXPECT_TRUE(rig.game->flag("puz1_Corrected"));
    // back in the room the solved thumbnail stands open
    rig.enter("main1");
    EXPECT_EQ(rig.frameOf("m1zoom1"), rig.at("m1zoom1")->totalFrames());
}

TEST(Level08Mends, MazeButtonsDoNothingAfterTheSolve) {
    ToyRig rig(l8::closeUpSceneNeeds());
    rig.newGame();
    rig.enter("iner6");
    for (int d : {1, 2, 2, 3, 3, 3, 3, 3, 2, 1, 1, 1, 1, 1, 2, 2, 3, 2, 2, 2, 3, 3, 3, 3, 4, 1, 1, 1, 1})
        rig.down("z33puz/R" + std::to_string(d));
    EXPECT_TRUE(rig.game->flag("puz21_Corrected"));
    EXPECT_EQ(rig.frameOf("z33puz/n12"), 2);
    EXPECT_EQ(rig.frameOf("z33puz/n47"), 3);
    rig.down("z33puz/R3");
    rig.down("z33puz/R4");
    EXPECT_EQ(rig.frameOf("z33puz/n12"), 2);
    EXPECT_EQ(rig.frameOf("z33puz/n47"), 3);
    rig.run(500);
    EXPECT_EQ(rig.at("z33puz")->currentLabel(), "s2");
    // the sticker, and the box stands at "s3"
    rig.tap("z33puz/oc");
    rig.run(500);
    EXPECT_TRUE(rig.game->flag("sticker_clicked"));
    EXPECT_EQ(rig.at("z33puz")->currentLabel(), "s3");
}

TEST(Level08Mends, TheMemorysPairsDoNotOutliveTheGame) {
    ToyRig rig(l8::viewSceneNeeds2());
    rig.newGame();
    rig.set({"i19_hit"});
    rig.enter("zoom34");
    rig.tap("m3zoom34/oc");
    rig.tick();
    ASSERT_EQ(rig.at("m3zoom34")->currentLabel(), "s2");
    rig.tap("m3zoom34/N3");
    rig.tap("m3zoom34/N10");
    EXPECT_TRUE(rig.locked());  // the shuffle
    rig.run(3000);
    EXPECT_FALSE(rig.locked());
    EXPECT_EQ(rig.toys().puzzles.memory34.memory().next(), 2);
    // the found faces stay shown after the shuffle
    for (int k = 1; k <= 14; ++k)
        if (rig.frameOf("m3zoom34/N" + std::to_string(k)) == 3) { EXPECT_EQ(rig.frameOf("m3zoom34/N" + std::to_string(k) + "/mc"), 2); }
    rig.toys().resets();  // what Play and Play Again do
    EXPECT_EQ(rig.toys().puzzles.memory34.memory().next(), 1);
    EXPECT_FALSE(rig.toys().puzzles.memory34.memory().found(3));
}

TEST(Level08Mends, SwappedTilesLandWholeAndASolvedSwapStandsAtS3) {
    {
        ToyRig rig(l8::viewSceneNeeds1());
        rig.newGame();
        rig.set({"i18_hit1"});
        rig.enter("zoom15");
        ASSERT_EQ(rig.at("m2zoom15")->currentLabel(), "s2");
        EXPECT_EQ(rig.frameOf("m2zoom15/N9"), 3);
        rig.tap("m2zoom15/N1");
        rig.tap("m2zoom15/N9");
        rig.run(1500);
        EXPECT_EQ(rig.frameOf("m2zoom15/N1"), 3);
        EXPECT_EQ(rig.frameOf("m2zoom15/N9"), 1);
        EXPECT_DOUBLE_EQ(rig.at("m2zoom15/N1")->scaleX(), 1);
        EXPECT_DOUBLE_EQ(rig.at("m2zoom15/N9")->scaleY(), 1);
        // two tiles of one picture never swap
        rig.tap("m2zoom15/N1");
        rig.tap("m2zoom15/N3");
        rig.run(1500);
        EXPECT_EQ(rig.frameOf("m2zoom15/N1"), 3);
        EXPECT_EQ(rig.frameOf("m2zoom15/N3"), 3);
    }
    ToyRig rig(l8::viewSceneNeeds1());
    rig.newGame();
    rig.set({"i18_hit1", "puz17_Corrected"});
    rig.enter("zoom15");
    EXPECT_EQ(rig.at("m2zoom15")->currentLabel(), "s3");
    EXPECT_TRUE(rig.at("m2zoom15/obj1")->visible());
}

// Once the light is on, zoom33 shows it on: "p2" is not played again and again.
TEST(Level08Mends, TheLightOfZoom33StaysOn) {
    ToyRig rig(l8::viewSceneNeeds2());
    rig.newGame();
    rig.set({"i11_hit", "switch_on"});
    rig.enter("zoom33");
    const int last = rig.at("m3zoom33")->totalFrames();
    for (int i = 0; i < 5; ++i) {
        rig.run(400);
        EXPECT_EQ(rig.frameOf("m3zoom33"), last);
    }
    EXPECT_FALSE(rig.locked());
}

TEST(Level08Mends, ItemCloseUpsAreNoResumePoint) {
    ToyRig rig(l8::closeUpSceneNeeds());
    rig.newGame();
    rig.give(8);
    rig.down("mcContent/mcContainer/i1");
    rig.tick();
    ASSERT_EQ(rig.label(), "iner1");
    EXPECT_EQ(rig.game->currentlabel, "main1");
    rig.game->storeData();
    EXPECT_EQ(rig.readSave().get("labelname").asString(), "main1");
}

}  // namespace
}  // namespace wm::test
