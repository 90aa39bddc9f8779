// The ring slide of "zoom12": 25 tiles on three rings of eight round a centre, one of them the
// gap. A tile next to the gap slides its picture into it. Solved when the outer ring shows only
// picture 1, the middle ring 2, the inner ring 3, and the gap is back in the centre.
#pragma once

#include <array>
#include <span>

namespace wm::levels::level12 {

class RingSlide {
public:
    static constexpr int kTiles = 25;
    static constexpr int kGap = 4;  // the gap's frame; 1 to 3 are the pictures

    RingSlide();  // the start pictures

    int picture(int tile) const;  // 0 for a tile that is not 1 to 25
    // The gap tile next to the pressed one, in the neighbour table's order; 0 when the tile is the
    // gap, has no gap beside it, or is no tile.
    int gapNextTo(int tile) const;
    // Slides the tile's picture into the gap beside it; false (nothing changes) when there is none.
    bool press(int tile);
    bool solved() const;

    static std::span<const int> neighbours(int tile);  // cArr[tile]; empty for no tile
    static std::span<const int> startPictures();       // frmArr, [0] unused

private:
    std::array<int, kTiles + 1> pictures_{};
};

}  // namespace wm::levels::level12
