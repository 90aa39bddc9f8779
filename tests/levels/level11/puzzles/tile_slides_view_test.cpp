// zoom63 and zoom67, the store's tile slides on the stand-in package: the cover, moves, the goal
// (with zoom63's clue), the skip buttons and their clues, the items used up and given, the hints.
#include <gtest/gtest.h>

#include "solutions.h"
#include "tests/levels/level11/rooms/yard_rig.h"

namespace wm::test {
namespace {

// The numbers name places, not pictures: a tile's picture moves into the empty place and the place
// it left becomes the empty one. After a tap on 6 fills place 1, a tap on 7 fills place 6. The
// wait lets each glide end before the next tap.
void slide(YardRig& r, const std::string& clip, std::span<const int> taps) {
    for (int k : taps) {
        r.tap(clip + "/i" + std::to_string(k));
        r.run(600);
    }
}

// Frame 1 is the cover and frame 2 the slide itself. The tiles can be tapped only after this, and
// it is needed again on each entry until the puzzle is solved.
void openCover(YardRig& r) {
    r.tap("puzzle_clip3");
    r.run(500);
    ASSERT_EQ(r.frameOf("puzzle_clip3"), 2);
}

TEST(Level11TileSlides, TheCoverOfZoom63ComesBackUntilSolvedAndBlockedTapsChangeNothing) {
    YardRig r;
    r.continueAt("zoom63", {});
    EXPECT_EQ(r.frameOf("puzzle_clip3"), 1);
    openCover(r);
    // Opening the cover sets a flag of its own, yet the cover still returns on the next entry, as
    // checked further down.
    EXPECT_TRUE(r.game->flag("puzzlesolved33"));
    EXPECT_FALSE(r.locked());
    r.tap("puzzle_clip3/i1");  // the empty place
    r.tap("puzzle_clip3/i9");  // no empty neighbour
    r.run(600);
    EXPECT_EQ(r.frameOf("puzzle_clip3/i1"), 1);
    EXPECT_EQ(r.frameOf("puzzle_clip3/i9"), 13);
    r.tap("puzzle_clip3/i6");
    r.run(600);
    // Picture 5 has gone from place 6 to the empty place 1, and place 6 now shows frame 1, the
    // empty picture.
    EXPECT_EQ(r.frameOf("puzzle_clip3/i1"), 5);
    EXPECT_EQ(r.frameOf("puzzle_clip3/i6"), 1);
    EXPECT_EQ(r.played("epi1click"), 1) << "only the cover's tap sounds";
    r.tap("downbtn");
    r.go("zoom63");
    EXPECT_EQ(r.frameOf("puzzle_clip3"), 1) << "the cover again";
    openCover(r);
    EXPECT_EQ(r.frameOf("puzzle_clip3/i1"), 1) << "the start pictures again";
}

TEST(Level11TileSlides, Zoom63IsSolvedOnlyOnceTheCluePaperWasOpenedWhichItThenUsesUp) {
    YardRig r;
    r.continueAt("zoom63", {68});
    openCover(r);
    slide(r, "puzzle_clip3", level11::kSlide63Taps);
    EXPECT_FALSE(r.game->flag("puzzlesolved21")) << "the clue is not seen yet";
    EXPECT_FALSE(r.at("puzzle_clip3/skip_btn")->visible());

    // The flag is set after the goal was already reached once. The view is then entered anew,
    // which brings back the cover and the start pictures, so the whole list of taps is played
    // again.
    r.game->setFlag("puzzlesolved43");
    r.tap("downbtn");
    r.go("zoom63");
    openCover(r);
    EXPECT_TRUE(r.at("puzzle_clip3/skip_btn")->visible());
    slide(r, "puzzle_clip3", level11::kSlide63Taps);
    EXPECT_TRUE(r.game->flag("puzzlesolved21"));
    EXPECT_FALSE(r.inBar(68));
    r.run(1500);
    // A count of one also covers the first run: reaching the goal without the clue made no slide
    // sound.
    EXPECT_EQ(r.played("epi1slide"), 1);
    ASSERT_EQ(r.frameOf("puzzle_clip3"), r.at("puzzle_clip3")->totalFrames());
    r.tap("puzzle_clip3/obj47");
    r.run(3000);
    EXPECT_TRUE(r.inBar(47));
    r.tap("downbtn");
    r.go("zoom63");
    EXPECT_EQ(r.frameOf("puzzle_clip3"), r.at("puzzle_clip3")->totalFrames()) << "no cover once solved";
    EXPECT_FALSE(r.at("puzzle_clip3/obj47")->visible());
}

TEST(Level11TileSlides, SkippingZoom63GivesTheSolvedResult) {
    YardRig r;
    // The clue's flag is there from the start, so the skip button can be used on the first entry.
    r.continueAt("zoom63", {68}, {"puzzlesolved43"});
    openCover(r);
    r.tap("puzzle_clip3/skip_btn");
    EXPECT_TRUE(r.game->flag("puzzlesolved21"));
    EXPECT_FALSE(r.inBar(68));
    r.run(1500);
    EXPECT_EQ(r.played("epi1slide"), 1);
    EXPECT_EQ(r.frameOf("puzzle_clip3"), r.at("puzzle_clip3")->totalFrames());
    EXPECT_FALSE(r.locked());
}

TEST(Level11TileSlides, Zoom67NeedsNoClueAndTakesTheLicenceWhenItIsThere) {
    // Each round has its own rig. Item 8 is in the bar in both as a bystander, to show that
    // solving takes the licence, item 67, and nothing else.
    for (const bool licence : {true, false}) {
        SCOPED_TRACE(licence ? "with the licence" : "without it");
        YardRig r;
        if (licence)
            r.continueAt("zoom67", {67, 8});
        else
            r.continueAt("zoom67", {8});
        r.tap("puzzle4/i1");  // the empty place: only the click
        EXPECT_EQ(r.played("epi1click"), 1);
        slide(r, "puzzle4", level11::kSlide67Taps);
        EXPECT_TRUE(r.game->flag("puzzlesolved36"));
        // In the second round item 67 was never in the bar, so what counts there is that the goal
        // and its reward came without it.
        EXPECT_FALSE(r.inBar(67));
        EXPECT_TRUE(r.inBar(8)) << "nothing else leaves";
        r.run(1500);
        ASSERT_EQ(r.frameOf("puzzle4"), r.at("puzzle4")->totalFrames());
        r.tap("puzzle4/obj49");
        r.run(3000);
        EXPECT_TRUE(r.inBar(49));
    }
}

TEST(Level11TileSlides, TheSkipOfZoom67ReactsOnlyOnceTheIdCardWasSeen) {
    YardRig r;
    r.continueAt("zoom67", {67});
    // One tile is moved first, so that the empty place 1 found after coming back shows a reset and
    // not just an untouched slide.
    r.tap("puzzle4/i3");
    r.run(600);
    EXPECT_FALSE(r.at("puzzle4/skip_btn")->visible());
    r.game->setFlag("puzzlesolved28");
    r.tap("downbtn");
    r.go("zoom67");
    EXPECT_EQ(r.frameOf("puzzle4/i1"), 1) << "the start pictures again";
    r.tap("puzzle4/skip_btn");
    EXPECT_TRUE(r.game->flag("puzzlesolved36"));
    EXPECT_FALSE(r.inBar(67));
    r.run(1500);
    EXPECT_EQ(r.frameOf("puzzle4"), r.at("puzzle4")->totalFrames());
}

TEST(Level11TileSlides, LeavingDuringAGlideLeavesNoTileDisplacedAndTheNextEntryMovesAgain) {
    YardRig r;
    r.continueAt("zoom67", {});
    const rt::Point home{r.at("puzzle4/i3")->x(), r.at("puzzle4/i3")->y()};
    r.tap("puzzle4/i3");
    // A third of the wait that slide() allows for a tap, so the tile is still on its way when the
    // view is left.
    r.run(200);
    ASSERT_NE(r.at("puzzle4/i3")->x(), home.x) << "gliding";
    r.tap("downbtn");
    EXPECT_EQ(r.label(), "main6");
    r.run(1000);
    r.go("zoom67");
    EXPECT_EQ(r.at("puzzle4/i3")->x(), home.x);
    EXPECT_EQ(r.at("puzzle4/i3")->y(), home.y);
    EXPECT_EQ(r.frameOf("puzzle4/i1"), 1);
    r.tap("puzzle4/i3");
    r.run(700);
    EXPECT_EQ(r.frameOf("puzzle4/i1"), 3) << "a whole move again";
    // The clip i3 carries the picture across and then returns to its own place, while i1 takes
    // over the picture.
    EXPECT_EQ(r.at("puzzle4/i3")->x(), home.x);
}

TEST(Level11TileSlides, TheHintsWaitForTheirCluesAndAlternate) {
    struct Case {
        const char *view, *hint, *clue, *open, *close;
    };
    // In zoom63 the same button opens and closes the hint, while in zoom67 btn1 opens it and btn
    // closes it.
    const Case cases[] = {
        {"zoom63", "puzzle_clip3/hint_btn", "puzzlesolved43", "btn", "btn"},
        {"zoom67", "hint_btn2", "puzzlesolved14", "btn1", "btn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        YardRig r;
        r.continueAt(c.view, {});
        // The hint of zoom63 lies inside the slide's clip, under the cover, so the cover has to be
        // opened first on both entries.
        if (std::string(c.view) == "zoom63") openCover(r);
        EXPECT_EQ(r.at(c.hint)->currentLabel(), "s1");
        r.game->setFlag(c.clue);
        r.tap("downbtn");
        r.go(c.view);
        if (std::string(c.view) == "zoom63") openCover(r);
        ASSERT_EQ(r.at(c.hint)->currentLabel(), "s2");
        for (int i = 0; i < 2; ++i) {
            r.tap(std::string(c.hint) + "/" + c.open);
            ASSERT_EQ(r.at(c.hint)->currentLabel(), "s3");
            r.tap(std::string(c.hint) + "/" + c.close);
            ASSERT_EQ(r.at(c.hint)->currentLabel(), "s2");
        }
    }
}

}  // namespace
}  // namespace wm::test
