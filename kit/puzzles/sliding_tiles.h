// Sliding tiles on a neighbour table as logic: places holding pictures, one picture marking an
// empty place. A tile slides into an empty place on its neighbour list, tried in the list's order.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace wm::kit {

using PlaceList = std::array<int, 8>;  // places; 0 ends the list

// Lists index places from 1 ([0] unused).
struct SlideTable {
    std::span<const int> start;             // picture by place
    std::span<const int> goal;              // goal picture by place; 0: that place is not looked at
    std::span<const PlaceList> neighbours;  // by place
    int empty = 1;                          // the picture of an empty place
    // A tile never slides into the place the last move left, unless that is its one empty
    // neighbour. The place left outlasts reset(); forget() lets it go.
    bool avoidsLastLeft = false;
};

class SlidingTiles {
public:
    explicit SlidingTiles(const SlideTable& table) : table_(table) { reset(); }

    void reset();  // every place to its start picture
    int places() const { return static_cast<int>(pictures_.size()) - 1; }
    int picture(int place) const;  // 0 for a place off the table
    bool isEmpty(int place) const { return picture(place) == table_.empty; }
    // The empty neighbour the tile at place would slide into; 0 when place is empty, off the
    // table or has no empty neighbour.
    int target(int place) const;
    bool move(int place);  // slides the tile; false, and nothing moves, when it cannot
    bool linked(int place, int other) const;  // other is on place's neighbour list
    // Slides the tile at place into the empty place to, one of its neighbours (a board with
    // several empty places, where the player picks which); false, and nothing moves, otherwise.
    bool moveTo(int place, int to);
    bool solved() const;   // every place shows its goal picture
    int lastLeft() const { return lastLeft_; }  // the place the last move left; 0: none yet
    void forget() { lastLeft_ = 0; }            // a new game

private:
    SlideTable table_;
    std::vector<int> pictures_;
    int lastLeft_ = 0;
};

}  // namespace wm::kit
