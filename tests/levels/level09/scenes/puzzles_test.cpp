// Level 9's photo swap as it plays: the motion of a swap, under the input lock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mine_rig.h"

namespace wm::test {
namespace {

std::string tile(int k) { return "m4zoom50/N" + std::to_string(k); }

// Chosen, both tiles glow and slide to each other's places in 0.3 s with the input off, settle,
// and only then trade pictures at home. The same tile twice lets it go at once.
TEST(Level09Puzzles, ThePhotoSwapSlidesBothTilesUnderTheLockBeforeTheyTradePictures) {
    MineRig r;
    r.continueAt("zoom50", {"i46_hit", "i47_hit"});
    ASSERT_EQ(r.at("m4zoom50")->currentLabel(), "s2");
    auto where = [&](int k) { return rt::Point{r.at(tile(k))->x(), r.at(tile(k))->y()}; };
    auto near = [](rt::Point a, rt::Point b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.01; };
    const rt::Point home1 = where(1), home5 = where(5);
    ASSERT_FALSE(near(home1, home5));

    r.tap(tile(2));
    r.tap(tile(2));
    EXPECT_FALSE(r.locked());
    EXPECT_TRUE(r.at(tile(2))->filters().empty());
    EXPECT_EQ(r.frameOf(tile(2)), 4);

    r.tap(tile(1));
    EXPECT_EQ(r.at(tile(1))->filters().size(), 1u);
    EXPECT_FALSE(r.locked());
    r.tap(tile(5));
    EXPECT_EQ(r.at(tile(5))->filters().size(), 1u) << "both chosen tiles glow";
    EXPECT_EQ(r.at(tile(1))->filters().size(), 1u);
    EXPECT_TRUE(r.locked());
    r.run(150);
    EXPECT_FALSE(near(where(1), home1));
    EXPECT_FALSE(near(where(1), home5)) << "on its way";
    r.run(250);
    EXPECT_TRUE(near(where(1), home5));
    EXPECT_TRUE(near(where(5), home1));
    EXPECT_EQ(r.frameOf(tile(1)), 5) << "the pictures trade only once the tiles have settled";
    EXPECT_TRUE(r.locked());
    r.run(400);
    EXPECT_TRUE(near(where(1), home1));
    EXPECT_TRUE(near(where(5), home5));
    EXPECT_EQ(r.frameOf(tile(1)), 3);
    EXPECT_EQ(r.frameOf(tile(5)), 5);
    EXPECT_TRUE(r.at(tile(1))->filters().empty());
    EXPECT_TRUE(r.at(tile(5))->filters().empty());
    EXPECT_EQ(r.at(tile(1))->scaleX(), 1);
    EXPECT_FALSE(r.locked());

    const int rest[][2] = {{1, 3}, {2, 4}, {2, 7}, {6, 8}};
    for (auto [a, b] : rest) {
        r.tap(tile(a));
        r.tap(tile(b));
        r.run(750);
    }
    EXPECT_TRUE(r.game->flag("puz6_Corrected"));
    r.run(500);
    EXPECT_EQ(r.at("m4zoom50")->currentLabel(), "s3");
    EXPECT_TRUE(r.at("m4zoom50/obj1")->visible());
}

}  // namespace
}  // namespace wm::test
