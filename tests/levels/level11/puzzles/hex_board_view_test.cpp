// zoom34, the hex board on the stand-in package: choosing, refusing and moving pieces, the goal
// waiting for the smashed paper's clue, the skip, the lever, and the hint button beside the board.
#include <gtest/gtest.h>

#include "solutions.h"
#include "tests/levels/level11/rooms/yard_rig.h"

namespace wm::test {
namespace {

std::string cell(int k) { return "puzzle_clip1/N" + std::to_string(k); }

// A move takes two taps, the piece and then the empty cell. The wait lets the glide and the shrink
// finish, because a tap that comes during a move chooses nothing and the rest of the list would
// then be played from the wrong layout.
void playMoves(YardRig& r) {
    for (auto [piece, into] : level11::kHexMoves) {
        r.tap(cell(piece));
        r.tap(cell(into));
        r.run(700);
    }
}

TEST(Level11HexBoard, APieceIsChosenThenLetGoByTappingItOrAnotherPiece) {
    YardRig r;
    r.continueAt("zoom34", {});
    r.run(500);
    for (int k : {1, 2, 33}) EXPECT_FALSE(r.at(cell(k) + "/m")->isPlaying()) << "no target mark plays on entry, " << k;
    r.tap(cell(2));
    EXPECT_FALSE(r.at(cell(2))->filters().empty()) << "chosen, it glows";
    r.tap(cell(2));
    EXPECT_TRUE(r.at(cell(2))->filters().empty()) << "tapped again, let go";
    r.tap(cell(2));
    // With cell 2 chosen, a tap on another piece only lets the choice go. Cell 3 needs a further
    // tap before it can move, which is why it is tapped again below.
    r.tap(cell(3));
    EXPECT_TRUE(r.at(cell(2))->filters().empty());
    EXPECT_TRUE(r.at(cell(3))->filters().empty()) << "another piece is not chosen either";
    r.tap(cell(1));
    EXPECT_TRUE(r.at(cell(1))->filters().empty()) << "an empty cell with nothing chosen does nothing";
    r.tap(cell(3));
    r.tap(cell(4));
    r.run(700);
    // A cell's frame is the picture it shows, and frame 1 is an empty cell. A move is therefore
    // seen as the picture 2 leaving cell 3 and turning up in cell 4.
    EXPECT_EQ(r.frameOf(cell(4)), 2) << "cell 3's piece went to the empty cell 4";
    EXPECT_EQ(r.frameOf(cell(3)), 1);
    EXPECT_EQ(r.played("epi1click"), 7) << "every tap clicks";
}

TEST(Level11HexBoard, AMoveGlidesShrinksAndEndsWithBothCellsAtHomeAndFullSize) {
    YardRig r;
    r.continueAt("zoom34", {});
    const rt::ClipPtr a = r.at(cell(14)), b = r.at(cell(19));
    // The resting places are read before the first tap. The clips themselves travel during a move
    // but stay the clips of their own cells: at the end the pictures have changed places and both
    // clips must be back here.
    const rt::Point homeA{a->x(), a->y()}, homeB{b->x(), b->y()};
    const double scale = a->scaleX();
    r.tap(cell(14));
    r.tap(cell(19));
    r.run(150);
    EXPECT_NE(a->x(), homeA.x) << "gliding";
    r.tap(cell(2));  // taps during a move only click
    // With the 150 already run this makes 700, the time the other tests allow for a whole move.
    r.run(550);
    EXPECT_EQ(r.frameOf(cell(19)), 5);
    EXPECT_EQ(r.frameOf(cell(14)), 1);
    EXPECT_EQ(r.frameOf(cell(19) + "/m"), 2) << "the target is marked";
    for (auto [c, home] : {std::pair{a, homeA}, std::pair{b, homeB}}) {
        EXPECT_EQ(c->x(), home.x);
        EXPECT_EQ(c->y(), home.y);
        EXPECT_EQ(c->scaleX(), scale) << "the shrink is undone";
        EXPECT_TRUE(c->filters().empty());
    }
    EXPECT_TRUE(r.at(cell(2))->filters().empty()) << "the tap during the move chose nothing";
    r.tap(cell(2));
    EXPECT_FALSE(r.at(cell(2))->filters().empty()) << "the board takes taps again";
}

TEST(Level11HexBoard, AnEmptyCellThatDoesNotTouchThePieceIsRefused) {
    YardRig r;
    r.continueAt("zoom34", {});
    // Read before the tap, since a refusal shrinks both cells for a moment and must bring them
    // back to exactly this size.
    const double scale = r.at(cell(2))->scaleX();
    r.tap(cell(2));
    r.tap(cell(4));
    r.run(50);
    EXPECT_TRUE(r.at(cell(2))->filters().empty());
    EXPECT_LT(r.at(cell(2))->scaleX(), scale) << "both shrink";
    r.run(400);
    EXPECT_EQ(r.at(cell(2))->scaleX(), scale);
    EXPECT_EQ(r.at(cell(4))->scaleX(), scale);
    EXPECT_EQ(r.frameOf(cell(2)), 3) << "nothing moved";
    EXPECT_EQ(r.frameOf(cell(4)), 1);
    // This also proves the refusal dropped the choice: had cell 2 still been chosen, this tap
    // would have let it go and the tap on cell 1 would have done nothing.
    r.tap(cell(2));
    r.tap(cell(1));
    r.run(700);
    EXPECT_EQ(r.frameOf(cell(1)), 3) << "the choice was let go, a new one works";
}

TEST(Level11HexBoard, TheGoalLayoutWaitsForTheClueThenSolvesAndGivesTheLever) {
    YardRig r;
    r.continueAt("zoom34", {63});
    // The full solution is played without the clue's flag, so the pieces stand in the goal layout
    // and still nothing is solved and the clip stays on frame 1.
    playMoves(r);
    EXPECT_FALSE(r.game->flag("puzzlesolved42_2")) << "the clue is not seen yet";
    EXPECT_EQ(r.frameOf("puzzle_clip1"), 1);

    r.game->setFlag("puzzlesolved27");
    // Leaving and coming back puts the start layout up again, so the moves have to be replayed in
    // full once the clue is known.
    r.go("main4");
    r.go("zoom34");
    EXPECT_EQ(r.frameOf(cell(1)), 1) << "back at the start layout";
    EXPECT_EQ(r.frameOf(cell(2)), 3);
    playMoves(r);
    EXPECT_TRUE(r.game->flag("puzzlesolved42_2"));
    EXPECT_FALSE(r.inBar(63)) << "the smashed paper is used up";
    // The solved animation has to reach its last frame before the lever, obj22, can be taken from
    // it.
    r.run(1000);
    ASSERT_EQ(r.frameOf("puzzle_clip1"), r.at("puzzle_clip1")->totalFrames());
    r.tap("puzzle_clip1/obj22");
    r.run(3000);
    EXPECT_TRUE(r.inBar(22));
    // A second visit must go straight to the solved picture, with the lever gone because it is
    // already in the bar.
    r.go("main4");
    r.go("zoom34");
    r.run(100);
    EXPECT_EQ(r.frameOf("puzzle_clip1"), r.at("puzzle_clip1")->totalFrames());
    EXPECT_FALSE(r.at("puzzle_clip1/obj22")->visible());
}

TEST(Level11HexBoard, TheSkipButtonShowsOnceTheClueIsSeenAndSolvesAtOnce) {
    YardRig r;
    r.continueAt("zoom34", {63});
    EXPECT_FALSE(r.at("puzzle_clip1/skip_btn")->visible());
    r.game->setFlag("puzzlesolved27");
    // The view is entered again after the flag is set, so that the button is judged on a fresh
    // entry.
    r.go("main4");
    r.go("zoom34");
    ASSERT_TRUE(r.at("puzzle_clip1/skip_btn")->visible());
    r.tap("puzzle_clip1/skip_btn");
    EXPECT_TRUE(r.game->flag("puzzlesolved42_2"));
    EXPECT_FALSE(r.inBar(63));
    r.run(1000);
    EXPECT_EQ(r.frameOf("puzzle_clip1"), r.at("puzzle_clip1")->totalFrames());
}

TEST(Level11HexBoard, LeavingDuringAMoveLeavesNothingDisplacedOrShrunk) {
    YardRig r;
    r.continueAt("zoom34", {});
    r.tap(cell(14));
    r.tap(cell(19));
    r.run(450);  // in the shrink
    r.tap("downbtn");
    EXPECT_EQ(r.label(), "main4");
    // Time passes in the other view so that anything left over from the cut-off move would have
    // run before the board is entered again.
    r.run(1000);
    r.go("zoom34");
    const rt::ClipPtr a = r.at(cell(14));
    EXPECT_EQ(r.frameOf(cell(14)), 5) << "the start layout again";
    // The scale is taken from cell 13, which had no part in the move. Reading it from cell 14
    // could not show a shrink that had stuck.
    const double scale = r.at(cell(13))->scaleX();
    EXPECT_EQ(a->scaleX(), scale);
    r.tap(cell(14));
    r.tap(cell(19));
    r.run(700);
    EXPECT_EQ(r.frameOf(cell(19)), 5) << "a whole move again";
    EXPECT_EQ(r.at(cell(19))->scaleX(), scale);
}

TEST(Level11HexBoard, StartedAgainOnTheSameClipMidMoveTheCellsGoHomeAtTheirOwnScale) {
    YardRig r;
    r.continueAt("zoom34", {});
    // The board object is reached directly, so it can be started while its clip stays on screen.
    // Changing views would not exercise that path.
    auto& g = static_cast<levels::GameMc11&>(*r.game);
    const rt::ClipPtr a = r.at(cell(14));
    const rt::Point home{a->x(), a->y()};
    const double scale = a->scaleX();
    r.tap(cell(14));
    r.tap(cell(19));
    r.run(450);  // glided, in the shrink
    // Without this the test could pass with no move under way, and the checks after the restart
    // would prove nothing.
    ASSERT_NE(a->x(), home.x);
    g.hexAndSlides.hex34.start(r.at("puzzle_clip1"));
    EXPECT_EQ(a->x(), home.x);
    EXPECT_EQ(a->y(), home.y);
    EXPECT_EQ(a->scaleX(), scale);
    // The wait outlasts the interrupted move. If its end still took effect, it would shift the
    // cells or put cell 14's picture into cell 19.
    r.run(1000);  // the cut-off move's completions change nothing
    EXPECT_EQ(a->x(), home.x);
    EXPECT_EQ(a->scaleX(), scale);
    EXPECT_EQ(r.frameOf(cell(14)), 5);
    EXPECT_FALSE(g.hexAndSlides.hex34.busy());
}

TEST(Level11HexBoard, TheHintWaitsForTheClueThenOpensAndClosesAsOftenAsTapped) {
    YardRig r;
    r.continueAt("zoom34", {});
    EXPECT_EQ(r.at("hint_btn")->currentLabel(), "s1");
    r.game->setFlag("puzzlesolved27");
    r.run(500);
    EXPECT_EQ(r.at("hint_btn")->currentLabel(), "s1") << "only tested on entry";
    r.go("main4");
    r.go("zoom34");
    ASSERT_EQ(r.at("hint_btn")->currentLabel(), "s2");
    // The second round shows that closing returns the button to a state it can be opened from, not
    // merely to the same label.
    for (int i = 0; i < 2; ++i) {
        r.tap("hint_btn/btn1");
        ASSERT_EQ(r.at("hint_btn")->currentLabel(), "s3");
        r.tap("hint_btn/btn");
        ASSERT_EQ(r.at("hint_btn")->currentLabel(), "s2");
    }
}

}  // namespace
}  // namespace wm::test
