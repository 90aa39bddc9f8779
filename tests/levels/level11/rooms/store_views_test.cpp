// The close views zoom60 to zoom76: the office door lock, the box with a lock inside, the licence
// lock, and the truck's front and silencer sharing the screw driver.
#include <gtest/gtest.h>

#include "yard_rig.h"

namespace wm::test {
namespace {

// With item 58 dropped on keyhole3 the view leaves for main5 by itself within a second. On the
// return visit puzzlesolved35 is already set, and half a second must pass without the view sending
// the player away again.
TEST(Level11StoreViews, TheOfficeDoorLockLeadsBackOnceAndTheOfficeThenShowsTheWayOn) {
    YardRig r;
    r.continueAt("zoom60", {58});
    r.drag(58, "keyhole3");
    r.run(1000);
    EXPECT_EQ(r.label(), "main5");
    EXPECT_TRUE(r.game->flag("puzzlesolved35"));
    r.go("zoom60");
    r.run(500);
    EXPECT_EQ(r.label(), "zoom60") << "only the first time";
}

TEST(Level11StoreViews, TheBoxOpensOnTheRodAndItsInnerLockOnTheKeyGivesTheFile) {
    YardRig r;
    r.continueAt("zoom62", {64, 46});
    // The key is tried before the rod: box7 must refuse it and leave it in the bar, because the
    // same item 64 is needed again for box7/i1 once the box stands on its last frame.
    r.drag(64, "box7");
    EXPECT_FALSE(r.game->flag("i64_hit")) << "the inner lock is not there yet";
    r.drag(46, "box7");
    r.run(1000);
    ASSERT_EQ(r.frameOf("box7"), r.at("box7")->totalFrames());
    r.drag(64, "box7/i1");
    EXPECT_TRUE(r.game->flag("i64_hit"));
    r.run(1000);
    r.tap("box7/i1/obj65");
    r.run(3000);
    EXPECT_TRUE(r.inBar(65));
}

TEST(Level11StoreViews, TheScrewDriverServesTheFrontAndTheSilencerThenLeaves) {
    YardRig r;
    r.continueAt("zoom76", {54}, {"i55_hit"});
    r.drag(54, "silencer1");
    r.run(1000);
    EXPECT_TRUE(r.shows(54)) << "back after its first use";
    r.go("zoom74");
    r.run(1000);
    EXPECT_EQ(r.at("truckfront")->currentLabel(), "a2") << "the plate is on";
    r.drag(54, "truckfront");
    r.run(1000);
    EXPECT_FALSE(r.inBar(54));
    r.go("main7");
    // Entering again must find truckfront on its last frame and item 54 still gone, so the result
    // has to survive leaving the view.
    r.go("zoom74");
    r.run(500);
    EXPECT_EQ(r.frameOf("truckfront"), r.at("truckfront")->totalFrames());
    EXPECT_FALSE(r.inBar(54));
}

TEST(Level11StoreViews, TheLicenceLockOpensOnceTheIdCardWasSeen) {
    YardRig r;
    r.continueAt("zoom65", {});
    const int answer[] = {2, 4, 9};
    // The dials are numbered from 1 and the array from 0: q1 gets 2, q2 gets 4 and q3 gets 9.
    for (int k = 1; k <= 3; ++k) r.turnTo("num_clip8/q" + std::to_string(k), answer[k - 1]);
    r.tap("lock6");
    EXPECT_FALSE(r.game->flag("puzzlesolved13"));
    // The dials stay as they are between the two taps, so only puzzlesolved28 decides whether the
    // lock opens.
    r.game->setFlag("puzzlesolved28");
    r.tap("lock6");
    EXPECT_TRUE(r.game->flag("puzzlesolved13"));
    r.run(1000);
    r.tap("num_clip8/zoom66");
    EXPECT_EQ(r.label(), "zoom66");
    r.tap("dri_card4");
    r.run(3000);
    EXPECT_TRUE(r.inBar(67));
    r.tap("downbtn");
    EXPECT_EQ(r.label(), "main6") << "back to the store, not to the lock";
}

}  // namespace
}  // namespace wm::test
