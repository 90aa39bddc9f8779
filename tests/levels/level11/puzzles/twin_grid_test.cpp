// The twin-piece grid of zoom59: the kit's twin moves, the level's grid and pairs, then the grid
// played on the package.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "kit/puzzles/twin_moves.h"
#include "levels/level11/tables/twin_grid.h"
#include "tests/levels/level11/puzzles/script_fragment.h"
#include "tests/levels/level11/rooms/yard_rig.h"

namespace wm::test {
namespace {

using levels::level11::kTwinCells;
using levels::level11::twinGrid;
using levels::level11::twinGridNeighbours;

// One solution, as (pair, direction 1 up .. 4 left); its last step puts the first piece of pair 4
// on the last goal cell, and its twin then moves off its own.
const std::vector<std::pair<int, int>> kSolution = {
    {4, 4}, {4, 4}, {4, 1}, {3, 1}, {3, 4}, {4, 1}, {3, 3}, {1, 2}, {1, 4}, {1, 1}, {1, 4},
    {1, 1}, {1, 1}, {1, 4}, {1, 1}, {1, 4}, {1, 4}, {1, 3}, {1, 3}, {2, 2}, {2, 1}, {2, 2},
    {1, 1}, {2, 2}, {2, 3}, {2, 3}, {2, 2}, {2, 3}, {2, 2}, {4, 2}, {4, 1}, {4, 1}, {4, 3},
};

// The second maze is written out by hand, so the tests do not take the split from the table they
// check. Every other cell counts as the first maze, including those between the listed numbers,
// such as 43 and 51.
bool inSecondMaze(int cell) {
    static const std::vector<int> second = {37, 38, 39, 40, 44, 45, 46, 47, 52, 54, 55, 56, 57, 58, 59, 60};
    return std::find(second.begin(), second.end(), cell) != second.end();
}

TEST(Level11TwinGrid, TheNeighbourTableComesFromTheTwoMazesAndNeverJoinsThem) {
    std::string problem;
    const auto nb = twinGridNeighbours(&problem);
    ASSERT_EQ(problem, "");
    // Entry 0 belongs to no cell, which lets the table be indexed by the cell's own number.
    ASSERT_EQ(static_cast<int>(nb.size()), kTwinCells + 1);
    // The four entries are the cells above, right, below and left, with 0 for none. Cell 1 has
    // only cell 10, below it.
    EXPECT_EQ(nb[1], (kit::Neighbours{0, 0, 10, 0}));
    EXPECT_EQ(nb[24], (kit::Neighbours{19, 0, 30, 0}));
    EXPECT_EQ(nb[43], (kit::Neighbours{0, 0, 51, 0}));
    EXPECT_EQ(nb[52], (kit::Neighbours{47, 0, 57, 0}));
    EXPECT_EQ(nb[17], (kit::Neighbours{0, 18, 0, 0}));
    for (int c = 1; c <= kTwinCells; ++c)
        for (int d = 0; d < 4; ++d) {
            const int n = nb[c][d];
            if (n == 0) continue;
            // Opposite directions are two apart, and the remainder wraps left round to right: (3 +
            // 2) % 4 is 1. As 10 lies below cell 1, entry 0 of cell 10 must be 1.
            EXPECT_EQ(nb[n][(d + 2) % 4], c) << "cell " << c << " and " << n << " are neighbours one way only";
            EXPECT_EQ(inSecondMaze(c), inSecondMaze(n)) << "cell " << c << " touches the other maze at " << n;
        }
}

TEST(Level11TwinGrid, ALayoutThatIsNoGridIsRefusedWithWhereItIsWrong) {
    constexpr int twice[] = {1, 2, 2, 3};
    constexpr int off[] = {1, 2, 3, 9};
    constexpr int short_[] = {1, 2, 3};
    constexpr int missing[] = {1, 2, 0, 0};
    // Each layout is wrong in one way for a grid of cells 1 to 3, and rows and columns are counted
    // from 1. With a width of 2 the third entry is row 2, column 1. A 0 in a layout is a gap, so
    // the last one is well formed but leaves cell 3 out.
    const std::pair<kit::GridLayout, const char*> cases[] = {
        {{2, twice}, "layout 1, row 2, column 1: cell 2 is drawn twice"},
        {{2, off}, "layout 1, row 2, column 2: cell 9 is off 1 to 3"},
        {{2, short_}, "layout 1: 3 cells are no whole rows of 2"},
        {{0, short_}, "layout 1: 3 cells are no whole rows of 0"},
        {{2, missing}, "cell 3 is in no layout"},
    };
    for (const auto& [layout, message] : cases) {
        std::string problem;
        const kit::GridLayout one[] = {layout};
        // A refusal gives an empty table as well as the message, so a caller can notice it without
        // reading the text.
        EXPECT_TRUE(kit::gridNeighbours(one, 3, &problem).empty()) << message;
        EXPECT_EQ(problem, message);
    }
}

// A snapshot of every cell's picture, with cell 1 at index 0, used to show that a step changed
// nothing on the whole board.
std::vector<int> cells(const kit::TwinMoves& p) {
    std::vector<int> out;
    for (int c = 1; c <= p.cells(); ++c) out.push_back(p.picture(c));
    return out;
}

TEST(Level11TwinGrid, AStepMovesEachPieceOfThePairThatCanMove) {
    struct Case {
        int pair, direction, moved;
        std::vector<int> to;  // the pair's cells after the step
    };
    // All cases start from the level's own layout, where pair 1 stands on 32 and 57. A step up
    // takes both, to 25 and 52. A step right takes only the second, to 58, because the two pieces
    // are tested separately and one that is blocked does not hold back its twin.
    const Case cases[] = {
        {1, 1, 2, {25, 52}},  // both
        {1, 2, 1, {32, 58}},  // only the second: 32 has no cell to its right
        {1, 3, 0, {32, 57}},  // neither
        {2, 4, 0, {17, 37}},
        {3, 1, 1, {4, 34}},   // only the second: 4 has no cell above
        {4, 4, 2, {15, 50}},
        {5, 1, 0, {}},        // a pair off the table
        {1, 5, 0, {32, 57}},  // a direction off the table
    };
    for (const Case& c : cases) {
        kit::TwinMoves p(twinGrid());
        const std::vector<int> before = cells(p);
        const kit::TwinStep step = p.step(c.pair, c.direction);
        EXPECT_EQ(step.moved, c.moved) << "pair " << c.pair << " direction " << c.direction;
        EXPECT_FALSE(step.reachedGoal);
        // Pair 5 has no pieces to ask for, so an empty list means that only the board as a whole
        // is compared.
        if (c.to.empty()) {
            EXPECT_EQ(cells(p), before);
            continue;
        }
        EXPECT_EQ(p.piece(c.pair, 0), c.to[0]) << "pair " << c.pair << " direction " << c.direction;
        EXPECT_EQ(p.piece(c.pair, 1), c.to[1]) << "pair " << c.pair << " direction " << c.direction;
        // The board must differ exactly when the step reports a moved piece, so a wrong count is
        // caught in both directions.
        EXPECT_EQ(c.moved == 0, cells(p) == before);
    }
}

// Two pieces in a row of four cells: the second may take the cell the first has just left, and
// stays when the first has just taken its cell.
TEST(Level11TwinGrid, TheSecondPieceMovesAfterTheFirst) {
    constexpr int row[] = {1, 2, 3, 4};
    const kit::GridLayout layouts[] = {{4, row}};
    const std::vector<kit::Neighbours> nb = kit::gridNeighbours(layouts, 4, nullptr);
    // A pair is its picture, the first piece's cell and the second's. Here picture 2 stands on
    // cells 2 and 1, so a step right sends the first to 3 and leaves cell 2 free for the second.
    const kit::TwinPair chasing[] = {{2, 2, 1}};
    const kit::CellPicture goal[] = {{4, 2}};
    kit::TwinMoves p({.neighbours = nb, .pairs = chasing, .goal = goal});
    EXPECT_EQ(p.step(1, 2).moved, 2) << "the second follows into the cell the first left";
    EXPECT_EQ(p.piece(1, 0), 3);
    EXPECT_EQ(p.piece(1, 1), 2);
    // The first piece reaches cell 4, the one goal cell, and the second follows to 3.
    const kit::TwinStep last = p.step(1, 2);
    EXPECT_EQ(last.moved, 2);
    EXPECT_TRUE(last.reachedGoal);
    // The same two cells with the roles exchanged: the first, on 1, finds cell 2 still taken and
    // stays, and then the second goes from 2 to 3. The order within a step therefore decides the
    // result.
    const kit::TwinPair leading[] = {{2, 1, 2}};
    kit::TwinMoves q({.neighbours = nb, .pairs = leading, .goal = goal});
    EXPECT_EQ(q.step(1, 2).moved, 1) << "the first stands in the second's way, the second moves";
    EXPECT_EQ(q.piece(1, 0), 1);
    EXPECT_EQ(q.piece(1, 1), 3);
}

TEST(Level11TwinGrid, TheGoalHoldsAfterTheFirstPieceOfTheLastStepAndThePairsStayInTheirMazes) {
    kit::TwinMoves p(twinGrid());
    for (size_t i = 0; i < kSolution.size(); ++i) {
        const kit::TwinStep step = p.step(kSolution[i].first, kSolution[i].second);
        ASSERT_GE(step.moved, 1) << "move " << i + 1;
        // This demands false after every earlier step as well as true after the last, so a goal
        // reported too soon fails too.
        ASSERT_EQ(step.reachedGoal, i + 1 == kSolution.size()) << "move " << i + 1;
        // Pairs 1 and 2 have one piece in each maze, so a single direction drives both mazes at
        // once. The mazes are not joined, and no step may carry a piece across.
        EXPECT_FALSE(inSecondMaze(p.piece(1, 0))) << "pair 1's first piece left the first maze";
        EXPECT_TRUE(inSecondMaze(p.piece(1, 1))) << "pair 1's second piece left the second maze";
        EXPECT_FALSE(inSecondMaze(p.piece(2, 0))) << "pair 2's first piece left the first maze";
        EXPECT_TRUE(inSecondMaze(p.piece(2, 1))) << "pair 2's second piece left the second maze";
    }
    // The goal is tested between the two halves of a step. The last step, pair 4 down, puts the
    // first piece on 15 and completes the layout, then the twin leaves its own goal cell. The step
    // reports the goal although solved() afterwards says no, so a caller has to go by the step's
    // result.
    EXPECT_FALSE(p.solved()) << "the twin moved off its goal cell after the goal was reached";
    EXPECT_EQ(p.piece(4, 0), 15);
}

// --- on the package

std::string as1(const std::string& child) { return "puzzle_sclip2/as1/" + child; }

TEST(Level11TwinGridView, TheButtonOpensTheBoxAndTheSelectorsArmTheDirections) {
    YardRig r;
    r.continueAt("zoom59", {28});
    // The box goes through three frames: 1 without its button, 2 once item 28 is in place, and 3,
    // with the grid, after a tap.
    r.drag(28, "puzzle_sclip2");
    EXPECT_TRUE(r.game->flag("i28_hit"));
    EXPECT_FALSE(r.locked()) << "the button's rule takes no lock";
    r.run(200);
    ASSERT_EQ(r.frameOf("puzzle_sclip2"), 2);
    r.tap("puzzle_sclip2");
    EXPECT_TRUE(r.game->flag("puzzlesolved19"));
    EXPECT_EQ(r.played("epi1click"), 1);
    r.run(200);
    ASSERT_EQ(r.frameOf("puzzle_sclip2"), 3);
    EXPECT_FALSE(r.locked());
    // Pair 1's pieces show frame 2 on their start cells 32 and 57, and frame 1 is an empty cell.
    EXPECT_EQ(r.frameOf(as1("n32")), 2);
    EXPECT_EQ(r.frameOf(as1("n57")), 2);
    EXPECT_EQ(r.frameOf(as1("n25")), 1);

    // The direction buttons are worked with a press and the selectors with a full tap.
    r.down(as1("R1"));
    EXPECT_EQ(r.frameOf(as1("n32")), 2) << "no pair selected: the directions are unarmed";
    r.tap(as1("s1"));
    EXPECT_EQ(r.frameOf(as1("s1")), 2);
    r.tap(as1("s2"));
    EXPECT_EQ(r.frameOf(as1("s1")), 1) << "one pair at a time";
    r.tap(as1("s2"));
    EXPECT_EQ(r.frameOf(as1("s2")), 1) << "a second tap unselects";
    // Pair 2's first piece stands on 17 with cell 18 to its right. If the pair were still
    // selected, this press would fill 18.
    r.down(as1("R2"));
    EXPECT_EQ(r.frameOf(as1("n18")), 1);
    r.tap(as1("s1"));
    r.down(as1("R1"));
    EXPECT_EQ(r.frameOf(as1("n32")), 1);
    EXPECT_EQ(r.frameOf(as1("n25")), 2);
    EXPECT_EQ(r.frameOf(as1("n52")), 2);

    // left before the solve, the box waits for its tap again and the pieces start over
    r.tap("downbtn");
    r.run(100);
    r.tap("zoom59");
    r.run(100);
    // The button stays in the box, so it comes back at frame 2 and not 1, but the tap that opened
    // it is not remembered.
    ASSERT_EQ(r.frameOf("puzzle_sclip2"), 2);
    r.tap("puzzle_sclip2");
    r.run(200);
    EXPECT_EQ(r.frameOf(as1("n32")), 2);
    EXPECT_EQ(r.frameOf(as1("n25")), 1);
}

TEST(Level11TwinGridView, TheGoalCountsOnceAndTheSolvedBoxOffersTheKey) {
    YardRig r;
    // The flag stands for the button already being in the box, so one tap opens the grid.
    r.continueAt("zoom59", {}, {"i28_hit"});
    r.tap("puzzle_sclip2");
    r.run(200);
    ASSERT_EQ(r.frameOf("puzzle_sclip2"), 3);
    int selected = 0;
    for (const auto& [pair, direction] : kSolution) {
        // A selector is tapped only when the pair changes, because a second tap on the same one
        // would unselect it and the direction would then move nothing.
        if (pair != selected) r.tap(as1("s" + std::to_string(pair)));
        selected = pair;
        r.down(as1("R" + std::to_string(direction)));
    }
    EXPECT_TRUE(r.game->flag("puzzlesolved20"));
    // A cell shows its pair's number plus one: pair 1 is frame 2 and pair 4 is frame 5.
    EXPECT_EQ(r.frameOf(as1("n15")), 5);
    // within the delay the buttons still work: pair 4's first piece off its goal and back on
    r.down(as1("R1"));
    EXPECT_EQ(r.frameOf(as1("n15")), 1);
    r.run(100);
    r.down(as1("R3"));
    EXPECT_EQ(r.frameOf(as1("n15")), 5);
    // the animation starts once and runs on: a second start would send it back to frame 4
    int shown = r.frameOf("puzzle_sclip2");
    for (int t = 0; t < 100; ++t) {
        // The clip is watched one tick at a time, because a restart in the middle would be missed
        // if only the final frame were checked.
        r.tick();
        const int now = r.frameOf("puzzle_sclip2");
        EXPECT_GE(now, shown) << "the solved animation started again";
        shown = now;
    }
    const int last = r.at("puzzle_sclip2")->totalFrames();
    ASSERT_EQ(r.frameOf("puzzle_sclip2"), last);
    r.tap("puzzle_sclip2/obj64");
    r.run(3000);
    EXPECT_TRUE(r.inBar(64));

    r.tap("downbtn");
    r.run(100);
    EXPECT_EQ(r.frameOf("puzzle_sclip2"), r.at("puzzle_sclip2")->totalFrames()) << "main5's copy";
    r.tap("zoom59");
    r.run(100);
    EXPECT_EQ(r.frameOf("puzzle_sclip2"), last) << "solved: straight to the last frame";
    // The key was taken to the bar before leaving, so the solved box must not offer it a second
    // time.
    EXPECT_FALSE(r.at("puzzle_sclip2/obj64")->visible());
}

TEST(Level11TwinGridView, ThePlayScriptPiecePlaysFromTheOffice) {
    YardRig r;
    r.continueAt("main5", {28});
    // The script has to go from main5 to the grid, place item 28, solve the grid and pick up the
    // key by itself. The test only provides the starting point.
    playScriptPiece(r, "twin_grid_moved.txt");
    EXPECT_TRUE(r.game->flag("puzzlesolved20"));
    EXPECT_TRUE(r.inBar(64));
}

}  // namespace
}  // namespace wm::test
