// The faults level 9 had, each played where it showed.
#include <gtest/gtest.h>

#include <algorithm>

#include "mine_rig.h"

namespace wm::test {
namespace {

// zoom6's lock button: once the dial lock is open it takes no more clicks, on this visit or later.
TEST(Level09Mends, TheOpenedDialLockOfZoom6IsNotLeftArmed) {
    MineRig r;
    r.continueAt("zoom6", {"clue_saw2"});
    for (int i = 0; i < 3; ++i) r.tap("m2zoom6/n1");
    r.tap("m2zoom6/lock2");
    ASSERT_TRUE(r.game->flag("puz9_Corrected"));
    EXPECT_EQ(r.frameOf("m2zoom6/lock2"), 2);
    EXPECT_EQ(r.label(), "zoom6");
    EXPECT_EQ(r.at("m2zoom6")->currentLabel(), "s2");
    EXPECT_FALSE(r.at("m2zoom6/lock2")->buttonMode());
    EXPECT_FALSE(r.at("m2zoom6/lock2")->hasEventListener(rt::EventType::Click, "dial"));

    r.enter("main2");
    r.enter("zoom6");
    EXPECT_EQ(r.at("m2zoom6")->currentLabel(), "s2");
    EXPECT_FALSE(r.at("m2zoom6/lock2")->hasEventListener(rt::EventType::Click, "dial"));
}

int calls(const RecordingShell& shell, const std::string& call) {
    return static_cast<int>(std::count(shell.calls.begin(), shell.calls.end(), call));
}

// The escape of "main5" is never lost: left within its second for a close-up, it still comes, once;
// Home within that second takes it with the level, and Continue brings it again.
TEST(Level09Mends, TheEscapeOfMain5ComesWhereverThePlayerIsAndAgainOnContinueAfterHome) {
    {
        SCOPED_TRACE("a close-up opened from the bar within the second");
        MineRig r;
        r.continueAt("main5", {}, {51});
        r.shell->calls.clear();
        r.run(400);
        r.down("mcContent/mcContainer/i1");
        ASSERT_EQ(r.label(), "iner3");
        r.run(700);
        EXPECT_EQ(r.label(), "cong");
        EXPECT_TRUE(r.shell->promo_finishload());
        r.run(2000);
        EXPECT_EQ(calls(*r.shell, "promointrolistfun"), 1);
    }
    SCOPED_TRACE("Home within the second");
    MineRig r;
    r.continueAt("main5");
    r.shell->calls.clear();
    r.run(400);
    r.game->Homeclickfun();
    r.run(2000);
    EXPECT_EQ(r.shell->calls, std::vector<std::string>{"rootcallfunction"});
    EXPECT_NE(r.label(), "cong");
    EXPECT_FALSE(r.shell->promo_finishload());

    r.reopen();
    r.continueGame();
    ASSERT_EQ(r.label(), "main5");
    r.run(1100);
    EXPECT_EQ(r.label(), "cong");
    EXPECT_TRUE(r.shell->promo_finishload());
    EXPECT_EQ(calls(*r.shell, "promointrolistfun"), 1);
}

// A miss of the pair matching still showing, a third tap starts the next try: it can be matched,
// and every tile face up at once is no solve.
TEST(Level09Mends, ATapWhileAMissShowsNeitherSolvesNorBreaksThePairMatching) {
    MineRig r;
    r.continueAt("main4", {"i53_hit"});
    r.enter("zoom44");
    r.tap("m4zoom44/n1");
    r.tap("m4zoom44/n2");   // a miss: both show for a moment
    r.tap("m4zoom44/n12");  // the next try, while they show
    r.run(100);
    EXPECT_EQ(r.frameOf("m4zoom44/n2"), 1);
    EXPECT_EQ(r.frameOf("m4zoom44/n1"), 1);
    EXPECT_EQ(r.frameOf("m4zoom44/n12"), 2) << "the try's first tile stays up";
    r.tap("m4zoom44/n1");
    EXPECT_FALSE(r.at("m4zoom44/n1")->buttonMode()) << "1 and 12 are a pair: both go quiet";
    EXPECT_FALSE(r.at("m4zoom44/n12")->buttonMode());
    EXPECT_TRUE(r.at("m4zoom44/n2")->buttonMode());

    // every other tile turned up in misses that overlap: all eighteen face up, no solve
    const int others[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18};
    for (int t : others) r.tap("m4zoom44/n" + std::to_string(t));
    EXPECT_FALSE(r.game->flag("puz7_Corrected"));
    r.run(100);
    const int pairs[][2] = {{2, 10}, {3, 14}, {4, 15}, {5, 16}, {6, 13}, {7, 18}, {8, 11}, {9, 17}};
    for (auto [a, b] : pairs) {
        r.tap("m4zoom44/n" + std::to_string(a));
        r.tap("m4zoom44/n" + std::to_string(b));
    }
    EXPECT_TRUE(r.game->flag("puz7_Corrected"));
}

// A half-drawn drawing is erased and its layer taken off the stage when the level leaves it.
TEST(Level09Mends, TheDrawingIsErasedWhenTheLevelIsRemoved) {
    MineRig r;
    r.continueAt("zoom6", {"puz9_Corrected"});
    r.tap("m2zoom6/n3");
    r.tap("m2zoom6/n7");
    rt::ClipPtr layer = r.mine().line();
    ASSERT_EQ(layer->graphics().segments().size(), 1u);
    r.game->Homeclickfun();
    EXPECT_TRUE(layer->graphics().segments().empty());
    EXPECT_FALSE(layer->parent());
}

// Three strokes, Home, the level opened again and continued: the right path solves, as it does in
// a new process. Nothing of the path drawn before Home is carried over.
TEST(Level09Mends, ADrawingLeftByHomeIsNotGoneOnFromWhenTheLevelIsOpenedAgain) {
    MineRig r;
    r.continueAt("zoom6", {"puz9_Corrected"});
    for (const char* n : {"n3", "n7", "n6", "n3"}) r.tap(std::string("m2zoom6/") + n);
    ASSERT_EQ(r.mine().drawing.record(), "n3n7n6n3");
    r.game->Homeclickfun();
    EXPECT_EQ(r.mine().drawing.record(), "");
    EXPECT_EQ(r.mine().drawing.end(), "");

    r.reopen();
    r.continueGame();
    r.run(100);
    ASSERT_EQ(r.label(), "zoom6");
    for (const char* n : {"n3", "n7", "n6", "n3", "n1", "n2", "n6"}) r.tap(std::string("m2zoom6/") + n);
    EXPECT_TRUE(r.game->flag("puz10_Corrected"));
    r.run(2000);
    EXPECT_EQ(r.at("m2zoom6")->currentLabel(), "s3");
}

}  // namespace
}  // namespace wm::test
