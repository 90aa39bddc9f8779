// Twin moves on a grid as logic: cells with their neighbours up, right, down and left, and pieces
// in pairs. A step moves both pieces of one pair in one direction, the first piece and then the
// second, each only into a cell that exists and is empty at its turn (so the second may take the
// cell the first has just left, and stays when the first took its cell). The goal is a set of
// cells that must show given pictures; it is tested after each single piece's move.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace wm::kit {

using Neighbours = std::array<int, 4>;  // up, right, down, left; 0: none

// A layout drawn as rows of cell numbers, width cells a row (0: no cell there).
struct GridLayout {
    int width;
    std::span<const int> cells;
};

// The neighbour table of cells 1 to count ([0] unused) from their layouts; cells of different
// layouts never touch. A layout whose cells are not whole rows, or a cell number off 1 to count,
// drawn twice or not at all, is a problem named in the message, and the table is empty.
std::vector<Neighbours> gridNeighbours(std::span<const GridLayout> layouts, int count, std::string* problem);

struct TwinPair {
    int picture;        // both pieces show it
    int first, second;  // start cells
};

struct CellPicture {
    int cell, picture;
};

struct TwinTable {
    std::span<const Neighbours> neighbours;  // by cell ([0] unused)
    std::span<const TwinPair> pairs;         // pair 1, 2, ...
    std::span<const CellPicture> goal;
    int empty = 1;  // the picture of an empty cell
};

struct TwinStep {
    int moved = 0;             // pieces that moved: 0, 1 or 2
    bool reachedGoal = false;  // the goal held right after one of the moves
};

class TwinMoves {
public:
    explicit TwinMoves(const TwinTable& table) : table_(table) { reset(); }

    void reset();  // every piece on its start cell, the other cells empty
    int cells() const { return static_cast<int>(table_.neighbours.size()) - 1; }
    int pairs() const { return static_cast<int>(table_.pairs.size()); }
    int picture(int cell) const;        // 0 off the grid
    int piece(int pair, int which) const;  // the cell of a pair's first (0) or second (1) piece; 0 off the table
    // direction 1 up to 4 left; a pair or direction off the table moves nothing
    TwinStep step(int pair, int direction);
    bool solved() const;

private:
    bool move(int& at, int direction);

    TwinTable table_;
    std::vector<int> pictures_;
    std::vector<std::array<int, 2>> at_;  // by pair, from 0
};

}  // namespace wm::kit
