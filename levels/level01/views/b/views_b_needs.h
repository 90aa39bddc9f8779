// What the close views "zoom34" to "zoom67" fetch from the level package, scene by scene (the
// final gate "zoom64" comes with the escape).
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level01 {

std::span<const kit::SceneNeeds> closeViewNeeds2();
std::span<const char* const> closeViewSounds2();

// What the tiles show: the ring puzzle's two pictures (frames 1, 2), and the sliding tiles'
// fifteen pictures (frames 2 to 16) over the empty place, the gap (frame 1). Their clues say the
// same.
inline constexpr const char* kRingTileWords[] = {"\u25cb", "\u25cf"};
inline constexpr const char* kSlidingTileWords[] = {"gap", "1",  "2",  "3",  "4",  "5",  "6",  "7",
                                                    "8",   "9", "10", "11", "12", "13", "14", "15"};

// Where the sliding tiles' places stand, so that the board shows which meet: three rows of five,
// and under the middle three one wide place, which the neighbour table links to each of them.
struct TileCell {
    int col = 0, row = 0, cols = 1;
};
inline constexpr TileCell kTileCells[] = {
    {},       {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1},
    {3, 1},   {4, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {.col = 1, .row = 3, .cols = 3},
};
// The ring puzzle's tiles stand in rows of this many, as its clue counts them.
inline constexpr int kRingTilesARow = 10;

}  // namespace wm::levels::level01
