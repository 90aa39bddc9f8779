// The minus ball of zoom53: taken, its landing arms the handle without the player leaving.
#include <gtest/gtest.h>

#include "garage_rig.h"

namespace wm::test {
namespace {

TEST(Level06Landing, TheMinusBallArmsTheHandleOfZoom53) {
    GarageRig r;
    r.newGame();
    // Stands in for the four spanners: with this flag set before entry, the clip already shows
    // "a2".
    r.set({"puzzlesolved37"});
    r.go("zoom53");
    EXPECT_EQ(r.at("puzz53")->currentLabel(), "a2");
    EXPECT_FALSE(r.at("puzz53/h1")->buttonMode());
    r.tap("puzz53/mc");
    // Virtual time for the ball to reach the bar; the handle, inert above, must respond afterwards
    // within the same visit.
    r.run(2500);
    EXPECT_TRUE(r.flag("minusball3"));
    EXPECT_TRUE(r.inBar(17));
    ASSERT_TRUE(r.at("puzz53/h1")->buttonMode());
    r.tap("puzz53/h1");
    EXPECT_TRUE(r.flag("puzzlesolved38"));
    r.run(2000);
    EXPECT_EQ(r.label(), "zoom12") << "the clip's first end shows zoom12";
    EXPECT_TRUE(r.flag("puzzlesolved53"));
    EXPECT_FALSE(r.locked());
}

TEST(Level06Landing, EachSpannerFillsItsOwnPlaceAndTheFourthOpensTheClip) {
    GarageRig r;
    r.continueWith(savedGame("zoom53", {"smallspanner", "bigspanner", "onewayspanner", "rinchspanner"}, {8, 9, 10, 11}));
    ASSERT_EQ(r.label(), "zoom53");
    // The drop order differs from the bar's 8, 9, 10, 11, so the solve cannot depend on slot
    // order. Input is checked after each drop because a lock left on would stop the next one.
    for (int picture : {11, 8, 10, 9}) {
        r.dropItem(picture, "puzz53");
        r.run(1000);
        EXPECT_FALSE(r.locked()) << picture;
    }
    EXPECT_TRUE(r.flag("puzzlesolved37"));
    r.run(1000);
    EXPECT_EQ(r.at("puzz53")->currentLabel(), "a2");
    EXPECT_FALSE(r.locked());
}

}  // namespace
}  // namespace wm::test
