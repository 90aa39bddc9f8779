// The dial locks of zoom31, zoom33 and zoom39 and the four saving boxes of zoom38 that make the
// clue of zoom39.
#include <gtest/gtest.h>

#include <vector>

#include "tests/levels/level02/views_b/views_rig.h"

namespace wm::levels::level02::test {
namespace {

void setDials(ViewsRig& rig, const std::string& lock, const std::vector<int>& frames) {
    for (size_t k = 0; k < frames.size(); ++k) rig.turnTo(lock + "/n" + std::to_string(k + 1), frames[k]);
}

TEST(LockViews, ARightAnswerWaitsForItsClueAndThenOpensOnTheNextConfirm) {
    ViewsRig rig;
    rig.startAt("zoom31", {}, {45});
    setDials(rig, "puzz31", {2, 2, 2, 2, 2, 1, 1, 1});
    rig.tap("lz31");
    EXPECT_FALSE(rig.g().flag("puzzlesolved25"));
    EXPECT_EQ(rig.played("bankslide"), 0);

    rig.g().setFlag("puzzlesolved59");  // the clue paper read in its close-up
    rig.tap("lz31");
    EXPECT_TRUE(rig.g().flag("puzzlesolved25"));
    EXPECT_EQ(rig.played("bankslide"), 1);
    EXPECT_EQ(rig.frameOf("lz31"), 2);
    EXPECT_TRUE(rig.g().inputLocked());
    rig.run(1000);
    EXPECT_FALSE(rig.g().inputLocked());
    EXPECT_FALSE(rig.inBar(45));

    // two items at once, taken in either order; one left lying waits for the next entry
    rig.tap("puzz31/mc1");
    rig.run(2000);
    EXPECT_TRUE(rig.inBar(22));
    rig.go("main3");
    rig.go("zoom31");
    EXPECT_EQ(rig.frameOf("puzz31"), rig.at("puzz31")->totalFrames());
    EXPECT_EQ(rig.frameOf("lz31"), rig.at("lz31")->totalFrames());
    EXPECT_FALSE(rig.at("puzz31/mc1")->visible());
    rig.tap("puzz31/mc");
    rig.run(2000);
    EXPECT_TRUE(rig.inBar(21));
    EXPECT_TRUE(rig.g().flag("map"));
    EXPECT_TRUE(rig.g().flag("pinkpig"));
}

TEST(LockViews, TheFileLockTakesTheFileOutAndGivesASavingBox) {
    ViewsRig rig;
    rig.startAt("zoom33", {"puzzlesolved46"}, {23});
    setDials(rig, "puzz33", {2, 5, 1, 3, 4});
    rig.tap("lz33");
    rig.run(1000);
    EXPECT_TRUE(rig.g().flag("puzzlesolved26"));
    EXPECT_FALSE(rig.inBar(23));
    rig.tap("puzz33/mc");
    rig.run(2000);
    EXPECT_TRUE(rig.inBar(24));
}

TEST(SavingBoxes, EachSavingBoxPlaysItsOwnBoxAndComesBackToTheBar) {
    constexpr struct {
        int item;
        const char* box;
        const char* solved;
    } kBoxes[] = {
        {24, "p1", "puzzlesolved28"}, {26, "p2", "puzzlesolved29"},
        {22, "p3", "puzzlesolved30"}, {27, "p4", "puzzlesolved31"},
    };
    ViewsRig rig;
    rig.startAt("zoom38", {}, {24, 26, 22, 27});
    for (int k = 1; k <= 4; ++k) {
        const auto& b = kBoxes[k - 1];
        SCOPED_TRACE(b.box);
        rig.drop(k, "puzz38");
        EXPECT_TRUE(rig.g().flag(b.solved));
        EXPECT_TRUE(rig.inBar(b.item));
        EXPECT_FALSE(rig.shownInBar(b.item));
        EXPECT_GT(rig.frameOf(std::string("puzz38/") + b.box), 1);
        EXPECT_TRUE(rig.g().inputLocked());
        rig.run(1000);
        EXPECT_TRUE(rig.shownInBar(b.item));
        EXPECT_FALSE(rig.g().inputLocked());
    }
    // again on a later visit: the boxes stand closed and play again
    rig.go("main3");
    rig.go("zoom38");
    for (const char* box : {"p1", "p2", "p3", "p4"}) EXPECT_EQ(rig.frameOf(std::string("puzz38/") + box), 1);
    rig.drop(1, "puzz38");
    EXPECT_GT(rig.frameOf("puzz38/p1"), 1);
    rig.run(1000);
    EXPECT_TRUE(rig.shownInBar(24));
}

// The clue of zoom39 is worked out when the view is entered, from the four boxes of zoom38.
TEST(LockViews, TheKeyLockOpensOnAnEntryAfterTheFourBoxesAndTakesThemOut) {
    ViewsRig rig;
    rig.startAt("zoom39", {"puzzlesolved28", "puzzlesolved29", "puzzlesolved30"}, {24, 26, 22, 27});
    EXPECT_FALSE(rig.g().flag("puzzlesolved65"));
    rig.g().setFlag("puzzlesolved31");
    setDials(rig, "puzz39", {3, 4, 1, 2});
    rig.tap("lz39");
    EXPECT_FALSE(rig.g().flag("puzzlesolved32"));

    rig.go("main3");
    rig.go("zoom39");
    EXPECT_TRUE(rig.g().flag("puzzlesolved65"));
    setDials(rig, "puzz39", {3, 4, 1, 2});
    rig.tap("lz39");
    rig.run(1000);
    EXPECT_TRUE(rig.g().flag("puzzlesolved32"));
    for (int box : {22, 24, 26, 27}) EXPECT_FALSE(rig.inBar(box)) << box;
    rig.tap("puzz39/mc");
    rig.run(2000);
    EXPECT_TRUE(rig.inBar(28));
    EXPECT_TRUE(rig.g().flag("blackkey"));
}

}  // namespace
}  // namespace wm::levels::level02::test
