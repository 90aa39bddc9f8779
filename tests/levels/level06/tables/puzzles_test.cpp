// Level 6's puzzle cores on their tables: the solutions solve, the refusals refuse.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "levels/level06/puzzles/ball_maze.h"
#include "levels/level06/puzzles/logic_gates.h"
#include "kit/puzzles/sequence_entry.h"
#include "kit/puzzles/sliding_tiles.h"
#include "levels/level06/puzzles/tap_puzzles.h"

namespace wm::levels::level06 {
namespace {

// --- logic gates

TEST(Level06LogicGates, EachGatesFirstResultTakenBackAndUsedAgainSolves) {
    // Inputs 1 and 2 feed gate 1, inputs 3 and 4 feed gate 2. A piece is loaded in two steps,
    // selecting its place and then clicking the input. Places 1 to 3 start with even pieces, shown
    // as 2, and places 4 to 6 with odd ones, shown as 3.
    LogicGates p;
    // a1 on two even pieces: even result, taken back
    p.selectPlace(1), p.clickInput(1), p.selectPlace(2), p.clickInput(2);
    ASSERT_TRUE(p.clickGate(1));
    EXPECT_EQ(p.output(1), 2);
    // Clicking a result moves it back among the places as an ordinary piece. Without this there
    // would be too few pieces for the gate's second use.
    p.clickOutput(1);
    EXPECT_EQ(p.output(1), LogicGates::kEmpty);
    // a2 on two odd pieces: odd result, taken back
    p.selectPlace(4), p.clickInput(3), p.selectPlace(5), p.clickInput(4);
    ASSERT_TRUE(p.clickGate(2));
    EXPECT_EQ(p.output(2), 3);
    p.clickOutput(2);
    // the last uses: a1 on even and even, a2 on odd and odd
    int even[2], odd[2], e = 0, o = 0;
    // Each kind began with three pieces, lost two to its gate and got one back: 3 - 2 + 1 = 2. The
    // places are searched rather than assumed, since a returned piece goes wherever there is room.
    for (int k = 1; k <= LogicGates::kPlaces; ++k) {
        if (p.place(k) == 2 && e < 2) even[e++] = k;
        if (p.place(k) == 3 && o < 2) odd[o++] = k;
    }
    ASSERT_EQ(e, 2);
    ASSERT_EQ(o, 2);
    p.selectPlace(even[0]), p.clickInput(1), p.selectPlace(even[1]), p.clickInput(2);
    ASSERT_TRUE(p.clickGate(1));
    // The second use gives a different result, 4 instead of 2 here and 5 instead of 3 at gate 2.
    // The puzzle is solved only with both of them standing in the outputs.
    EXPECT_EQ(p.output(1), 4);
    EXPECT_FALSE(p.solved());
    p.selectPlace(odd[0]), p.clickInput(3), p.selectPlace(odd[1]), p.clickInput(4);
    ASSERT_TRUE(p.clickGate(2));
    EXPECT_EQ(p.output(2), 5);
    EXPECT_TRUE(p.solved());
    // the last results cannot be taken back
    p.clickOutput(1);
    EXPECT_EQ(p.output(1), 4);
}

TEST(Level06LogicGates, GateRefusesEmptyInputsFullOutputOrNoUsesLeft) {
    LogicGates p;
    EXPECT_FALSE(p.clickGate(1));  // both inputs empty
    p.selectPlace(1), p.clickInput(1);
    EXPECT_FALSE(p.clickGate(1));  // one input empty
    p.selectPlace(2), p.clickInput(2);
    ASSERT_TRUE(p.clickGate(1));
    p.selectPlace(3), p.clickInput(1), p.selectPlace(4), p.clickInput(2);
    // Both inputs are filled and one of the two uses is left, so the occupied output alone causes
    // the refusal. Being refused costs no use: the count stays at 2 - 1 = 1.
    EXPECT_FALSE(p.clickGate(1));  // its output still holds a result
    EXPECT_EQ(p.usesLeft(1), 1);
    EXPECT_FALSE(p.clickGate(0));
    EXPECT_FALSE(p.clickGate(3));
}

TEST(Level06LogicGates, A2IsOddWhicheverInputHoldsTheOddPiece) {
    for (auto [first, second] : {std::pair{1, 4}, std::pair{4, 1}}) {
        LogicGates p;
        p.selectPlace(first), p.clickInput(3), p.selectPlace(second), p.clickInput(4);
        ASSERT_TRUE(p.clickGate(2));
        EXPECT_EQ(p.output(2), 3) << first << " " << second;
    }
}

TEST(Level06LogicGates, InputWithAPieceGoesBackToTheFirstEmptyPlaceAndClearsTheSelection) {
    LogicGates p;
    p.selectPlace(3), p.clickInput(1);
    EXPECT_EQ(p.place(3), LogicGates::kEmpty);
    // Place 5 is selected, yet clicking a filled input neither swaps nor loads. It only returns
    // the piece and drops the selection, which is why the next click on an empty input does
    // nothing.
    p.selectPlace(5);
    p.clickInput(1);  // holds a piece: back to place 3, the first empty one
    EXPECT_EQ(p.place(3), 2);
    EXPECT_EQ(p.input(1), LogicGates::kEmpty);
    EXPECT_EQ(p.selection(), 0);
    p.clickInput(2);  // nothing selected, input empty: nothing
    EXPECT_EQ(p.input(2), LogicGates::kEmpty);
}

TEST(Level06LogicGates, ResetPutsEveryPieceBack) {
    LogicGates p;
    p.selectPlace(1), p.clickInput(1), p.selectPlace(2), p.clickInput(2);
    p.clickGate(1);
    p.reset();
    // A reset restores the starting layout, three even pieces and then three odd, and gives the
    // gate both its uses back.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(p.place(k), k <= 3 ? 2 : 3);
    EXPECT_EQ(p.output(1), LogicGates::kEmpty);
    EXPECT_EQ(p.usesLeft(1), 2);
}

// --- ball maze

struct Push {
    int cell;  // select the ball here (row * 7 + column)
    std::vector<std::pair<int, int>> moves;  // direction, times
};

// The ball is selected once and the selection travels with it, so every move continues from the
// last cell. A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
void play(BallMaze& m, int cell, const std::vector<std::pair<int, int>>& moves) {
    m.select(cell);
    for (auto [d, n] : moves)
        for (int i = 0; i < n; ++i) ASSERT_TRUE(m.move(d)) << "ball from " << cell << " direction " << d;
}

TEST(Level06BallMaze, TheSolutionSolves) {
    BallMaze m;
    // The order matters because balls open gates for each other and block each other's way. Green
    // goes up early to 6/0, a key cell that opens group r while it stays there.
    play(m, 49 + 5, {{TOP_MOVE, 3}});                                                               // white
    play(m, 49, {{TOP_MOVE, 1}});                                                                   // green
    // Blue starts at 5/1, goes down to 6/1, right to 6/4 and up to 1/4. That also clears 5/1,
    // which violet and pink both pass through later.
    play(m, 35 + 1, {{DOWN_MOVE, 1}, {RIGHT_MOVE, 3}, {TOP_MOVE, 5}});                              // blue
    play(m, 21, {{DOWN_MOVE, 2}, {RIGHT_MOVE, 1}, {DOWN_MOVE, 1}, {RIGHT_MOVE, 5}, {TOP_MOVE, 5}});  // violet
    EXPECT_FALSE(m.solved());
    // Pink goes from 0/0 to 5/0, 5/1, 6/1 and 6/4, then up only as far as 2/4 because blue stands
    // on 1/4. It sidesteps to 2/5 and ends at 0/5.
    play(m, 0, {{DOWN_MOVE, 5}, {RIGHT_MOVE, 1}, {DOWN_MOVE, 1}, {RIGHT_MOVE, 3}, {TOP_MOVE, 4}, {RIGHT_MOVE, 1},
                {TOP_MOVE, 2}});  // pink
    EXPECT_TRUE(m.solved());
}

TEST(Level06BallMaze, WallsAreCrossedOnlyAtOpenGates) {
    BallMaze m;
    m.select(21);  // violet at 3/0
    ASSERT_TRUE(m.move(RIGHT_MOVE));
    EXPECT_FALSE(m.move(RIGHT_MOVE));  // 3/1 to 3/2: no gate in row 3
    ASSERT_TRUE(m.move(TOP_MOVE));     // 2/1
    EXPECT_FALSE(m.move(RIGHT_MOVE));  // gate 1 closed
    // The closed gate can be asked for from the ball's position: to the right of 2/1 lies gate 1.
    EXPECT_EQ(m.getGateByBallPosition(RIGHT_MOVE), GATE_ID_1);
    m.select(0);  // pink to 2/0, a key cell of group b
    ASSERT_TRUE(m.move(DOWN_MOVE));
    ASSERT_TRUE(m.move(DOWN_MOVE));
    EXPECT_TRUE(m.groupOpen('b'));
    // Violet waits at 2/1, which is cell 2 * 7 + 1 = 15. Selecting it leaves pink on its key cell,
    // so gate 1 stays open for the way through and back.
    m.select(15);
    EXPECT_TRUE(m.move(RIGHT_MOVE));  // now through gate 1
    EXPECT_TRUE(m.move(LEFT_MOVE));   // and back
}

TEST(Level06BallMaze, MovingOffTheOnlyKeyCellClosesItsGroup) {
    BallMaze m;
    m.select(49);  // green at 7/0
    ASSERT_TRUE(m.move(TOP_MOVE));
    EXPECT_TRUE(m.groupOpen('r'));  // 6/0
    ASSERT_TRUE(m.move(DOWN_MOVE));
    // A group is open only while a ball stands on one of its key cells; having been opened once
    // does not keep it open.
    EXPECT_FALSE(m.groupOpen('r'));
}

TEST(Level06BallMaze, RefusedPressesChangeNothing) {
    BallMaze m;
    EXPECT_FALSE(m.move(DOWN_MOVE));  // nothing selected
    m.select(0);
    EXPECT_FALSE(m.move(TOP_MOVE));   // the edge
    EXPECT_FALSE(m.move(LEFT_MOVE));
    m.select(3);  // an empty cell keeps the selection
    // Here 0 is a real cell, the top left one, and not the sign for no selection; that is
    // BallMaze::kNone.
    EXPECT_EQ(m.selection(), 0);
    m.select(21);
    play(m, 21, {{TOP_MOVE, 2}});  // violet to 1/0
    EXPECT_FALSE(m.move(TOP_MOVE));  // pink stands on 0/0
    // Cell 7 is 1/0, where violet, shown as frame 3, still stands after being blocked.
    EXPECT_EQ(m.frame(7), 3);
    EXPECT_FALSE(m.move(7));         // no such direction
}

TEST(Level06BallMaze, EveryStartForgetsTheSelection) {
    BallMaze m;
    m.select(21);
    m.start();
    EXPECT_EQ(m.selection(), BallMaze::kNone);
    EXPECT_FALSE(m.move(DOWN_MOVE));
    EXPECT_EQ(m.frame(21), 3);
}

TEST(Level06BallMaze, TheGoalNeedsTheRightColours) {
    BallMaze m;
    EXPECT_FALSE(m.solved());
    // The maze has 9 rows of 7, cells 0 to 62. Asking for a cell on either side of that range
    // gives 0.
    EXPECT_EQ(m.frame(-1), 0);
    EXPECT_EQ(m.frame(63), 0);
}

// --- sequences, counters, keypad, dot path, tiles

TEST(Level06Sequence, TheLevelsAnswersSpellAndClearAtTheFirstMisfitOrPastTheEnd) {
    struct Case {
        std::vector<const char*> presses;
        kit::SequencePress last;
        std::string left;
    };
    const Case cases[] = {
        {{"c1", "c1", "c2", "c1"}, kit::SequencePress::Spelt, "c1c1c2c1"},
        {{"c1", "c1", "c1"}, kit::SequencePress::Cleared, ""},
        {{"c1", "c1", "c2", "c1", "c1"}, kit::SequencePress::Cleared, ""},  // past the end
        {{"c2"}, kit::SequencePress::Cleared, ""},
    };
    for (const Case& c : cases) {
        kit::SequenceEntry entry(puzz20strs, "c");
        kit::SequencePress r = kit::SequencePress::Goes;
        for (const char* p : c.presses) r = entry.press(p);
        // Only the outcome of the last press is compared. In the second case the third c1 comes
        // where c2 is due, so the whole entry is dropped and the wrong press is not kept as a new
        // beginning.
        EXPECT_EQ(r, c.last);
        EXPECT_EQ(entry.entered(), c.left);
    }
    kit::SequenceEntry rod(puzz57strs, "n");
    for (const char* p : {"n1", "n2", "n3", "n4", "n5"}) rod.press(p);
    EXPECT_TRUE(rod.spelt());
    kit::SequenceEntry buttons(puzz41strs, "n");
    for (const char* p : {"n1", "n2", "n3", "n4", "n5", "n6", "n7"}) buttons.press(p);
    EXPECT_TRUE(buttons.spelt());
    kit::SequenceEntry twentyFour(puzz48strs, "c");
    kit::SequencePress r = kit::SequencePress::Goes;
    // Each press in this answer is two characters long, a letter and one digit, so the string can
    // be cut into steps of two.
    for (size_t i = 0; i < puzz48strs.size(); i += 2) r = twentyFour.press(puzz48strs.substr(i, 2));
    EXPECT_EQ(r, kit::SequencePress::Spelt);
}

TEST(Level06ColourCounter, ExactCountsOnly) {
    ColourCounter c;
    for (auto [colour, n] : {std::pair{'r', 8}, {'g', 7}, {'y', 5}, {'b', 3}})
        for (int i = 0; i < n; ++i) c.press(colour);
    // Blue is one short at three. The fourth makes the counts right, and a ninth red spoils them
    // again, so a surplus is refused just like a shortage.
    EXPECT_FALSE(c.right());
    c.press('b');
    EXPECT_TRUE(c.right());
    c.press('r');
    EXPECT_FALSE(c.right());
    c.reset();
    EXPECT_EQ(c.count('r'), 0);
}

TEST(Level06LetterKeypad, OnlyTheFiveLettersOpen) {
    LetterKeypad k;
    // Keys 1 to 26 type A to Z, so 26, 4, 18, 8 and 13 give Z, D, R, H and M.
    for (int key : {26, 4, 18, 8, 13}) k.press(key);
    EXPECT_EQ(k.typed(), "ZDRHM");
    EXPECT_TRUE(k.right());
    // Letters past the fifth are still appended, and the whole text is compared, so one extra
    // letter makes a right entry wrong.
    k.press(1);
    EXPECT_FALSE(k.right());
    k.press(0), k.press(27);  // no such keys
    EXPECT_EQ(k.typed(), "ZDRHMA");
    k.reset();
    EXPECT_EQ(k.typed(), "");
}

TEST(Level06DotPath, TheOrderCompletesAndATapPastTheEndStartsOver) {
    DotPath d;
    EXPECT_TRUE(d.tap(2));
    EXPECT_TRUE(d.tap(10));
    EXPECT_FALSE(d.tap(4));  // out of order
    EXPECT_EQ(d.count(), 1);
    // A path that has started over counts 1, and the tap then due is puzz49arr[1]; the loop
    // therefore begins at 1 and goes through all 13 dots.
    for (int i = 1; i <= 13; ++i) ASSERT_TRUE(d.tap(puzz49arr[i]));
    EXPECT_TRUE(d.complete());
    EXPECT_FALSE(d.tap(16));  // the 14th tap reads no entry past the order
    EXPECT_EQ(d.count(), 1);
    for (int never : {1, 12, 15}) EXPECT_FALSE(d.tap(never));
}

TEST(Level06SlidingTiles, OnlyNeighboursOfTheEmptyCellMove) {
    kit::SlidingTiles s(puzz30tiles);
    EXPECT_EQ(s.picture(1), 1);
    EXPECT_FALSE(s.move(1));  // the empty cell
    EXPECT_FALSE(s.move(3));  // no empty neighbour
    // Picture 1 marks the empty cell. Moving cell 4 swaps it with its empty neighbour, so picture
    // 3 arrives in cell 1 and cell 4 becomes the empty one.
    EXPECT_TRUE(s.move(4));
    EXPECT_EQ(s.picture(1), 3);
    EXPECT_EQ(s.picture(4), 1);
    EXPECT_FALSE(s.solved());
}

TEST(Level06SlidingTiles, NeighboursAreMutual) {
    for (int k = 1; k <= kTileCells; ++k)
        for (int n : puzz30adj[k]) {
            // A 0 fills up the row of a cell with fewer neighbours. Every real link must also
            // exist the other way, or a tile could leave a cell and not slide straight back.
            if (n == 0) continue;
            bool back = false;
            for (int m : puzz30adj[n]) back = back || m == k;
            EXPECT_TRUE(back) << k << " " << n;
        }
}

}  // namespace
}  // namespace wm::levels::level06

namespace wm::levels::level06 {
namespace {

TEST(Level06SlidingTiles, TheRouteNoteSolutionReachesTheGoal) {
    kit::SlidingTiles s(puzz30tiles);
    // Each number is the cell whose tile moves, and that cell is then the empty one the next tap
    // must border. The 38 taps start beside empty cell 1 and leave cell 7 empty.
    const int taps[] = {2, 5, 7, 9, 8, 3, 4, 7, 10, 11, 6, 5, 2, 1, 4, 7, 10, 5, 2,
                        1, 4, 5, 6, 11, 10, 13, 12, 9, 4, 7, 10, 13, 12, 9, 8, 3, 4, 7};
    for (int t : taps) ASSERT_TRUE(s.move(t)) << t;
    EXPECT_TRUE(s.solved());
}

}  // namespace
}  // namespace wm::levels::level06
