// The close views zoom15 to zoom33: the cover lock and its clue in the toolbox, the car door and
// front, the keyhole to the workshop, the lever's box and the stub view zoom18.
#include <gtest/gtest.h>

#include "yard_rig.h"

namespace wm::test {
namespace {

// The code 1, 4, 3, 2 is dialled twice. The first try fails because puzzlesolved44 is not set, and
// that flag comes from tapping k1 in the opened toolbox of zoom15.
TEST(Level11GarageViews, TheCoverLockOpensSilentlyAndItsDialsWaitForTheToolboxClue) {
    YardRig r;
    r.continueAt("zoom16", {});
    // Counted before the tap, so that the opener can be shown to add no sound.
    const size_t sounds = r.playedSounds().size();
    r.tap("num_clip2");
    EXPECT_EQ(r.frameOf("num_clip2"), 2) << "the one-tap opener";
    EXPECT_EQ(r.playedSounds().size(), sounds) << "no sound";
    EXPECT_FALSE(r.locked());
    const int answer[] = {1, 4, 3, 2};
    for (int k = 1; k <= 4; ++k) r.turnTo("num_clip2/N" + std::to_string(k), answer[k - 1]);
    r.tap("num_clip2/lock8");
    EXPECT_FALSE(r.game->flag("num2_Corrected")) << "k1 not tapped yet";

    r.go("zoom15");
    r.tap("toolbox");
    r.run(1000);
    ASSERT_EQ(r.frameOf("toolbox"), 4);
    r.tap("toolbox/k1");
    EXPECT_TRUE(r.game->flag("puzzlesolved44"));
    r.run(1000);
    EXPECT_EQ(r.frameOf("toolbox"), r.at("toolbox")->totalFrames());

    // Back at the lock, the cover is tapped and the dials are turned again, then the same code is
    // accepted.
    r.go("zoom16");
    r.tap("num_clip2");
    for (int k = 1; k <= 4; ++k) r.turnTo("num_clip2/N" + std::to_string(k), answer[k - 1]);
    r.tap("num_clip2/lock8");
    EXPECT_TRUE(r.game->flag("num2_Corrected"));
    r.run(1000);
    EXPECT_EQ(r.frameOf("num_clip2"), r.at("num_clip2")->totalFrames());
    EXPECT_FALSE(r.locked());
    r.tap("num_clip2/oc");
    r.run(3000);
    EXPECT_TRUE(r.inBar(13));
}

// Using item 66 on the car front plays it out, sets puzzlesolved31 and sends the player to main3.
// On the next visit the same wait passes without leaving, and the clip rests on its last frame.
TEST(Level11GarageViews, TheCarFrontLeadsBackToTheGarageOnlyTheFirstTime) {
    YardRig r;
    r.continueAt("zoom21", {});
    r.tap("door");
    r.run(1000);
    r.tap("door/obj66");
    r.run(3000);
    ASSERT_TRUE(r.inBar(66));
    r.drag(66, "carfront");
    EXPECT_TRUE(r.game->flag("i66_hit"));
    r.run(1000);
    EXPECT_EQ(r.label(), "main3");
    EXPECT_TRUE(r.game->flag("puzzlesolved31"));
    r.go("zoom21");
    r.run(1000);
    EXPECT_EQ(r.label(), "zoom21");
    EXPECT_EQ(r.frameOf("carfront"), r.at("carfront")->totalFrames());
}

// The lock covers the time from the key's turn to the arrival in main3. It must be released there,
// or the tap on the way to main4 would be lost.
TEST(Level11GarageViews, TheTurnedKeyholeReturnsToTheGarageWhereTheWayOnShows) {
    YardRig r;
    r.continueAt("zoom25", {19}, {"puzzlesolved47"});
    r.drag(19, "keyhole1");
    EXPECT_TRUE(r.locked());
    r.run(1000);
    EXPECT_EQ(r.label(), "main3");
    EXPECT_FALSE(r.locked());
    r.tap("keyhole1/main4");
    EXPECT_EQ(r.label(), "main4");
}

// The lever only brings the box to frame 2, with input left free. A separate tap sets
// puzzlesolved39 and uncovers obj23.
TEST(Level11GarageViews, TheLeversBoxWaitsUnlockedForATap) {
    YardRig r;
    r.continueAt("zoom24", {22});
    r.drag(22, "box2");
    EXPECT_FALSE(r.locked());
    r.run(500);
    EXPECT_EQ(r.frameOf("box2"), 2);
    r.tap("box2");
    r.run(1000);
    EXPECT_TRUE(r.game->flag("puzzlesolved39"));
    r.tap("box2/obj23");
    r.run(3000);
    EXPECT_TRUE(r.inBar(23));
}

// Each row names a lock's view, its dial clip, its button, the answer, the flag that stands for
// its clue and the flag set on solving.
TEST(Level11GarageViews, TheLocksOfTheGarageAndWorkshopWaitForTheirClues) {
    struct Case {
        const char* view;
        const char* clip;
        const char* button;
        int answer[4];
        const char* clue;
        const char* solved;
    } cases[] = {
        {"zoom23", "num_clip3", "lock1", {2, 1, 3, 4}, "puzzlesolved1", "puzzlesolved2"},
        {"zoom32", "num_clip4", "lock2", {1, 2, 4, 8}, "tube1_hit", "puzzlesolved4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        YardRig r;
        r.continueAt(c.view, {});
        // The dials are set once for both presses: the refused press leaves them alone, so setting
        // the clue flag is all that changes before the second.
        for (int k = 1; k <= 4; ++k) r.turnTo(std::string(c.clip) + "/q" + std::to_string(k), c.answer[k - 1]);
        r.tap(c.button);
        EXPECT_FALSE(r.game->flag(c.solved));
        r.game->setFlag(c.clue);
        r.tap(c.button);
        EXPECT_TRUE(r.game->flag(c.solved));
        r.run(1000);
        // Leaving and returning checks that the solved look is rebuilt from the flags and not just
        // left over from the animation.
        r.go("main1");
        r.go(c.view);
        r.run(100);
        EXPECT_EQ(r.frameOf(c.button), 2) << "solved look";
        EXPECT_EQ(r.frameOf(c.clip), r.at(c.clip)->totalFrames());
    }
}

// The view opens without becoming the current label, so both the stored label and the game's own
// stay at zoom17.
TEST(Level11GarageViews, ZoomEighteenIsNoResumePoint) {
    YardRig r;
    r.continueAt("zoom17", {});
    r.go("zoom18");
    EXPECT_EQ(r.game->sharedobj().get("labelname").stringOr(""), "zoom17");
    EXPECT_EQ(r.game->currentlabel, "zoom17");
}

}  // namespace
}  // namespace wm::test
