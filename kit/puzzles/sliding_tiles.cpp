/*
 * Keeps the picture of each place and slides tiles by swapping a picture with the empty one.
 * target picks the destination for move, while moveTo takes the caller's choice and checks it
 * through linked. Both record the place left, which target may avoid next time.
 */
#include "kit/puzzles/sliding_tiles.h"

namespace wm::kit {

void SlidingTiles::reset() { pictures_.assign(table_.start.begin(), table_.start.end()); }

int SlidingTiles::picture(int place) const { return place >= 1 && place <= places() ? pictures_[place] : 0; }

// With avoidsLastLeft, lastLeft_ 4 and the neighbours 4 and 6 both empty, 4 is set aside and 6
// returned; were 6 filled, the loop would end and 4 be returned.
int SlidingTiles::target(int place) const {
    if (picture(place) == 0 || isEmpty(place) || place >= static_cast<int>(table_.neighbours.size())) return 0;
    int left = 0;  // the place the last move left, when it is an empty neighbour
    for (int n : table_.neighbours[place]) {
        if (n == 0) break;
        if (n == place || n < 1 || n > places() || !isEmpty(n)) continue;
        if (!table_.avoidsLastLeft || n != lastLeft_) return n;
        left = n;
    }
    return left;
}

bool SlidingTiles::move(int place) {
    const int to = target(place);
    if (to == 0) return false;
    pictures_[to] = pictures_[place];
    pictures_[place] = table_.empty;
    lastLeft_ = place;
    return true;
}

bool SlidingTiles::linked(int place, int other) const {
    if (place < 1 || place >= static_cast<int>(table_.neighbours.size())) return false;
    for (int n : table_.neighbours[place]) {
        if (n == 0) break;
        if (n == other) return true;
    }
    return false;
}

// avoidsLastLeft has no say here: the tile may go straight back to the place it came from.
bool SlidingTiles::moveTo(int place, int to) {
    if (picture(place) == 0 || isEmpty(place) || to == place || picture(to) == 0 || !isEmpty(to) ||
        !linked(place, to))
        return false;
    pictures_[to] = pictures_[place];
    pictures_[place] = table_.empty;
    lastLeft_ = place;
    return true;
}

// A goal list shorter than the board is never solved, while a 0 in it accepts any picture.
bool SlidingTiles::solved() const {
    for (int p = 1; p <= places(); ++p)
        if (p >= static_cast<int>(table_.goal.size()) || (table_.goal[p] != 0 && pictures_[p] != table_.goal[p]))
            return false;
    return true;
}

}  // namespace wm::kit
