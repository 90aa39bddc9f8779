/*
 * Keeps the sixteen-place board as an array of picture numbers, apart from clips and animation. A
 * slide is found by target, which looks for the empty picture among a place's neighbours in cArr,
 * and carried out by move; solved compares the result with kGoal.
 */
#include "levels/level01/puzzles/sliding_tiles.h"

#include "levels/level01/tables/puzzle_tables.h"

namespace wm::levels::level01 {

namespace {
// The goal picture by place ([0] unused); place 16 is empty.
constexpr std::array<int, SlidingTiles::kPlaces + 1> kGoal = {0, 14, 10, 12, 9, 16, 5, 15, 2, 13,
                                                              4, 6,  7,  11, 3, 8,  1};
}  // namespace

void SlidingTiles::reset() { pictures_ = hfrmArr; }

int SlidingTiles::picture(int place) const {
    return place >= 1 && place <= kPlaces ? pictures_[place] : 0;
}

int SlidingTiles::goal(int place) { return place >= 1 && place <= kPlaces ? kGoal[place] : 0; }

int SlidingTiles::target(int place) const {
    if (picture(place) == 0 || isEmpty(place)) return 0;
    const Neighbours& n = cArr[place];
    for (int i = 0; i < n.count; ++i)
        if (isEmpty(n.places[i])) return n.places[i];
    return 0;
}

bool SlidingTiles::move(int place) {
    const int to = target(place);
    if (to == 0) return false;
    // The picture is copied before its old place is marked empty; the other order would lose it.
    pictures_[to] = pictures_[place];
    pictures_[place] = kEmpty;
    return true;
}

bool SlidingTiles::solved() const {
    for (int p = 1; p <= kPlaces; ++p)
        if (pictures_[p] != kGoal[p]) return false;
    return true;
}

}  // namespace wm::levels::level01
