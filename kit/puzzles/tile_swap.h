// The tile swap as logic: places holding pictures, two of which trade pictures. A swap table may
// limit each place to the places of its own list (never the other way round), and a picture may
// mark an empty place, which cannot start a swap.
#pragma once

#include <span>
#include <vector>

#include "kit/puzzles/sliding_tiles.h"

namespace wm::kit {

// Lists index places from 1 ([0] unused).
struct SwapTable {
    std::span<const int> start;        // picture by place
    std::span<const int> goal;         // goal picture by place; 0: that place is not looked at
    std::span<const PlaceList> swaps;  // by place; none at all: any two places swap
    int empty = 0;                     // the picture of an empty place; 0: none
    bool intoEmpty = false;            // a piece goes only into an empty place (a board of pieces)
};

class TileSwap {
public:
    explicit TileSwap(const SwapTable& table) : table_(table) { reset(); }

    void reset();  // every place to its start picture
    int places() const { return static_cast<int>(pictures_.size()) - 1; }
    int picture(int place) const;  // 0 for a place off the table
    bool isEmpty(int place) const { return table_.empty != 0 && picture(place) == table_.empty; }
    bool canSwap(int first, int second) const;
    bool swap(int first, int second);  // false, and nothing changes, when it cannot
    bool solved() const;               // the places looked at show their goal pictures

private:
    SwapTable table_;
    std::vector<int> pictures_;
};

}  // namespace wm::kit
