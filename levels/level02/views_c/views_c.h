// State that level 2's close views "zoom45" to "zoom67" keep for the run of one level class
// object: the selection of the tile swap of "zoom59".
#pragma once

#include <array>
#include <vector>

#include "runtime/display/clip.h"

namespace wm::levels::level02 {

struct TileSwap59 {
    static constexpr int kTiles = 14;

    rt::WeakClip puzz59;                      // the clip of the visit under way
    rt::WeakClip puzz59mc1, puzz59mc2;        // first and second selected tile
    std::vector<rt::WeakClip> puzz59temparr;  // the selected tiles, in tap order
    bool puzz59selecte = false;               // a swap is under way: taps are ignored
    int puzz59count1 = 0;                     // position tweens ended
    int puzz59count2 = 0;                     // scale tweens ended
    int puzz59tempfrm = 0;
    rt::GlowFilter puzz59glow2;
    std::array<rt::Point, kTiles + 1> home{};  // dx, dy of tile k; [0] unused
};

struct ViewsC {
    TileSwap59 swap59;
};

}  // namespace wm::levels::level02
