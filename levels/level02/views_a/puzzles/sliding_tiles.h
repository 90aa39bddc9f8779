// The sliding-tile puzzle of "zoom11" as logic: 17 places, one of them empty (picture 1), the
// others tiles of two kinds (pictures 2 and 3). A tile slides into the empty place when it is one
// of its neighbours.
#pragma once

#include <array>

namespace wm::levels::level02 {

class SlidingTiles {
public:
    static constexpr int kPlaces = 17;
    static constexpr int kEmpty = 1;

    SlidingTiles() { reset(); }

    void reset();                  // the start pictures
    int picture(int place) const;  // 0 for a place outside 1..17
    // The empty neighbour the tile at place would slide into, by the neighbour list's order;
    // 0 when place is empty, outside the board or has no empty neighbour.
    int target(int place) const;
    bool move(int place);          // slides the tile; false, and nothing moves, when it cannot
    bool solved() const;           // every place shows its goal picture

private:
    std::array<int, kPlaces + 1> pictures_{};
};

}  // namespace wm::levels::level02
