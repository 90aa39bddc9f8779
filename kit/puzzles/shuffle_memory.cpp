/*
 * Deals the faces, tests an attempt against the pair that order has due, and moves faces from card
 * to card. A fresh deal leaves next_ and found_ alone; newGame sets them back.
 */
#include "kit/puzzles/shuffle_memory.h"

#include <algorithm>

namespace wm::kit {

void ShuffleMemory::newGame() {
    next_ = 1;
    found_.clear();
    dealFaces();
}

void ShuffleMemory::dealFaces() { faces_.assign(table_.faces.begin(), table_.faces.end()); }

int ShuffleMemory::face(int card) const { return card >= 1 && card <= cards() ? faces_[card] : 0; }

bool ShuffleMemory::found(int f) const { return std::find(found_.begin(), found_.end(), f) != found_.end(); }

bool ShuffleMemory::attempt(int first, int second, bool gate) {
    if (!gate || solved() || first == second || face(first) == 0 || face(first) != face(second)) return false;
    // solved() was ruled out above, so next_ still lies within order.
    if (face(first) != table_.order[next_]) return false;
    ++next_;
    if (!found(face(first))) found_.push_back(face(first));
    return true;
}

void ShuffleMemory::shuffle(std::span<const int> pass) {
    // Read from a copy, or a face would be overwritten before it moved on: faces 5 6 7 under the
    // pass 2 3 1 become 7 5 6.
    const std::vector<int> before = faces_;
    for (int k = 1; k <= cards() && k < static_cast<int>(pass.size()); ++k) {
        const int to = pass[k];
        if (to >= 1 && to <= cards()) faces_[to] = before[k];
    }
}

}  // namespace wm::kit
