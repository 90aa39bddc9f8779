// The sliding-tile clip driven by taps: moves with their glow under the input lock, the confirm
// button and the clue, the skip button, the two doors, the key, the hint panel and the restore.
#include <gtest/gtest.h>

#include "levels/level01/puzzles/tile_doors_clip.h"
#include "levels/level01/tables/puzzle_tables.h"
#include "puzzle_rig.h"
#include "solutions.h"

namespace wm::levels::level01::test {
namespace {

class TileClip : public ::testing::Test {
protected:
    // One TileDoorsClip serves both views, told by the second argument whether it is bound in the
    // close view (true) or the room (false).
    TileClip() {
        rig.handlers["zoom46"] = [this] { tiles.bind(rig.at("fmain9_puz1"), true); };
        rig.handlers["main9"] = [this] { tiles.bind(rig.at("fmain9_puz1"), false); };
    }
    rt::ClipPtr clip() { return rig.at("fmain9_puz1"); }
    rt::ClipPtr place(int k) { return rig.at("fmain9_puz1/m" + std::to_string(k)); }
    rt::ClipPtr hint() { return rig.at("fmain9_puz1/hint_btn"); }
    // 600 ms covers the whole slide, so the next tap does not fall under the input lock.
    void move(int k) {
        rig.tap(place(k));
        rig.run(600);
    }
    void solveByTaps() {
        for (int k : kTileSolution) move(k);
    }
    void expectStartLayout() {
        for (int k = 1; k <= 16; ++k) EXPECT_EQ(place(k)->currentFrame(), hfrmArr[k]) << "place " << k;
    }
    // The stage is read from the label the clip stands at: "a" is the tiles, "b" and "c" the two
    // doors, "d" the end with the key.
    std::string stage() { return clip()->currentLabel(); }

    // Built before tiles, which is constructed from it.
    PuzzleRig rig;
    TileDoorsClip tiles{rig};
};

TEST_F(TileClip, AMoveGlowsSlidesUnderTheLockThenSwapsPictures) {
    rig.go("zoom46");
    expectStartLayout();
    const double x12 = place(12)->x(), x16 = place(16)->x();
    rig.tap(place(12));
    // The glow is on the tile as soon as it is tapped, before any time has run.
    ASSERT_EQ(place(12)->filters().size(), 1u);
    const rt::GlowFilter& g = place(12)->filters()[0];
    EXPECT_EQ(g.color, 0xffffffu);
    EXPECT_EQ(g.alpha, 1);
    EXPECT_EQ(g.blurX, 6);
    EXPECT_EQ(g.blurY, 6);
    EXPECT_EQ(g.strength, 2);
    EXPECT_FALSE(g.inner);
    EXPECT_TRUE(rig.locked());
    rig.run(250);
    EXPECT_NE(place(12)->x(), x12);
    rig.run(300);
    EXPECT_FALSE(rig.locked());
    // Both clips are back where they stood. The move shows as a swap of frames, with frame 1
    // marking the gap.
    EXPECT_EQ(place(12)->x(), x12);
    EXPECT_EQ(place(16)->x(), x16);
    EXPECT_EQ(place(16)->currentFrame(), 13);  // place 12's start picture
    EXPECT_EQ(place(12)->currentFrame(), 1);   // now the empty place
    EXPECT_TRUE(place(12)->filters().empty());
    EXPECT_TRUE(place(16)->filters().empty());
}

TEST_F(TileClip, TilesWithoutAnEmptyNeighbourAndTheEmptyPlaceDoNotMove) {
    rig.go("zoom46");
    // The gap is at 16, and only 12, 13 and 14 are next to it. A refused tap must start neither
    // the glow nor the lock, as no slide would follow to take them off.
    for (int k : {1, 5, 11, 15, 16}) {
        rig.tap(place(k));
        EXPECT_TRUE(place(k)->filters().empty()) << "place " << k;
        EXPECT_FALSE(rig.locked()) << "place " << k;
    }
    rig.run(600);
    expectStartLayout();
}

TEST_F(TileClip, TheGoalOpensOnlyWithTheDustCleanedThenTheDoorsGiveTheKey) {
    rig.go("zoom46");
    solveByTaps();
    ASSERT_TRUE(tiles.puzzle().solved());
    rig.tap("fmain9_puz1/lock1");
    rig.run(300);
    // The solved layout is kept when the button refuses, so the same tap works below once the flag
    // is set.
    EXPECT_FALSE(rig.flag("swape_done"));
    EXPECT_EQ(stage(), "a");

    rig.flags["dust_clean"] = true;
    rig.tap("fmain9_puz1/lock1");
    EXPECT_TRUE(rig.flag("swape_done"));
    EXPECT_TRUE(rig.locked());
    // The flag and the lock come with the tap, but the sound waits: none at 150 ms, one by 250 ms.
    rig.run(150);
    EXPECT_TRUE(rig.sounds.empty());
    rig.run(100);
    EXPECT_EQ(rig.played("Level1_slide"), 1);
    rig.run(500);
    EXPECT_EQ(stage(), "b");
    EXPECT_FALSE(rig.locked());

    // Each door sets its flag when tapped and holds the input until the clip has reached the next
    // stage.
    rig.tap("fmain9_puz1/mc1");
    EXPECT_TRUE(rig.flag("swap_door1"));
    EXPECT_TRUE(rig.locked());
    rig.run(500);
    EXPECT_EQ(stage(), "c");
    EXPECT_FALSE(rig.locked());
    rig.tap("fmain9_puz1/mc2");
    EXPECT_TRUE(rig.flag("swap_door2"));
    rig.run(500);
    EXPECT_EQ(stage(), "d");
    // One slide for the opening and one for each of the two doors.
    EXPECT_EQ(rig.played("Level1_slide"), 3);
    ASSERT_EQ(rig.pickups.size(), 1u);
    EXPECT_EQ(rig.pickups[0].picture, 34);
    EXPECT_EQ(rig.pickups[0].flag, "key_taken2");
}

TEST_F(TileClip, SkipShowsOnlyWithTheClueSolvesAtOnceAndOnlyOnce) {
    rig.go("zoom46");
    EXPECT_FALSE(rig.at("fmain9_puz1/skip_btn")->visible());
    rig.flags["dust_clean"] = true;
    // Leaving and coming back binds the clip again, now with the clue set, and the button shows.
    rig.go("main9");
    rig.go("zoom46");
    ASSERT_TRUE(rig.at("fmain9_puz1/skip_btn")->visible());
    rig.tap("fmain9_puz1/skip_btn");
    EXPECT_EQ(rig.skips, std::vector<std::string>{"swape_done"});
    EXPECT_TRUE(rig.flag("swape_done"));
    rig.run(800);
    EXPECT_EQ(stage(), "b");
    rig.tap("fmain9_puz1/skip_btn");  // still there at the doors: it must not replay the opening
    rig.run(800);
    EXPECT_EQ(stage(), "b");
    EXPECT_EQ(rig.played("Level1_slide"), 1);
}

TEST_F(TileClip, StageFlagsRestoreTheClipStraightToItsNextStage) {
    struct Case {
        std::vector<const char*> flags;
        const char* stage;
    } cases[] = {
        {{}, "a"},
        {{"swape_done"}, "b"},
        {{"swape_done", "swap_door1"}, "c"},
        {{"swape_done", "swap_door1", "swap_door2"}, "d"},
    };
    // The flags add up, one more for each stage. Both views must stand at the same stage on entry
    // with the input free, so the restore jumps there and plays nothing.
    for (const Case& c : cases) {
        rig.flags.clear();
        for (const char* f : c.flags) rig.flags[f] = true;
        rig.go("main9");
        EXPECT_EQ(stage(), c.stage) << "room, " << c.flags.size() << " flags";
        rig.go("zoom46");
        EXPECT_EQ(stage(), c.stage) << "close view, " << c.flags.size() << " flags";
        EXPECT_FALSE(rig.locked());
    }
}

TEST_F(TileClip, LeavingUnsolvedAndComingBackShowsTheStart) {
    rig.go("zoom46");
    // 13 slides into the gap at 16, then 8 into the gap left at 13, so the layout differs from the
    // start in three places.
    move(13);
    move(8);
    rig.go("main9");
    expectStartLayout();
    move(14);  // the room's copy moves too
    // Place 14 started on picture 15. It can slide to 16 only because the gap is back there after
    // the re-entry.
    EXPECT_EQ(place(16)->currentFrame(), 15);
    rig.go("zoom46");
    expectStartLayout();
}

TEST_F(TileClip, TheHintPanelShowsWithItsClueAndHoldsTheBackArrowWhileOpen) {
    rig.go("zoom46");
    EXPECT_FALSE(hint()->visible());

    rig.flags["i33_Hit"] = true;
    rig.go("main9");
    rig.go("zoom46");
    ASSERT_TRUE(hint()->visible());
    // The pointer can be kept because the test stays in "zoom46" from here on.
    rt::ClipPtr back = rig.at("downbtn");
    rig.tap("fmain9_puz1/m");
    EXPECT_EQ(hint()->currentFrame(), 2);
    EXPECT_FALSE(back->mouseEnabled());
    // clsbn stands on the panel's frame 2 only, so it can be tapped just while the panel is open.
    // Closing must give the back arrow its mouse input again, or the player could not leave the
    // view.
    rig.tap("fmain9_puz1/hint_btn/clsbn");
    EXPECT_EQ(hint()->currentFrame(), 1);
    EXPECT_TRUE(back->mouseEnabled());
}

}  // namespace
}  // namespace wm::levels::level01::test
