// What level 2's close views "zoom1" to "zoom22" keep between their handlers' runs: the state of
// the ring puzzle (zoom6), the sliding tiles (zoom11) and the tile swap (zoom19). Layouts are never
// saved; each set-up of an unsolved puzzle starts them afresh.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "levels/level02/views_a/puzzles/neighbour_tile_swap.h"
#include "runtime/display/clip.h"

namespace wm::levels::level02 {

struct PlaceHome {
    double dx = 0, dy = 0;
};

// Each set-up starts a new visit; a late step of an earlier one leaves the state alone.
struct TileSwapState {
    NeighbourTileSwap pictures;
    rt::WeakClip clip;           // puzz19 of this visit
    int visit = 0;
    int puzz19mc1 = 0;           // first and second place chosen; 0 when none
    int puzz19mc2 = 0;
    std::vector<int> puzz19temparr;  // the places chosen, in order
    bool puzz19selecte = false;  // busy: a swap or a cancel is finishing
    int puzz19count1 = 0;        // finished position tweens, then scale tweens, of the swap
    int puzz19count2 = 0;
    std::array<PlaceHome, NeighbourTileSwap::kPlaces + 1> homes{};
    rt::GlowFilter puzz19glow2;
};

struct ViewsA {
    TileSwapState puzz19;
};

}  // namespace wm::levels::level02
