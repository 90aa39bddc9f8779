// The token path as logic: cells, one of them holding the token, and direction buttons. A press
// moves the token to the cell its direction leads to from the token's cell, if that cell is empty;
// the path is solved once the token stands on the goal cell.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace wm::kit {

using Directions = std::array<int, 8>;  // [d - 1]: the cell direction d leads to; 0: none

// Lists index cells from 1 ([0] unused).
struct PathTable {
    std::span<const int> start;         // picture by cell: the token on one, the rest empty
    std::span<const Directions> moves;  // by cell
    int goal;                           // the cell that solves the path
    int token = 2, empty = 1;           // the pictures of the token and of an empty cell
};

class TokenPath {
public:
    explicit TokenPath(const PathTable& table) : table_(table) { reset(); }

    void reset();  // the start pictures, the token on its start cell
    int cells() const { return static_cast<int>(pictures_.size()) - 1; }
    int picture(int cell) const;  // 0 for a cell off the table
    int at() const { return at_; }  // the token's cell; 0 when the start shows none
    // The token takes direction d (1 up); false, and it stays, when d leads nowhere or onto a
    // cell that is not empty.
    bool step(int direction);
    // The other form: the clicked cell draws the token from the first of its neighbours (its moves
    // row, in order) that holds it; false, and nothing moves, when none does.
    bool pull(int cell);
    bool solved() const { return picture(table_.goal) == table_.token; }

private:
    PathTable table_;
    std::vector<int> pictures_;
    int at_ = 0;
};

}  // namespace wm::kit
