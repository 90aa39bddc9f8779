// Level 9's scenes on its stand-in package: the gated dispatcher, the drop rules' sockets, the
// drawing's clearing, the wheel swap's gate and the congratulation screen.
#include <gtest/gtest.h>

#include "mine_rig.h"

namespace wm::test {
namespace {

TEST(Level09Scenes, TheUpperViewsOfRoom4OpenOnlyOnceTheLadderStands) {
    MineRig r;
    r.continueAt("main4");
    r.tap("zoom45");
    EXPECT_EQ(r.label(), "main4");
    // The flag is set with the room already on show, so the gate has to read it at the tap and not
    // on entering.
    r.game->setFlag("i53_hit");
    r.tap("zoom45");
    EXPECT_EQ(r.label(), "zoom45");
}

TEST(Level09Scenes, AWheelFillsTheFirstEmptyPlaceWhateverWheelItIs) {
    MineRig r;
    r.continueAt("zoom8", {}, {3, 5});
    // The flags name the places, not the wheels: item 3 dropped first sets i2_hit, and item 5
    // dropped next sets i3_hit.
    r.dropItem(3, "m2zoom8");
    EXPECT_TRUE(r.game->flag("i2_hit"));
    EXPECT_FALSE(r.game->flag("i3_hit"));
    r.run(100);
    EXPECT_FALSE(r.inBar(3));
    r.dropItem(5, "m2zoom8");
    EXPECT_TRUE(r.game->flag("i3_hit"));
}

TEST(Level09Scenes, TheDriveLeverFitsOnlyAfterTheFourWheels) {
    MineRig r;
    // No wheel flag is set in this save, so the drop is refused and the lever has to stay in the
    // bar.
    r.continueAt("zoom9", {}, {7});
    r.dropItem(7, "m2zoom9");
    EXPECT_FALSE(r.game->flag("i7_hit"));
    EXPECT_TRUE(r.shows(7));
}

TEST(Level09Scenes, ASlotPressOrTheBackArrowErasesAHalfDrawnPath) {
    MineRig r;
    // With puz9_Corrected the dial lock is already open, so the points take taps at once.
    r.continueAt("zoom6", {"puz9_Corrected"}, {1});
    r.tap("m2zoom6/n3");
    r.tap("m2zoom6/n1");
    EXPECT_EQ(r.mine().drawing.record(), "n3n1");
    // A press without a release is enough to clear the path; the points' own frames are left as
    // they were.
    r.down("mcContent/mcContainer/i1");
    EXPECT_EQ(r.mine().drawing.record(), "");
    EXPECT_TRUE(r.mine().line()->graphics().segments().empty());
    EXPECT_EQ(r.frameOf("m2zoom6/n3"), 2) << "the points stay marked until the reset button";
}

TEST(Level09Scenes, TheWheelSwapIsCheckedOnlyOnceTheKnifeOpenedThePaper) {
    const char* goal[] = {"i6", "n1", "n1", "n1", "i10", "n1", "i7", "n1", "i9", "n1", "n1", "n1", "i8", "n1", "n1", "n1"};
    for (bool knife : {false, true}) {
        SCOPED_TRACE(knife ? "knife used" : "no knife yet");
        MineRig r;
        r.continueAt("zoom20", knife ? std::vector<std::string>{"i56_hit"} : std::vector<std::string>{}, {51});
        EXPECT_EQ(r.at("m2zoom20/skip_btn")->visible(), knife);
        for (const char* c : goal) r.tap(std::string("m2zoom20/") + c);
        // In both runs i1 to i5 end on frames 3, 1, 5, 2 and 4. The swap itself works without the
        // knife; only the solved flag waits for it.
        const int ring[] = {3, 1, 5, 2, 4};
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(r.frameOf("m2zoom20/i" + std::to_string(k)), ring[k - 1]);
        EXPECT_EQ(r.game->flag("puz8_Corrected"), knife);
        EXPECT_EQ(r.inBar(51), !knife);
    }
}

TEST(Level09Scenes, TheCongratulationScreenScoresAndEmptiesTheSave) {
    MineRig r;
    r.continueAt("main2", {"puz1_Corrected"});
    // Set right before leaving, so the score follows from this count and not from the time the
    // test has run.
    r.game->timeCount = 175;
    r.go("cong");
    EXPECT_EQ(r.at("score")->text(), "5714");
    // Progress has to go in both places, the flag in memory and the "saved" entry in the file.
    EXPECT_FALSE(r.game->flag("puz1_Corrected"));
    EXPECT_FALSE(r.readSave().has("saved"));
}

}  // namespace
}  // namespace wm::test
