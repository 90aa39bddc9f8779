// The sliding-tile puzzle of "zoom46": sixteen places holding fifteen pictures (2 to 16) and one
// empty place (picture 1). A tile next to the empty place slides into it.
#pragma once

#include <array>

namespace wm::levels::level01 {

class SlidingTiles {
public:
    static constexpr int kPlaces = 16;
    static constexpr int kEmpty = 1;  // the picture of the empty place

    SlidingTiles() { reset(); }

    void reset();                   // the start picture, hfrmArr
    int picture(int place) const;   // 0 for a place number outside 1..16
    bool isEmpty(int place) const { return picture(place) == kEmpty; }
    // The empty neighbour a tile at place would slide into, neighbours examined in cArr's order;
    // 0 for the empty place itself, a tile with no empty neighbour, or a place outside 1..16.
    int target(int place) const;
    // Slides the tile at place into its target; false, changing nothing, when it has none.
    bool move(int place);
    bool solved() const;            // every place on its goal picture

    static int goal(int place);     // the goal picture of place; 0 outside 1..16

private:
    std::array<int, kPlaces + 1> pictures_{};
};

}  // namespace wm::levels::level01
