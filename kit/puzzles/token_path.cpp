/*
 * Moves a token over a table of cells. at_ repeats what pictures_ shows, so step and pull change
 * both together; step reads the moves row of the token's cell, pull that of the clicked cell.
 */
#include "kit/puzzles/token_path.h"

namespace wm::kit {

void TokenPath::reset() {
    pictures_.assign(table_.start.begin(), table_.start.end());
    at_ = 0;
    for (int c = 1; c <= cells(); ++c)
        if (pictures_[c] == table_.token) {
            at_ = c;
            break;
        }
}

int TokenPath::picture(int cell) const { return cell >= 1 && cell <= cells() ? pictures_[cell] : 0; }

bool TokenPath::step(int direction) {
    if (at_ < 1 || at_ >= static_cast<int>(table_.moves.size())) return false;
    if (direction < 1 || direction > static_cast<int>(Directions{}.size())) return false;
    const int to = table_.moves[at_][direction - 1];
    if (to < 1 || to > cells() || pictures_[to] != table_.empty) return false;
    pictures_[to] = pictures_[at_];
    pictures_[at_] = table_.empty;
    at_ = to;
    return true;
}

bool TokenPath::pull(int cell) {
    if (cell < 1 || cell > cells() || cell >= static_cast<int>(table_.moves.size())) return false;
    for (int from : table_.moves[cell]) {
        // Tested before at_, because an at_ of 0 (no token) would match the 0 that ends the row.
        if (from == 0) break;
        // With a row of 3, 5, 0 and the token on 5, 3 is passed over and 5 gives up the token.
        if (from != at_) continue;
        pictures_[cell] = pictures_[from];
        pictures_[from] = table_.empty;
        at_ = cell;
        return true;
    }
    return false;
}

}  // namespace wm::kit
