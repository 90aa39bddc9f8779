// The token path on a small table: four cells in a square, the token starting on cell 1.
#include <gtest/gtest.h>

#include <vector>

#include "kit/puzzles/token_path.h"

namespace wm::kit {
namespace {

// Directions: 1 right, 2 down, 3 left, 4 up. 1 2 / 4 3
constexpr int kStart[] = {0, 2, 1, 1, 1};
constexpr Directions kMoves[] = {{}, {2, 4, 0, 0}, {0, 3, 1, 0}, {0, 0, 4, 2}, {3, 0, 0, 1}};
constexpr PathTable kTable{kStart, kMoves, 3, 2, 1};

TEST(TokenPath, TheTokenStepsOntoEmptyCellsItsDirectionsLeadTo) {
    struct Case {
        const char* name;
        std::vector<int> steps;
        std::vector<bool> moved;
        int at;
        bool solved;
    };
    const Case cases[] = {
        {"nothing yet", {}, {}, 1, false},
        {"right", {1}, {true}, 2, false},
        {"a direction that leads nowhere", {3}, {false}, 1, false},
        {"directions off the table", {0, 9}, {false, false}, 1, false},
        {"round to the goal", {2, 1}, {true, true}, 3, true},
        {"and on past it", {1, 2, 3}, {true, true, true}, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TokenPath p{kTable};
        for (size_t i = 0; i < c.steps.size(); ++i) EXPECT_EQ(p.step(c.steps[i]), c.moved[i]) << i;
        EXPECT_EQ(p.at(), c.at);
        EXPECT_EQ(p.solved(), c.solved);
        for (int cell = 1; cell <= p.cells(); ++cell) EXPECT_EQ(p.picture(cell), cell == c.at ? 2 : 1) << cell;
    }
}

TEST(TokenPath, ACellThatIsNotEmptyBlocksTheWayAndResetBringsTheTokenBack) {
    constexpr int kBlocked[] = {0, 2, 3, 1, 1};  // cell 2 holds something else
    const PathTable blocked{kBlocked, kMoves, 3, 2, 1};
    TokenPath p{blocked};
    EXPECT_FALSE(p.step(1));
    ASSERT_TRUE(p.step(2));
    EXPECT_EQ(p.at(), 4);
    p.reset();
    EXPECT_EQ(p.at(), 1);
    EXPECT_EQ(p.picture(4), 1);

    // a move table naming a cell off the path leads nowhere, whatever picture marks an empty cell
    constexpr Directions kOff[] = {{}, {7, -2, 0, 0}, {}};
    constexpr int kTwo[] = {0, 2, 0};
    TokenPath off{PathTable{kTwo, kOff, 2, 2, 0}};
    EXPECT_FALSE(off.step(1));
    EXPECT_FALSE(off.step(2));
    EXPECT_FALSE(off.step(3)) << "direction 3 leads to cell 0";
    EXPECT_EQ(off.at(), 1);
}

// Pulled by clicks: a row of four cells, 1 - 2 - 3 - 4, with cell 2 also next to 4. A clicked cell
// takes the token from a neighbour holding it.
constexpr Directions kNeighbours[] = {{}, {2}, {1, 3, 4}, {2, 4}, {3, 2}};
constexpr PathTable kRow{kStart, kNeighbours, 4, 2, 1};

TEST(TokenPath, AClickedCellDrawsTheTokenFromANeighbour) {
    struct Case {
        const char* name;
        std::vector<int> clicks;
        std::vector<bool> moved;
        int at;
        bool solved;
    };
    const Case cases[] = {
        {"next to the token", {2}, {true}, 2, false},
        {"not next to it", {3}, {false}, 1, false},
        {"the token's own cell", {1}, {false}, 1, false},
        {"cells off the table", {0, 9}, {false, false}, 1, false},
        {"along the row to the goal", {2, 3, 4}, {true, true, true}, 4, true},
        {"by the short way", {2, 4}, {true, true}, 4, true},
        {"and back", {2, 4, 3}, {true, true, true}, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TokenPath p{kRow};
        for (size_t i = 0; i < c.clicks.size(); ++i) EXPECT_EQ(p.pull(c.clicks[i]), c.moved[i]) << i;
        EXPECT_EQ(p.at(), c.at);
        EXPECT_EQ(p.solved(), c.solved);
        for (int cell = 1; cell <= p.cells(); ++cell) EXPECT_EQ(p.picture(cell), cell == c.at ? 2 : 1) << cell;
    }
}

}  // namespace
}  // namespace wm::kit
