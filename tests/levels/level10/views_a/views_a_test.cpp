// The close views zoom1 to zoom15 on the package generated from the rooms' and their own needs.
#include <gtest/gtest.h>

#include "levels/level10/tables/dial_locks.h"
#include "levels/level10/views/a/views_a_needs.h"
#include "tests/levels/level10/rig/house_rig.h"

namespace wm::test {
namespace {

using levels::level10::dialLockOf;
using levels::level10::viewSceneNeedsA;

// Plays the views from a continued game: each test enters a view with chosen flags and items, taps
// or drags, lets time run, then reads flags, clip frames and the item bar. Flags are mostly
// checked straight after the action and frames only after a run, because the animations lag behind
// the state. Many tests leave a view and enter it again to check that it is rebuilt from the
// flags. The waits matter: too short a run would find input still locked or a clip still moving.
struct ViewsRig : HouseRig {
    ViewsRig() : HouseRig({viewSceneNeedsA}) {}
    void unlock(const char* view) {
        // The row is used without a null check, so the view must be one that has a dial lock.
        const auto* lock = dialLockOf(view);
        dial(lock->clip, lock->answer, lock->confirmButton);
    }
};

TEST(Level10ViewsA, DialLocksOpenOnTheirAnswerAndClueOnly) {
    const struct {
        const char* view;
        const char* clue;  // nullptr: none
        int reward;
    } cases[] = {{"zoom1", nullptr, 1}, {"zoom4", "chipsel_hit", 3}, {"zoom10", nullptr, 7},
                 {"zoom12", "fullremote_hit", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        const auto* lock = dialLockOf(c.view);
        ViewsRig r;
        r.continueAt(c.view);
        // The sixth character tells the two-digit views apart: zoom1 ends there and belongs to
        // main1, while zoom10 and zoom12 go on and belong to main2.
        EXPECT_EQ(r.game->backFrame, "main" + std::string(c.view[4] == '1' && c.view[5] ? "2" : "1"));
        r.tap(lock->confirmButton);  // the dials as they stand
        EXPECT_FALSE(r.game->flag(lock->solvedFlag));
        if (c.clue) {
            r.unlock(c.view);
            EXPECT_FALSE(r.game->flag(lock->solvedFlag)) << "the right answer before its clue";
            // The dials still stand at the answer from the failed try, so once the clue is set a
            // tap on the confirm button alone is enough.
            r.set({c.clue});
            r.tap(lock->confirmButton);
        } else {
            r.unlock(c.view);
        }
        EXPECT_TRUE(r.game->flag(lock->solvedFlag));
        EXPECT_TRUE(r.locked());
        // Input is locked while the clip opens, so the reward can be taken only after this run.
        r.run(1000);
        EXPECT_FALSE(r.locked());
        r.take(std::string(lock->clip) + "/mc");
        EXPECT_TRUE(r.inBar(c.reward));
        // entered again: solved, confirm button at its last frame, the reward gone
        r.go("main1");
        r.go(c.view);
        EXPECT_EQ(r.frameOf(lock->clip), r.at(lock->clip)->totalFrames());
        EXPECT_EQ(r.frameOf(lock->confirmButton), r.at(lock->confirmButton)->totalFrames());
        EXPECT_FALSE(r.at(std::string(lock->clip) + "/mc")->visible());
    }
}

TEST(Level10ViewsA, TheBooksLockTakesTheBookBackAndGivesTheKey) {
    ViewsRig r;
    r.continueAt("zoom13", {"puzzlesolved65"}, {8});
    r.unlock("zoom13");
    r.run(1000);
    EXPECT_FALSE(r.inBar(8));
    r.take("puzz13/mc");
    EXPECT_TRUE(r.inBar(9));
}

TEST(Level10ViewsA, DropTargetsPlayAndHandOutWhatTheyHeld) {
    ViewsRig r;
    r.continueAt("zoom14", {}, {9, 2});
    r.drag(2, "puzz14");  // the chisel fits nothing here
    // A refused item stays in the bar.
    EXPECT_TRUE(r.shows(2));
    r.drag(9, "puzz14");
    EXPECT_TRUE(r.game->flag("greykey_hit"));
    r.run(1000);
    EXPECT_FALSE(r.locked());
    r.take("puzz14/mc1");
    EXPECT_TRUE(r.inBar(11));
    r.go("main2");
    r.go("zoom14");
    // The two rewards are kept apart: the one taken stays hidden on return, the other can still be
    // taken on this later visit.
    EXPECT_FALSE(r.at("puzz14/mc1")->visible());
    EXPECT_TRUE(r.at("puzz14/mc")->visible());
    r.take("puzz14/mc");
    EXPECT_TRUE(r.inBar(10));
}

TEST(Level10ViewsA, TheScrewDriverIsTakenOnceFromZoom5) {
    ViewsRig r;
    r.continueAt("zoom5");
    r.take("puzz5");
    EXPECT_TRUE(r.inBar(4));
    r.go("main1");
    // The clip is looked up from the room as well, and must be hidden there too.
    EXPECT_FALSE(r.at("puzz5")->visible());
    r.go("zoom5");
    EXPECT_FALSE(r.at("puzz5")->visible());
}

TEST(Level10ViewsA, TheCoinsFillTheSocketInAnyOrderThenTheDoorsLockOpensIt) {
    ViewsRig r;
    r.continueAt("zoom7", {}, {36, 1, 3});
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(r.at("puzz7/i" + std::to_string(k))->alpha(), 0);
    r.drag(36, "puzz7");
    // Coin 36 shows in i3 although it is dropped first, so the place depends on the coin and not
    // on the order of drops.
    EXPECT_EQ(r.at("puzz7/i3")->alpha(), 1);
    EXPECT_FALSE(r.locked());
    r.drag(1, "puzz7");
    r.drag(3, "puzz7");
    EXPECT_TRUE(r.game->flag("puzzlesolved3"));
    // The flag comes with the third coin, but the clip still shows frame 1; the lock appears at
    // frame 2 within the next 250 ms.
    EXPECT_EQ(r.frameOf("puzz7"), 1);
    r.run(250);
    EXPECT_EQ(r.frameOf("puzz7"), 2);
    r.unlock("zoom7");
    EXPECT_TRUE(r.game->flag("puzzlesolved47"));
    r.run(1000);
    EXPECT_EQ(r.label(), "main1");
    EXPECT_EQ(r.frameOf("door1"), r.at("door1")->totalFrames());
    r.go("zoom7");
    r.run(100);
    EXPECT_EQ(r.label(), "zoom7") << "sent back only once";
    EXPECT_EQ(r.frameOf("puzz7"), r.at("puzz7")->totalFrames());
}

TEST(Level10ViewsA, TheSocketLeftBeforeItsLockShowsIsSolvedOnReturn) {
    ViewsRig r;
    // Two of the three coins are set as flags, so the one drop below completes the socket.
    r.continueAt("zoom7", {"colorcoin_hit1", "colorcoin_hit2"}, {36});
    r.drag(36, "puzz7");
    // Leaves before the clip has moved to frame 2, so on return that frame has to come from the
    // flags.
    r.go("main1");
    r.run(300);
    r.go("zoom7");
    EXPECT_EQ(r.frameOf("puzz7"), 2);
}

std::vector<int> tiles(const ViewsRig& r) {
    std::vector<int> v;
    for (int k = 1; k <= 12; ++k) v.push_back(r.frameOf("puzz2/i" + std::to_string(k)));
    return v;
}

TEST(Level10ViewsA, TheRingTurnsWithInputFreeAndStartsAgainOnEachEntry) {
    ViewsRig r;
    r.continueAt("zoom2");
    const std::vector<int> start = tiles(r);
    EXPECT_EQ(start, (std::vector<int>{11, 12, 1, 2, 3, 6, 9, 8, 7, 10, 5, 4}));
    r.tap("puzz2/n1");
    EXPECT_FALSE(r.locked());
    // The layout expected below is that of n1 alone, which shows that this tap was dropped and not
    // queued.
    r.tap("puzz2/n3");  // no effect while the ring turns
    r.run(600);
    EXPECT_EQ(tiles(r), (std::vector<int>{4, 11, 12, 1, 2, 3, 6, 9, 8, 7, 10, 5}));

    // left mid-turn and entered again at once: the start layout, and the old turn's end moves nothing
    r.tap("puzz2/n2");
    r.run(100);
    r.go("main1");
    r.go("zoom2");
    // Long enough for the abandoned turn's end to fall due, so a late move of the tiles would be
    // seen here.
    r.run(600);
    EXPECT_EQ(tiles(r), start);
    r.tap("puzz2/n3");
    r.run(600);
    EXPECT_EQ(tiles(r), (std::vector<int>{11, 12, 1, 2, 9, 6, 3, 8, 7, 10, 5, 4}));
}

TEST(Level10ViewsA, TheRingSolvedOpensAfterItsPause) {
    ViewsRig r;
    r.continueAt("zoom2");
    for (int b : {2, 2, 3, 2, 2, 3, 2, 3, 1, 1, 3, 1, 3, 1, 3, 2}) {
        r.tap("puzz2/n" + std::to_string(b));
        // Each turn must finish before the next tap, or that tap would be ignored and the sixteen
        // clicks would no longer solve the ring.
        r.run(600);
    }
    EXPECT_TRUE(r.game->flag("puzzlesolved46"));
    EXPECT_TRUE(r.locked());
    r.run(2000);
    EXPECT_FALSE(r.locked());
    r.take("puzz2/mc");
    EXPECT_TRUE(r.inBar(2));
}

TEST(Level10ViewsA, TheRingsSkipOpensItAfterThePause) {
    ViewsRig r;
    r.continueAt("zoom2");
    r.tap("puzz2/skip_btn");
    EXPECT_TRUE(r.game->flag("puzzlesolved46"));
    EXPECT_EQ(r.frameOf("puzz2"), 1);
    r.run(200);
    // The flag is set at the tap, yet the clip still rests on frame 1 after 200 ms, so the opening
    // is delayed and not skipped.
    EXPECT_EQ(r.frameOf("puzz2"), 1);
    r.run(2000);
    EXPECT_EQ(r.frameOf("puzz2"), r.at("puzz2")->totalFrames());
}

void tapAnswer(ViewsRig& r) {
    for (int b : {1, 2, 1, 1, 2, 2}) r.tap("puzz9/n" + std::to_string(b));
}

TEST(Level10ViewsA, TheTapsCountOnlyOnceZoom8WasSeen) {
    ViewsRig r;
    r.continueAt("zoom9");
    // The right taps without the clue must leave no trace in the flags.
    tapAnswer(r);
    r.run(500);
    EXPECT_FALSE(r.game->flag("puzzlesolved5"));
    r.go("zoom8");
    // Entering zoom8 is enough to set its flag; nothing is tapped there.
    EXPECT_TRUE(r.game->flag("puzzlesolved51"));
    r.go("zoom9");
    tapAnswer(r);
    EXPECT_TRUE(r.game->flag("puzzlesolved5"));
    EXPECT_FALSE(r.locked());
    r.run(2000);
    r.take("puzz9/mc");
    EXPECT_TRUE(r.inBar(6));
}

// Half a sequence tapped, then a new game: the entry starts empty.
TEST(Level10ViewsA, TheTapEntryDoesNotOutliveItsGame) {
    ViewsRig r;
    r.continueAt("zoom9", {"puzzlesolved51"});
    // Five of the six taps; if they survived into the next game, the single n2 below would
    // complete the answer.
    for (int b : {1, 2, 1, 1, 2}) r.tap("puzz9/n" + std::to_string(b));
    r.continueAt("zoom9", {"puzzlesolved51"});
    r.tap("puzz9/n2");
    EXPECT_FALSE(r.game->flag("puzzlesolved5"));
}

TEST(Level10ViewsA, TheArrowDialSetsTheGateOfZoom17) {
    ViewsRig r;
    r.continueAt("zoom15", {}, {11});
    r.tap("puzz15/h1");
    EXPECT_TRUE(r.game->flag("puzzlesolved8"));
    r.run(1000);
    EXPECT_EQ(r.at("puzz15")->currentLabel(), "a2");
    EXPECT_FALSE(r.locked());
    r.drag(11, "puzz15");
    EXPECT_TRUE(r.game->flag("battery_hit"));
    r.run(1000);
    EXPECT_EQ(r.frameOf("puzz15"), r.at("puzz15")->totalFrames());
    const int frames = r.at("puzz15/arrow1")->totalFrames();
    // The flag is due on the arrow's last frame but one: with 5 frames, three taps lead from frame
    // 1 to frame 4. Two more taps pass the last frame and come round to 1, and the flag stays set.
    for (int k = 1; k < frames - 1; ++k) {
        EXPECT_FALSE(r.game->flag("puzzlesolved9"));
        r.tap("puzz15/btn");
    }
    EXPECT_TRUE(r.game->flag("puzzlesolved9"));
    r.tap("puzz15/btn");
    r.tap("puzz15/btn");
    EXPECT_EQ(r.frameOf("puzz15/arrow1"), 1) << "round again";
    EXPECT_TRUE(r.game->flag("puzzlesolved9"));
}

}  // namespace
}  // namespace wm::test
