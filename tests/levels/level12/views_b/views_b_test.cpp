// Close views "zoom26" to "zoom44" and the item close-ups with clips, on a package made from their
// own needs, failing on any warning the level logs.
#include <gtest/gtest.h>

#include "levels/level12/views/b/views_b.h"
#include "tests/levels/level12/rig/level12_rig.h"

namespace wm::levels::level12::test {
namespace {

// Plays six puzzles through the level's rig, one puzzle per test. Each test builds its own
// ViewsRig, starts it at one view with the flags and items that the puzzle expects, then taps,
// drags or drops and reads back stages, flags and the item bar. Results that come from a clip are
// read only after run() has let time pass, so an action and its check need the right wait between
// them. Wrong or early actions are tried first, to show that they change nothing, and noWarnings()
// comes last so that it covers the whole run.
constexpr int kFlyInMs = 2000;
constexpr int kScraper = 6;
const GroupNeeds kViews{"views-b", viewSceneNeedsB, viewSoundsB};

struct ViewsRig : Level12Rig {
    ViewsRig() : Level12Rig(kViews) {}
    // The dials are named from N1, the vector counts from 0: {5, 9, 7, 4} turns N1 to 5, N2 to 9,
    // N3 to 7 and N4 to 4.
    void dial(const std::string& lock, const std::vector<int>& frames) {
        for (size_t k = 0; k < frames.size(); ++k) turnTo(lock + "/N" + std::to_string(k + 1), frames[k]);
    }
    // The streamed front() is evaluated only when the expectation fails, that is when there is a
    // first warning to show; on an empty list it is not called.
    void noWarnings() const { EXPECT_TRUE(warnings.empty()) << warnings.front(); }
};

// Its lock shows only in its own view; opened, it uses the cassette player up.
TEST(Locks, TheDrawerOfZoom26TakesItsClueAndUsesTheCassettePlayerUp) {
    ViewsRig rig;
    rig.startAt("zoom26", {}, {20});
    EXPECT_EQ(rig.stageOf("fzoom26_draw1"), "b");
    rig.dial("fzoom26_draw1", {5, 9, 7, 4});
    rig.tap("fzoom26_draw1/lock1");
    EXPECT_FALSE(rig.g().flag("num3_Corrected")) << "the recorder's order not entered yet";
    rig.g().setFlag("Clue3_Saw");
    // The dials still stand as entered, so the clue flag is all that differs from the refused tap
    // above.
    rig.tap("fzoom26_draw1/lock1");
    EXPECT_TRUE(rig.g().flag("num3_Corrected"));
    EXPECT_FALSE(rig.inBar(20));
    rig.run(500);
    EXPECT_EQ(rig.stageOf("fzoom26_draw1"), "c");
    rig.tap("fzoom26_draw1/oc");
    rig.run(kFlyInMs);
    EXPECT_TRUE(rig.inBar(21));
    rig.noWarnings();
}

// No confirm button: the click that completes the pattern opens it, once the clue is seen.
TEST(Locks, TheSixteenDialsOfZoom38OpenOnTheirLastClickWithTheClue) {
    constexpr int kPattern[] = {2, 2, 1, 2, 1, 1, 1, 2, 2, 1, 1, 1, 2, 1, 2, 2};
    ViewsRig rig;
    rig.startAt("zoom38");
    rig.tap("fzoom38_bricks/puz");
    ASSERT_EQ(rig.stageOf("fzoom38_bricks"), "b");
    // The full pattern is in place here without the clue, so the check that follows proves that
    // the pattern alone does not open it.
    rig.dial("fzoom38_bricks", {std::begin(kPattern), std::end(kPattern)});
    EXPECT_FALSE(rig.g().flag("num5_Corrected")) << "the slide cup's clue not seen";
    rig.g().setFlag("Clue5_Saw");
    rig.tap("fzoom38_bricks/N1");  // one dial round and back: the pattern again, then tested
    rig.tap("fzoom38_bricks/N1");
    EXPECT_TRUE(rig.g().flag("num5_Corrected"));
    rig.run(500);
    rig.tap("fzoom38_bricks/oc2");
    rig.run(kFlyInMs);
    rig.tap("fzoom38_bricks/oc");
    rig.run(kFlyInMs);
    EXPECT_TRUE(rig.inBar(33) && rig.inBar(34)) << "two registers, either order";
    // Leaving and coming back builds the stage from the saved flags instead of from the clip that
    // has just played.
    rig.go("main4");
    rig.go("zoom38");
    EXPECT_EQ(rig.stageOf("fzoom38_bricks"), "c") << "straight to its last frame";
    rig.noWarnings();
}

TEST(DragLevers, PulledWhilePressedKeptWhenLetGoAndBothAtTheEndOpenTheBox) {
    ViewsRig rig;
    rig.startAt("zoom27", {"i21_Hit"});
    ASSERT_EQ(rig.stageOf("fzoom27_movep"), "b");
    const rt::Point p1 = rig.centre("fzoom27_movep/a1");
    // The pointer moves over the lever without a down() first, so its frame has to stay at 1.
    for (int i = 0; i < 3; ++i) rig.moveTo({p1.x + i, p1.y});
    EXPECT_EQ(rig.frameOf("fzoom27_movep/a1"), 1) << "no press, no pull";
    rig.down("fzoom27_movep/a1");
    // One move under a press must pull the lever part of the way, to a frame from 2 to 7, so that
    // the next steps can tell a kept position from a reset one.
    rig.moveTo({p1.x + 2, p1.y});
    rig.up(p1);
    const int pulled = rig.frameOf("fzoom27_movep/a1");
    EXPECT_GT(pulled, 1);
    EXPECT_LT(pulled, 8);
    for (int i = 0; i < 3; ++i) rig.moveTo({p1.x + i, p1.y});
    EXPECT_EQ(rig.frameOf("fzoom27_movep/a1"), pulled) << "kept where it was let go";
    rig.down("fzoom27_movep/a1");
    // The second pull starts from the kept frame and goes on for nine moves; the frame must read 8
    // at the end and not run past it.
    for (int i = 0; i < 9; ++i) rig.moveTo({p1.x + i, p1.y + 1});
    rig.up(p1);
    EXPECT_EQ(rig.frameOf("fzoom27_movep/a1"), 8) << "it stays at its end";
    EXPECT_FALSE(rig.g().flag("slide_drag"));
    const rt::Point p2 = rig.centre("fzoom27_movep/a2");
    rig.down("fzoom27_movep/a2");
    for (int i = 0; i < 9; ++i) rig.moveTo({p2.x + i, p2.y});
    // Checked before up(): the flag is set by the pull that brings the second lever to its end,
    // not by letting go.
    EXPECT_TRUE(rig.g().flag("slide_drag"));
    rig.up(p2);
    rig.run(500);
    EXPECT_EQ(rig.stageOf("fzoom27_movep"), "c");
    rig.tap("fzoom27_movep/oc");
    rig.run(kFlyInMs);
    EXPECT_TRUE(rig.inBar(22));
    rig.noWarnings();
}

// The order is a tap on f, item 30, item 41, then a tap on g. Each item is also dropped once too
// early and must still show in the bar, or the later, proper drop would have nothing to use.
TEST(Player, ItsTwoClicksAndTwoDropsOnlyInTheirOrder) {
    ViewsRig rig;
    rig.startAt("zoom36", {}, {41, 30});
    rig.dropItem(30, "fzoom36_player/f");
    EXPECT_TRUE(rig.shows(30)) << "not before it is opened";
    rig.tap("fzoom36_player/f");
    rig.run(300);
    EXPECT_EQ(rig.stageOf("fzoom36_player"), "e");
    rig.dropItem(41, "fzoom36_player/f");
    EXPECT_TRUE(rig.shows(41)) << "the lever after the plate";
    rig.dropItem(30, "fzoom36_player/f");
    rig.run(300);
    rig.dropItem(41, "fzoom36_player/f");
    rig.run(300);
    EXPECT_EQ(rig.stageOf("fzoom36_player"), "c");
    // Left with three of the four steps done, so coming back must show stage "c" and still leave
    // the tap on g to do.
    rig.go("main2");
    rig.go("zoom36");
    EXPECT_EQ(rig.stageOf("fzoom36_player"), "c") << "resumed at the first step not done";
    rig.tap("fzoom36_player/g");
    rig.run(300);
    EXPECT_EQ(rig.stageOf("fzoom36_player"), "d");
    rig.noWarnings();
}

// The scraper's uses at "zoom9" and "zoom25" done, its third in the mirror takes it out of the bar
// as the mirror plays on; the mirror's colours offer the ring slide's skip.
TEST(Mirror, TheScrapersThirdUseTakesItOutAndTheColoursAreSeen) {
    ViewsRig rig;
    rig.startAt("zoom39", {"i6_Hit", "i6_Hit1"}, {9, kScraper});
    // The same i1 tap opens "iner2" here and "iner10" in the Box test; the difference is the item
    // listed first at the start, 9 or 26.
    rig.tap("mcContent/mcContainer/i1");
    ASSERT_EQ(rig.label(), "iner2");
    rig.dropItem(kScraper, "finer2_mirror/f");
    EXPECT_TRUE(rig.g().flag("i6_Hit2"));
    // The stage is read once straight after the drop and again 500 ms later, to catch the clip
    // both playing and finished.
    EXPECT_EQ(rig.stageOf("finer2_mirror"), "a1");
    rig.run(500);
    EXPECT_EQ(rig.stageOf("finer2_mirror"), "c");
    EXPECT_FALSE(rig.inBar(kScraper));
    EXPECT_TRUE(rig.g().flag("mirror_color"));
    EXPECT_FALSE(rig.locked());
    rig.noWarnings();
}

TEST(Box, CandleSymbolAndLighterInTheirOrderGiveTheLever) {
    ViewsRig rig;
    rig.startAt("zoom39", {}, {26, 40, 27, 29});
    rig.tap("mcContent/mcContainer/i1");
    ASSERT_EQ(rig.label(), "iner10");
    rig.dropItem(27, "finer10_box/f");
    EXPECT_TRUE(rig.shows(27)) << "the symbol goes first";
    // Item 27 comes up again after its refusal above, so a refused drop must not use it up.
    for (int item : {40, 27, 29}) {
        rig.dropItem(item, "finer10_box/f");
        rig.run(300);
    }
    rig.tap("finer10_box/oc");
    rig.run(kFlyInMs);
    EXPECT_TRUE(rig.inBar(41));
    rig.tap("closeBtn");
    EXPECT_FALSE(rig.inBar(26)) << "the empty box leaves the bar";
    EXPECT_EQ(rig.label(), "zoom39");
    rig.noWarnings();
}

}  // namespace
}  // namespace wm::levels::level12::test
