/*
 * Builds a neighbour table from drawn grids and moves pairs of pieces over such a table.
 * gridNeighbours returns an empty table and a message at the first problem it meets. In TwinMoves,
 * step sends both pieces of a pair the same way through move, which keeps pictures_ and at_ in
 * agreement, and tests the goal after each piece that moved.
 */
#include "kit/puzzles/twin_moves.h"

namespace wm::kit {

std::vector<Neighbours> gridNeighbours(std::span<const GridLayout> layouts, int count, std::string* problem) {
    auto fail = [problem](const std::string& what) {
        if (problem) *problem = what;
        return std::vector<Neighbours>{};
    };
    if (count < 1) return fail("a grid of no cells");
    std::vector<Neighbours> table(count + 1, Neighbours{});
    std::vector<bool> drawn(count + 1, false);
    for (size_t l = 0; l < layouts.size(); ++l) {
        const GridLayout& g = layouts[l];
        const std::string where = "layout " + std::to_string(l + 1);
        if (g.width < 1 || g.cells.size() % g.width != 0)
            return fail(where + ": " + std::to_string(g.cells.size()) + " cells are no whole rows of " +
                        std::to_string(g.width));
        const int rows = static_cast<int>(g.cells.size()) / g.width;
        auto at = [&g, rows](int r, int c) {
            // Off the grid reads as 0, so a neighbour never wraps to the next row or crosses into
            // another layout.
            return r < 0 || c < 0 || r >= rows || c >= g.width ? 0 : g.cells[r * g.width + c];
        };
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < g.width; ++c) {
                const int cell = at(r, c);
                if (cell == 0) continue;
                const std::string place =
                    where + ", row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1);
                if (cell < 0 || cell > count)
                    return fail(place + ": cell " + std::to_string(cell) + " is off 1 to " + std::to_string(count));
                if (drawn[cell]) return fail(place + ": cell " + std::to_string(cell) + " is drawn twice");
                drawn[cell] = true;
                // The order is up, right, down, left, matching directions 1 to 4. In a layout of
                // width 3 holding 1 to 6, cell 5 gets 2, 6, 0, 4.
                table[cell] = {at(r - 1, c), at(r, c + 1), at(r + 1, c), at(r, c - 1)};
            }
    }
    // With repeats refused above, this makes the layouts hold each cell from 1 to count exactly
    // once.
    for (int cell = 1; cell <= count; ++cell)
        if (!drawn[cell]) return fail("cell " + std::to_string(cell) + " is in no layout");
    return table;
}

void TwinMoves::reset() {
    pictures_.assign(table_.neighbours.size(), table_.empty);
    if (!pictures_.empty()) pictures_[0] = 0;
    at_.clear();
    for (const TwinPair& p : table_.pairs) {
        at_.push_back({p.first, p.second});
        for (int cell : {p.first, p.second})
            if (cell >= 1 && cell <= cells()) pictures_[cell] = p.picture;
    }
}

int TwinMoves::picture(int cell) const { return cell >= 1 && cell <= cells() ? pictures_[cell] : 0; }

int TwinMoves::piece(int pair, int which) const {
    if (pair < 1 || pair > pairs() || which < 0 || which > 1) return 0;
    return at_[pair - 1][which];
}

// at refers to the piece's entry in at_, so assigning it moves the piece there too. The direction
// is not checked here; step has already limited it to 1 to 4.
bool TwinMoves::move(int& at, int direction) {
    if (at < 1 || at > cells()) return false;
    const int to = table_.neighbours[at][direction - 1];
    if (to < 1 || to > cells() || pictures_[to] != table_.empty) return false;
    pictures_[to] = pictures_[at];
    pictures_[at] = table_.empty;
    at = to;
    return true;
}

TwinStep TwinMoves::step(int pair, int direction) {
    TwinStep result;
    if (pair < 1 || pair > pairs() || direction < 1 || direction > 4) return result;
    // The first piece goes first, and order matters. In a row 1, 2, 3 with the pair on 1 and 2, a
    // step right finds the first blocked by the second, which then moves to 3. On 2 and 3, a step
    // left moves both, as the first clears the way.
    for (int& at : at_[pair - 1]) {
        if (!move(at, direction)) continue;
        ++result.moved;
        // Tested between the two moves as well, so a goal shown only until the second piece moves
        // still counts.
        if (solved()) result.reachedGoal = true;
    }
    return result;
}

bool TwinMoves::solved() const {
    // Without this an empty goal would pass the loop and count as solved.
    if (table_.goal.empty()) return false;
    for (const CellPicture& g : table_.goal)
        if (picture(g.cell) != g.picture) return false;
    return true;
}

}  // namespace wm::kit
