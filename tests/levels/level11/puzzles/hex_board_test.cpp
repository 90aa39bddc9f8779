// The hex board's table on the kit's sliding tiles: the neighbour lists follow the honeycomb's
// rows, a piece goes only into an empty cell that touches it, and the board can be solved.
#include <gtest/gtest.h>

#include <map>

#include "levels/level11/tables/hex_board.h"
#include "solutions.h"

namespace wm::levels::level11 {
namespace {

// Cells of the rows of six, five, six, five, six and five, and the place of a cell in its row.
int rowOf(int cell) {
    // The seventh entry is one past the last cell, so row 5 has an upper bound too: cell 33 is
    // below 34 and gives 5. Cell 7 is not below 7 but is below 12, so it opens row 1.
    static constexpr int firsts[] = {1, 7, 12, 18, 23, 29, 34};
    for (int r = 0; r < 6; ++r)
        if (cell < firsts[r + 1]) return r;
    return -1;
}
// Gives 0 for a row or place off the board, so the neighbour test can ask for places beyond an
// edge without checking. That 0 may land in its map, but no cell is numbered 0 and it is never
// compared.
int cellAt(int row, int place) {
    static constexpr int firsts[] = {1, 7, 12, 18, 23, 29};
    const int size = row % 2 == 0 ? 6 : 5;
    return row >= 0 && row < 6 && place >= 1 && place <= size ? firsts[row] + place - 1 : 0;
}

TEST(Level11HexBoard, TheNeighboursFollowTheRowsAndGoBothWays) {
    const kit::SlidingTiles board(hexBoard());
    ASSERT_EQ(board.places(), kHexCells);
    static constexpr int firsts[] = {1, 7, 12, 18, 23, 29};
    for (int a = 1; a <= kHexCells; ++a) {
        const int row = rowOf(a), p = a - firsts[row] + 1;
        // The rows of five sit half a cell in, so place p of a six touches places p - 1 and p of
        // the rows beside it, and place p of a five touches p and p + 1. Cell 8 is place 2 of row
        // 1: it touches 7 and 9, then 2 and 3 above, 13 and 14 below.
        const bool six = row % 2 == 0;
        std::map<int, bool> touches;
        for (int q : {p - 1, p + 1}) touches[cellAt(row, q)] = true;
        for (int r : {row - 1, row + 1})
            for (int q : six ? std::array{p - 1, p} : std::array{p, p + 1}) touches[cellAt(r, q)] = true;
        for (int b = 1; b <= kHexCells; ++b) {
            // Every pair is compared, so a link too many fails as well as a missing one. The map
            // never holds a itself, so a cell must not be linked to itself either.
            EXPECT_EQ(board.linked(a, b), touches.count(b) > 0) << a << " and " << b;
            EXPECT_EQ(board.linked(a, b), board.linked(b, a)) << a << " and " << b;
        }
    }
}

TEST(Level11HexBoard, APieceGoesOnlyIntoAnEmptyCellThatTouchesIt) {
    struct Case {
        int piece, into;
        bool moves;
        const char* why;
    };
    const Case cases[] = {
        {2, 1, true, "next to it"},       {7, 1, true, "the other piece next to cell 1"},
        {3, 4, true, "empty on its right"}, {10, 4, true, "empty above it"},
        {2, 4, false, "two cells away"},  {8, 15, false, "not touching"},
        {1, 2, false, "cell 1 is empty"}, {2, 3, false, "cell 3 holds a piece"},
        {14, 15, true, "next to the empty cell 15"}, {14, 19, true, "a piece next to two empty cells, either"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh board, because all of them are stated against the start layout.
        kit::SlidingTiles board(hexBoard());
        const int picture = board.picture(c.piece);
        EXPECT_EQ(board.moveTo(c.piece, c.into), c.moves) << c.why;
        if (c.moves) {
            EXPECT_EQ(board.picture(c.into), picture) << c.why;
            EXPECT_TRUE(board.isEmpty(c.piece)) << c.why;
        } else {
            EXPECT_EQ(board.picture(c.piece), picture) << c.why << ": nothing moved";
        }
    }
}

TEST(Level11HexBoard, TheSearchedMovesSolveTheBoardAndOnlyAtTheirEnd) {
    kit::SlidingTiles board(hexBoard());
    EXPECT_FALSE(board.solved());
    int done = 0;
    for (auto [piece, into] : test::level11::kHexMoves) {
        ASSERT_TRUE(board.moveTo(piece, into)) << "move " << done + 1 << ": " << piece << " to " << into;
        ++done;
        if (done < static_cast<int>(std::size(test::level11::kHexMoves))) {
            EXPECT_FALSE(board.solved()) << "after move " << done;
        }
    }
    EXPECT_TRUE(board.solved());
    // A move swaps a piece with an empty cell, so where the gaps end up is part of the result as
    // much as the pieces.
    for (int k : {1, 6, 17, 19, 23}) EXPECT_TRUE(board.isEmpty(k)) << k;
}

}  // namespace
}  // namespace wm::levels::level11
