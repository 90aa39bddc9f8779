// The tile swap of "zoom19" as logic: 12 places, empty (picture 1) or holding one of four pieces
// (pictures 2 to 5). A place with a piece swaps with a place of its own list, never the other way
// round, so places 1 to 4, listed by no one, stay empty once their piece has left.
#pragma once

#include <array>

namespace wm::levels::level02 {

class NeighbourTileSwap {
public:
    static constexpr int kPlaces = 12;
    static constexpr int kEmpty = 1;

    NeighbourTileSwap() { reset(); }

    void reset();                  // the start pictures
    int picture(int place) const;  // 0 for a place outside 1..12
    bool isEmpty(int place) const { return picture(place) == kEmpty; }
    // The piece at first may change places with second: second is on first's list.
    bool canSwap(int first, int second) const;
    bool swap(int first, int second);  // false, and nothing changes, when it cannot
    bool solved() const;               // the goal places show their pieces; the rest is not looked at

private:
    std::array<int, kPlaces + 1> pictures_{};
};

}  // namespace wm::levels::level02
