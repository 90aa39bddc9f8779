// The delayed steps of level 6's close views belong to the visit they were armed in: leaving the
// view before they fall due leaves input free and no clip playing, and the flags set at the press
// make the next entry show the result.
#include <gtest/gtest.h>

#include <string>

#include "garage_rig.h"

namespace wm::test {
namespace {

TEST(Level06LateSteps, TheSevenButtonsOfZoom41LeftBeforeTheir300Ms) {
    GarageRig r;
    r.newGame();
    r.set({"puzzlesolved23"});
    r.go("zoom41");
    for (int k = 1; k <= 7; ++k) r.tap("puzz41/n" + std::to_string(k));
    EXPECT_TRUE(r.flag("puzzlesolved24"));
    r.go("main4");
    r.run(400);
    EXPECT_FALSE(r.locked());
    EXPECT_EQ(r.frameOf("puzz41"), r.at("puzz41")->totalFrames());
    r.go("zoom41");
    EXPECT_EQ(r.frameOf("puzz41"), r.at("puzz41")->totalFrames());
    EXPECT_FALSE(r.locked());
}

TEST(Level06LateSteps, TheSevenButtonsOfZoom41OpenTheBoxWhenStayedIn) {
    GarageRig r;
    r.newGame();
    r.go("zoom41");
    for (int k = 1; k <= 7; ++k) r.tap("puzz41/n" + std::to_string(k));
    EXPECT_FALSE(r.flag("puzzlesolved24")) << "before zoom39's chain has ended";
    r.set({"puzzlesolved23"});
    r.tap("puzz41/n1");  // the eighth press starts over
    for (int k = 2; k <= 7; ++k) r.tap("puzz41/n" + std::to_string(k));
    EXPECT_FALSE(r.flag("puzzlesolved24"));
    for (int k = 1; k <= 7; ++k) r.tap("puzz41/n" + std::to_string(k));
    EXPECT_TRUE(r.flag("puzzlesolved24"));
    r.run(1500);
    EXPECT_EQ(r.frameOf("puzz41"), r.at("puzz41")->totalFrames());
    EXPECT_FALSE(r.locked());
}

TEST(Level06LateSteps, ALeverOfZoom45LeftBeforeIts200Ms) {
    GarageRig r;
    r.newGame();
    r.go("zoom45");
    r.tap("l2");
    EXPECT_TRUE(r.flag("puzzlesolved29"));
    r.go("main4");
    r.run(300);
    EXPECT_FALSE(r.locked());
    r.go("zoom45");
    EXPECT_EQ(r.frameOf("l2"), r.at("l2")->totalFrames());
    EXPECT_FALSE(r.at("l2")->buttonMode());
    // the other three, stayed with: the last one's end gives zoom46 its clue
    for (const char* l : {"l1", "l3", "l4"}) {
        r.tap(l);
        r.run(1000);
        EXPECT_FALSE(r.locked());
    }
    EXPECT_TRUE(r.flag("puzzlesolved55"));
}

TEST(Level06LateSteps, TheRodOfZoom57LeftBeforeIts600Ms) {
    GarageRig r;
    r.newGame();
    r.set({"finlever_hit", "puzzlesolved70"});
    r.go("zoom57");
    for (int k = 1; k <= 5; ++k) {
        r.tap("puzz57/n" + std::to_string(k));
        r.run(300);
        ASSERT_FALSE(r.locked()) << "each step of the rod gives input back";
    }
    EXPECT_TRUE(r.flag("puzzlesolved51"));
    r.go("main6");
    r.run(800);
    EXPECT_FALSE(r.locked());
    EXPECT_EQ(r.frameOf("puzz57"), r.at("puzz57")->totalFrames());
}

TEST(Level06LateSteps, AWrongRodTapSendsTheRodBackToRest) {
    GarageRig r;
    r.newGame();
    r.set({"finlever_hit"});
    r.go("zoom57");
    r.tap("puzz57/n1");
    r.run(300);
    EXPECT_EQ(r.at("puzz57/rod")->currentLabel(), "a2");
    r.tap("puzz57/n3");
    EXPECT_EQ(r.frameOf("puzz57/rod"), 1);
    EXPECT_FALSE(r.locked());
}

}  // namespace
}  // namespace wm::test
