// The yard's close views: the number lock and its clue, the cutter and the hook with chain that
// serve twice, the car's back with two items at once, and the tyre stack.
#include <gtest/gtest.h>

#include "yard_rig.h"

namespace wm::test {
namespace {

TEST(Level11YardViews, TheNumberLockOpensOnItsAnswerOnlyOnceTheLettersWereReadTogether) {
    YardRig r;
    r.continueAt("zoom5", {1, 2, 3, 4, 13});
    // With letters 1 to 4 in the bar, one tap on the clip sets puzzlesolved30 and brings it to
    // frame 2, where the dials and lock7 are worked.
    r.tap("num_clip1");
    EXPECT_TRUE(r.game->flag("puzzlesolved30"));
    r.run(1000);
    ASSERT_EQ(r.frameOf("num_clip1"), 2);
    EXPECT_FALSE(r.locked());
    const int answer[] = {3, 4, 2, 1};
    for (int k = 1; k <= 4; ++k) r.turnTo("num_clip1/N" + std::to_string(k), answer[k - 1]);
    EXPECT_EQ(r.playedSounds().back(), "epi1click");
    r.tap("num_clip1/lock7");
    EXPECT_FALSE(r.game->flag("num1_Corrected")) << "the clue is not read yet";

    // The dials still read 3, 4, 2, 1 from before, so the second tap differs from the refused one
    // only by this flag.
    r.game->setFlag("puzzlesolved24");
    r.tap("num_clip1/lock7");
    EXPECT_TRUE(r.game->flag("num1_Corrected"));
    EXPECT_EQ(r.playedSounds().back(), "epi1cup");
    r.run(1000);
    EXPECT_EQ(r.frameOf("num_clip1"), r.at("num_clip1")->totalFrames());
    EXPECT_FALSE(r.locked());
    // Solving uses up the four letters but must not touch item 13, which was put in the bar to
    // show that nothing else is removed.
    for (int letter = 1; letter <= 4; ++letter) EXPECT_FALSE(r.inBar(letter)) << letter;
    EXPECT_TRUE(r.inBar(13));
    r.tap("num_clip1/oc");
    r.run(3000);  // the fly-in
    EXPECT_TRUE(r.inBar(5));

    r.go("main1");
    r.go("zoom5");  // solved: open at once, the cutter gone
    r.run(100);
    EXPECT_EQ(r.frameOf("num_clip1"), r.at("num_clip1")->totalFrames());
    EXPECT_FALSE(r.at("num_clip1/oc")->visible());
}

TEST(Level11YardViews, TheCutterAndTheHookServeTwiceInEitherOrderThenLeave) {
    struct Case {
        int item;
        const char* first;
        const char* firstClip;
        const char* second;
        const char* secondClip;
    } cases[] = {
        {5, "zoom7", "tire1", "zoom6", "wall1"},
        {5, "zoom6", "wall1", "zoom7", "tire1"},
        {17, "zoom12", "tire3", "zoom11", "cap1"},
    };
    // Each case starts a new rig, so a use counted in one order cannot carry over into the next.
    // Item 8 takes no part: it must still be shown after the used item has left the bar.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        YardRig r;
        r.continueAt(c.first, {c.item, 8});
        r.drag(c.item, c.firstClip);
        // The two queries differ here: shows() is false while the clip plays, yet inBar() stays
        // true because the item is still owned. Only the second use makes inBar() false.
        EXPECT_FALSE(r.shows(c.item)) << "hidden while it works";
        EXPECT_TRUE(r.inBar(c.item));
        r.run(1000);
        EXPECT_FALSE(r.locked());
        EXPECT_TRUE(r.shows(c.item)) << "back after its first use";
        r.go("main1");
        r.go(c.second);
        r.drag(c.item, c.secondClip);
        r.run(1000);
        EXPECT_FALSE(r.inBar(c.item)) << "gone after its second";
        EXPECT_TRUE(r.shows(8));
    }
}

TEST(Level11YardViews, TheCarBackOffersTheRopeAndTheChainEachOnItsOwn) {
    YardRig r;
    r.continueAt("zoom9", {});
    r.tap("carback1");
    r.run(1000);
    // The chain is taken first, and rope_taken1 must stay unset. Had one tap taken both, the final
    // bar check alone would not tell.
    r.tap("carback1/oc2");
    r.run(3000);
    EXPECT_TRUE(r.game->flag("chain_taken1"));
    EXPECT_FALSE(r.game->flag("rope_taken1"));
    r.tap("carback1/oc1");
    r.run(3000);
    EXPECT_TRUE(r.inBar(8));
    EXPECT_TRUE(r.inBar(9));
}

TEST(Level11YardViews, TyresFillTheStackInOrderAndTheFourthOpensTheWay) {
    YardRig r;
    r.continueAt("zoom13", {12, 6, 11, 7, 8});
    r.drag(8, "steps");
    EXPECT_TRUE(r.inBar(8)) << "not a tyre";
    // No time is run between the drops, so each one must leave input free for the next. After 12,
    // 6 and 11 the third place is filled and i4 is still hidden.
    for (int tyre : {12, 6, 11}) r.drag(tyre, "steps");
    EXPECT_TRUE(r.game->flag("tire_hit3"));
    EXPECT_FALSE(r.game->flag("tire_hit4"));
    EXPECT_TRUE(r.at("steps/i3")->visible());
    EXPECT_FALSE(r.at("steps/i4")->visible());
    EXPECT_FALSE(r.locked());
    r.drag(7, "steps");
    EXPECT_TRUE(r.game->flag("tire_solved"));
    EXPECT_EQ(r.label(), "zoom13");
    r.go("main1");
    // Filling the stack leaves the player in zoom13; the opened way shows only in main1, where a
    // tap on main2 now goes through.
    r.tap("main2");
    EXPECT_EQ(r.label(), "main2");
}

}  // namespace
}  // namespace wm::test
