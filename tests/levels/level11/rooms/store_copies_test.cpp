// The store "main6" holds working copies of two close views' clips: the ten-tile slide of zoom67
// and the gas rod box of zoom62 play in the room as they do in their views, and each copy offers
// its own item.
#include <gtest/gtest.h>

#include "tests/levels/level11/puzzles/solutions.h"
#include "yard_rig.h"

namespace wm::test {
namespace {

constexpr int kFlyInMs = 3000;

void slide67(YardRig& r) {
    for (int k : level11::kSlide67Taps) {
        r.tap("puzzle4/i" + std::to_string(k));
        r.run(600);
    }
}

// Played out or skipped in the room, the slide gives what the close view gives.
TEST(Level11StoreCopies, TheSlidePlayedOrSkippedInTheStoreSolvesAndGivesTheRopePulley) {
    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "played out");
        YardRig r;
        if (skipped)
            r.continueAt("main6", {67}, {"puzzlesolved28"});
        else
            r.continueAt("main6", {67});
        ASSERT_EQ(r.frameOf("puzzle4"), 1);
        if (skipped)
            r.tap("puzzle4/skip_btn");
        else
            slide67(r);
        EXPECT_TRUE(r.game->flag("puzzlesolved36"));
        EXPECT_FALSE(r.inBar(67)) << "the licence is used up";
        EXPECT_EQ(r.label(), "main6");
        r.run(1500);
        ASSERT_EQ(r.frameOf("puzzle4"), r.at("puzzle4")->totalFrames());
        EXPECT_FALSE(r.locked());
        r.tap("puzzle4/obj49");
        r.run(kFlyInMs);
        EXPECT_TRUE(r.inBar(49));

        r.go("zoom67");  // the close view agrees
        r.run(100);
        EXPECT_EQ(r.frameOf("puzzle4"), r.at("puzzle4")->totalFrames());
        EXPECT_FALSE(r.at("puzzle4/obj49")->visible());
    }
}

// The room's copy and the close view share the slide's working state: a glide cut off by leaving
// the store leaves the close view's board whole and moving.
TEST(Level11StoreCopies, LeavingTheStoreDuringAGlideLeavesTheCloseViewsBoardWhole) {
    YardRig r;
    r.continueAt("main6", {});
    r.tap("puzzle4/i3");
    r.run(200);
    r.tap("zoom67");
    ASSERT_EQ(r.label(), "zoom67");
    r.run(1000);
    EXPECT_EQ(r.frameOf("puzzle4/i1"), 1) << "the start pictures";
    r.tap("puzzle4/i3");
    r.run(700);
    EXPECT_EQ(r.frameOf("puzzle4/i1"), 3) << "a whole move";
    EXPECT_FALSE(r.locked());
}

TEST(Level11StoreCopies, TheBoxOpensInTheStoreOnTheRodAndItsKeyHoleGivesTheFile) {
    YardRig r;
    r.continueAt("main6", {46, 64});
    r.drag(64, "box7");
    EXPECT_FALSE(r.game->flag("i64_hit")) << "the key hole is not there yet";
    EXPECT_TRUE(r.inBar(64));
    r.drag(46, "box7");
    EXPECT_TRUE(r.game->flag("i46_hit"));
    EXPECT_FALSE(r.inBar(46));
    r.run(1000);
    ASSERT_EQ(r.frameOf("box7"), r.at("box7")->totalFrames());
    EXPECT_FALSE(r.locked());
    r.drag(64, "box7/i1");
    EXPECT_TRUE(r.game->flag("i64_hit"));
    EXPECT_FALSE(r.inBar(64));
    r.run(1000);
    EXPECT_FALSE(r.locked());
    r.tap("box7/i1/obj65");
    r.run(kFlyInMs);
    EXPECT_TRUE(r.inBar(65));

    r.go("zoom62");  // the close view agrees
    r.run(100);
    EXPECT_EQ(r.frameOf("box7/i1"), r.at("box7/i1")->totalFrames());
    EXPECT_FALSE(r.at("box7/i1/obj65")->visible());
}

// Both copies offer their item on pick-up register 1 at once: a tap takes the item tapped, in
// either order, and leaves the other offered.
TEST(Level11StoreCopies, BothItemsOfTheStoresCopiesAreTakenEachOnItsOwn) {
    struct Pick {
        const char* clip;
        int picture;
    };
    const Pick pulley{"puzzle4/obj49", 49}, file{"box7/i1/obj65", 65};
    for (const auto& [first, second] : {std::pair{pulley, file}, std::pair{file, pulley}}) {
        SCOPED_TRACE(first.clip);
        YardRig r;
        r.continueAt("main6", {}, {"puzzlesolved36", "i46_hit", "i64_hit"});
        r.run(100);
        r.tap(first.clip);
        r.run(kFlyInMs);
        EXPECT_TRUE(r.inBar(first.picture));
        EXPECT_FALSE(r.inBar(second.picture));
        EXPECT_TRUE(r.at(second.clip)->visible());
        r.tap(second.clip);
        r.run(kFlyInMs);
        EXPECT_TRUE(r.inBar(second.picture));
        EXPECT_FALSE(r.at(first.clip)->visible());
    }
}

}  // namespace
}  // namespace wm::test
