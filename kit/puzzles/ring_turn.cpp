/*
 * Keeps one picture per place rather than per ring, so a turn of one ring also changes what
 * another ring sharing a place will move.
 */
#include "kit/puzzles/ring_turn.h"

namespace wm::kit {

// The spare entry 0 is copied too: a start list of 7 entries gives 6 places.
void RingTurn::reset() { pictures_.assign(table_.start.begin(), table_.start.end()); }

int RingTurn::picture(int place) const { return place >= 1 && place <= places() ? pictures_[place] : 0; }

std::span<const int> RingTurn::ring(int ring) const {
    if (ring < 1 || ring > rings()) return {};
    return table_.rings[ring - 1];
}

// From the last place down to the second each takes the picture before it; the first takes the
// last's.
bool RingTurn::turn(int ringNumber) {
    const std::span<const int> r = ring(ringNumber);
    if (r.empty()) return false;
    // All places are tested before the first write, so a false result leaves every picture as it
    // was.
    for (int p : r)
        if (p < 1 || p > places()) return false;
    // Saved first because the loop overwrites the last place at once. Pictures 5, 6, 7 become 7,
    // 5, 6.
    const int last = pictures_[r.back()];
    for (size_t i = r.size() - 1; i > 0; --i) pictures_[r[i]] = pictures_[r[i - 1]];
    pictures_[r.front()] = last;
    return true;
}

bool RingTurn::show(int place, int picture) {
    if (place < 1 || place > places()) return false;
    pictures_[place] = picture;
    return true;
}

bool RingTurn::solved() const {
    // A goal list without an entry for every place never counts as solved.
    for (int p = 1; p <= places(); ++p)
        if (p >= static_cast<int>(table_.goal.size()) || (table_.goal[p] != 0 && pictures_[p] != table_.goal[p]))
            return false;
    return true;
}

}  // namespace wm::kit
