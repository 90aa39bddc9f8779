#include "levels/level02/views_a/puzzles/ring_rotation.h"

#include "levels/level02/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level02 {

void RingRotation::reset() {
    // the j-th place of each group shows the j-th start picture of that group
    const std::span<const int> start = puzz6array();
    pictures_.fill(0);
    for (const PlaceGroup& g : puzz6mainArray())
        for (int p = g.first; p <= g.last; ++p)
            if (p >= 1 && p <= kPlaces && p < static_cast<int>(start.size())) pictures_[p] = start[p];
}

int RingRotation::picture(int place) const { return place >= 1 && place <= kPlaces ? pictures_[place] : 0; }

std::span<const int> RingRotation::ring(int ring) {
    const std::span<const Ring> rings = puzz6Rings();
    if (ring < 1 || ring > static_cast<int>(rings.size())) return {};
    return rings[ring - 1].places;
}

// From the last place down to the second each takes the picture before it; the first takes the
// last's.
bool RingRotation::turn(int ringNumber) {
    const std::span<const int> places = ring(ringNumber);
    if (places.empty()) return false;
    const int last = pictures_[places.back()];
    for (size_t i = places.size() - 1; i > 0; --i) pictures_[places[i]] = pictures_[places[i - 1]];
    pictures_[places.front()] = last;
    return true;
}

bool RingRotation::solved() const {
    const std::span<const int> goal = final_array();
    for (int p = 1; p <= kPlaces; ++p)
        if (p >= static_cast<int>(goal.size()) || pictures_[p] != goal[p]) return false;
    return true;
}

}  // namespace wm::levels::level02
