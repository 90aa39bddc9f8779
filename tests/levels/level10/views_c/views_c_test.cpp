// The close views zoom34 to zoom67 on the package generated from the rooms' and their own needs.
#include <gtest/gtest.h>

#include "levels/level10/tables/dial_locks.h"
#include "levels/level10/views/c/views_c_needs.h"
#include "tests/levels/level10/rig/house_rig.h"

namespace wm::test {
namespace {

using levels::level10::dialLockOf;
using levels::level10::viewSceneNeedsC;

// Plays the later views, where many steps are delayed: a tap sets a flag at once and the clip
// follows after some hundred milliseconds. Tests therefore leave a view in the middle of such a
// step and check that the room stays unlocked and that the view shows the finished state on
// return. Clues gathered in other views are set as flags or by visits, and repeated clicks go
// through the helpers.
struct ViewsRig : HouseRig {
    ViewsRig() : HouseRig({viewSceneNeedsC}) {}
    void unlock(const char* view) {
        const auto* lock = dialLockOf(view);
        dial(lock->clip, lock->answer, lock->confirmButton);
    }
    void press(const std::string& path, int times = 1) {
        for (int k = 0; k < times; ++k) {
            down(path);
            up(centre(path));
        }
    }
    // The presses are counted from the counters' start, so this gives the answer only on a fresh
    // view or after full rounds. s4 is not pressed because its counter already stands right.
    void setCounters() {
        press("puzz34/s1", 3);
        press("puzz34/s2", 3);
        press("puzz34/s3", 1);
        press("puzz34/s5", 2);
    }
};

TEST(Level10ViewsC, TheCountersThenBothColourButtonsOpenTheBox) {
    ViewsRig r;
    r.continueAt("zoom34");
    r.setCounters();
    EXPECT_EQ(r.frameOf("puzz34"), 1);
    // The right counts do not change the box at once; frame 2 with the colour buttons comes within
    // these 400 ms.
    r.run(400);
    EXPECT_EQ(r.frameOf("puzz34"), 2);
    r.tap("puzz34/rbtn");
    // Lets the first button finish; one colour alone must give input back and leave the box shut.
    r.run(500);
    EXPECT_FALSE(r.locked());
    EXPECT_FALSE(r.game->flag("puzzlesolved456"));
    r.tap("puzz34/gbtn");
    EXPECT_TRUE(r.game->flag("puzzlesolved456"));
    r.run(2000);
    EXPECT_FALSE(r.locked());
    r.take("puzz34/mc");
    EXPECT_TRUE(r.inBar(19));
}

TEST(Level10ViewsC, ACounterGoesRoundAndAColourLeftHalfDoneStartsOver) {
    ViewsRig r;
    r.continueAt("zoom34");
    const int frames = r.at("puzz34/n1")->totalFrames();
    // As many presses as the counter has frames bring it back to 1, so the counts that follow
    // start from the right place.
    r.press("puzz34/s1", frames);
    EXPECT_EQ(r.frameOf("puzz34/n1"), 1);
    r.setCounters();
    r.run(400);
    r.tap("puzz34/gbtn");
    r.run(500);
    r.go("main4");
    r.go("zoom34");
    // With one of the two colours done the box is not solved, so the counters and the box fall
    // back to their first frames.
    EXPECT_EQ(r.frameOf("puzz34"), 1);
    EXPECT_EQ(r.frameOf("puzz34/n1"), 1);
    EXPECT_FALSE(r.game->flag("puzzlesolved44"));
}

// The opening a second after the second colour button is a step of the view: left meanwhile,
// the room is not left locked, and the view shows itself open on return.
TEST(Level10ViewsC, TheColourOpeningNeverLocksTheRoomOnceLeft) {
    ViewsRig r;
    r.continueAt("zoom34");
    r.setCounters();
    r.run(400);
    r.tap("puzz34/gbtn");
    r.run(500);
    r.tap("puzz34/rbtn");
    ASSERT_TRUE(r.locked());
    r.run(500);  // the button's own end gives input back
    r.go("main4");
    // Runs past the time the opening was due, so that a step which outlived its view would lock
    // the room here.
    r.run(1500);
    EXPECT_FALSE(r.locked());
    EXPECT_EQ(r.label(), "main4");
    r.go("zoom34");
    EXPECT_EQ(r.frameOf("puzz34"), r.at("puzz34")->totalFrames());
}

TEST(Level10ViewsC, TheCountersSkipOpensAtOnce) {
    ViewsRig r;
    r.continueAt("zoom34");
    r.tap("puzz34/skip_btn");
    EXPECT_TRUE(r.game->flag("puzzlesolved456"));
    r.run(1000);
    r.take("puzz34/mc");
    EXPECT_TRUE(r.inBar(19));
}

// A lever's pull 200 ms after its tap is a step of its view: left meanwhile, nothing locks, and
// the lever shows itself pulled on return.
TEST(Level10ViewsC, LeversPullOnceAndNeverLockAnotherScene) {
    ViewsRig r;
    r.continueAt("zoom40");
    r.tap("l2");
    // The flag is set by the tap itself, which lets the lever be shown pulled even though its
    // animation was cut off.
    EXPECT_TRUE(r.game->flag("puzzlesolved24"));
    r.go("main5");
    r.run(500);
    EXPECT_FALSE(r.locked());
    r.go("zoom40");
    EXPECT_EQ(r.frameOf("l2"), r.at("l2")->totalFrames());
    r.tap("l1");
    r.run(1000);
    EXPECT_FALSE(r.locked());
    r.go("main5");
    r.go("zoom40");
    EXPECT_EQ(r.frameOf("l1"), 3);
}

TEST(Level10ViewsC, TheLeversAreTheClueOfZoom41OnceItIsEnteredAgain) {
    ViewsRig r;
    // Three of the four lever flags are set, so the right answer on the dials must still be
    // refused.
    r.continueAt("zoom41", {"puzzlesolved23", "puzzlesolved24", "puzzlesolved25"});
    r.unlock("zoom41");
    EXPECT_FALSE(r.game->flag("puzzlesolved27"));
    r.set({"puzzlesolved26"});
    r.go("main5");
    r.go("zoom41");
    r.unlock("zoom41");
    EXPECT_TRUE(r.game->flag("puzzlesolved27"));
}

// Moves the glass to each position in turn and confirms it there. The glass is steered by the
// frame it shows, so it may start anywhere: from 5 to 1 it is tapped backwards until 1 shows. A
// position outside its frames would never be reached and the loop would not end.
void confirmGlass(ViewsRig& r, std::initializer_list<int> positions) {
    for (int p : positions) {
        while (r.frameOf("puzz46/glass") < p) r.tap("puzz46/fwdbtn");
        while (r.frameOf("puzz46/glass") > p) r.tap("puzz46/bwdbtn");
        r.tap("puzz46/okbtn");
    }
}

// After six counted steps there is no seventh to read: the next confirmation starts over.
TEST(Level10ViewsC, TheGlassSequenceWantsTheRodPlateForItsLastStep) {
    ViewsRig r;
    r.continueAt("zoom46", {}, {26});
    // A step back from the first position must stay there and not come round to the last.
    r.tap("puzz46/bwdbtn");
    EXPECT_EQ(r.frameOf("puzz46/glass"), 1);
    confirmGlass(r, {3, 5, 1});
    EXPECT_EQ(r.frameOf("puzz46/l5"), 2);
    // The order is 3, 5, 1, 6, 2, 4, so 2 is wrong as the fourth step.
    confirmGlass(r, {2});
    EXPECT_EQ(r.frameOf("puzz46/l3"), 1) << "a wrong step darkens them all";
    confirmGlass(r, {3, 5, 1, 6, 2, 4});
    // Without the rod plate the sixth step is counted but lights nothing, while the lamps of the
    // earlier steps stay lit.
    EXPECT_EQ(r.frameOf("puzz46/l4"), 1);
    EXPECT_EQ(r.frameOf("puzz46/l2"), 2);
    confirmGlass(r, {4});
    EXPECT_EQ(r.frameOf("puzz46/l2"), 1);
    EXPECT_FALSE(r.game->flag("puzzlesolved41"));

    // With this flag set the same six steps solve the puzzle; item 26 leaves the bar at once, and
    // item 27 can be taken after the opening.
    r.set({"puzzlesolved60"});
    confirmGlass(r, {3, 5, 1, 6, 2, 4});
    EXPECT_TRUE(r.game->flag("puzzlesolved41"));
    EXPECT_FALSE(r.inBar(26));
    r.run(1500);
    r.take("puzz46/mc");
    EXPECT_TRUE(r.inBar(27));
}

TEST(Level10ViewsC, TheDoorsKeyLeadsBackToTheRoomOnce) {
    ViewsRig r;
    r.continueAt("zoom39", {}, {23});
    r.drag(23, "puzz39");
    r.run(1500);
    EXPECT_EQ(r.label(), "main4");
    EXPECT_EQ(r.frameOf("door3"), r.at("door3")->totalFrames());
    r.go("zoom39");
    // The door is already open, so a later visit must not send the player back again.
    r.run(200);
    EXPECT_EQ(r.label(), "zoom39");
}

TEST(Level10ViewsC, TheHintIsOfferedOnceThePaperWasRead) {
    ViewsRig r;
    r.continueAt("zoom37");
    // Without the paper's flag the hint stays at s1; with it the view starts at s2, btn1 leads to
    // s3 and btn back to s2.
    EXPECT_EQ(r.at("hint_btn")->currentLabel(), "s1");
    r.continueAt("zoom37", {"puzzlesolved57"});
    EXPECT_EQ(r.at("hint_btn")->currentLabel(), "s2");
    r.tap("hint_btn/btn1");
    EXPECT_EQ(r.at("hint_btn")->currentLabel(), "s3");
    r.tap("hint_btn/btn");
    EXPECT_EQ(r.at("hint_btn")->currentLabel(), "s2");
}

// Works out the swaps on a copy of the start board, filling the places from left to right. Only a
// tile that is not yet at its goal is fetched, so no finished place is disturbed. At place 2 a 1
// is wanted and the next misplaced 1 lies at place 5, which gives the pair 2 and 5. Start and goal
// hold four tiles of each kind, so a partner is always found.
std::vector<std::pair<int, int>> swapsToGoal() {
    std::vector<int> t = {1, 2, 3, 4, 1, 4, 3, 4, 2, 3, 1, 2, 1, 2, 3, 4};
    const std::vector<int> goal = {1, 1, 1, 1, 4, 4, 4, 4, 2, 2, 2, 2, 3, 3, 3, 3};
    std::vector<std::pair<int, int>> swaps;
    for (int i = 0; i < 16; ++i) {
        if (t[i] == goal[i]) continue;
        for (int j = i + 1; j < 16; ++j)
            if (t[j] == goal[i] && t[j] != goal[j]) {
                std::swap(t[i], t[j]);
                swaps.push_back({i + 1, j + 1});
                break;
            }
    }
    return swaps;
}

TEST(Level10ViewsC, TheTilesCountOnlyOnceTheirPaperWasRead) {
    ViewsRig r;
    r.continueAt("zoom51", {}, {30});
    const auto swaps = swapsToGoal();
    for (auto [a, b] : swaps) {
        r.tap("puzz51/i" + std::to_string(a));
        r.tap("puzz51/i" + std::to_string(b));
        // Each swap needs its time to finish before the next pair is tapped.
        r.run(1300);
    }
    // The board now stands at its goal, but without the paper's flag that does not count.
    EXPECT_FALSE(r.game->flag("puzzlesolved40"));
    r.set({"puzzlesolved61"});
    // a swap and the swap back leave the board right again
    for (int k = 0; k < 2; ++k) {
        r.tap("puzz51/i1");
        r.tap("puzz51/i16");
        r.run(1300);
    }
    EXPECT_TRUE(r.game->flag("puzzlesolved40"));
    EXPECT_FALSE(r.inBar(30));
    r.run(1500);
    r.take("puzz51/mc");
    EXPECT_TRUE(r.inBar(31));
}

TEST(Level10ViewsC, TheSlideComesAfterTheSpannerAndMaySkipToItsRewards) {
    ViewsRig r;
    r.continueAt("zoom52", {}, {31});
    r.drag(31, "puzz52");
    r.run(1500);
    EXPECT_EQ(r.at("puzz52")->currentLabel(), "a2");
    EXPECT_FALSE(r.locked());
    // Frame 1 marks the empty place, here i5; a tile moves only when it lies beside it.
    EXPECT_EQ(r.frameOf("puzz52/i5"), 1);
    r.tap("puzz52/i1");  // not beside the empty place
    EXPECT_FALSE(r.locked());
    r.tap("puzz52/i2");
    EXPECT_TRUE(r.locked());
    r.run(600);
    // The tile of i2 has moved into i5, and i2 is now the empty place.
    EXPECT_EQ(r.frameOf("puzz52/i5"), 3);
    EXPECT_EQ(r.frameOf("puzz52/i2"), 1);
    r.tap("puzz52/skip_btn");
    EXPECT_TRUE(r.game->flag("puzzlesolved426"));
    r.run(1000);
    EXPECT_EQ(r.frameOf("puzz52"), r.at("puzz52")->totalFrames());
    r.take("puzz52/mc1");
    EXPECT_TRUE(r.inBar(33));
    // Only one of the two rewards was taken, so on return that one must be hidden and the other
    // still on offer.
    r.go("main5");
    r.go("zoom52");
    EXPECT_FALSE(r.at("puzz52/mc1")->visible());
    EXPECT_TRUE(r.at("puzz52/mc")->visible());
}

TEST(Level10ViewsC, TheKnifesLockWantsTheSymbolAndZoom54) {
    ViewsRig r;
    // The symbol alone is not the whole clue; zoom54 has to be visited and zoom55 entered again
    // before the flag is set.
    r.continueAt("zoom55", {"trianglesymbol_hit"});
    EXPECT_FALSE(r.game->flag("puzzlesolved63"));
    r.go("main5");
    r.go("zoom54");
    r.go("zoom55");
    EXPECT_TRUE(r.game->flag("puzzlesolved63"));
    r.unlock("zoom55");
    EXPECT_TRUE(r.game->flag("puzzlesolved31"));
    EXPECT_EQ(r.game->backFrame, "main5");
    // The views are entered straight from one another, so the back arrow must follow the view
    // itself and not the scene the player came from; zoom44 even leads back to another view.
    r.go("zoom44");
    EXPECT_EQ(r.game->backFrame, "zoom43");
    r.go("zoom63");
    EXPECT_EQ(r.game->backFrame, "main2");
}

}  // namespace
}  // namespace wm::test
