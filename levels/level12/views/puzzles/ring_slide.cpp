// The ring slide of "zoom12" as a row of the kit's sliding tiles: tiles m1 to m25, the gap
// sliding with a white glow on the pressed tile, the mirror's colours offering the skip. Solved,
// it takes the mirror out of the bar; the fishing rod lies on its last frame.
#include "levels/level12/views/puzzles/puzzle_clips.h"
#include "levels/level12/tables/puzzle_tables.h"

namespace wm::levels::level12 {

namespace {

const kit::SlidingTilesTable& ringTable() {
    static const kit::SlidingTilesTable table{
        .name = "fzoom12_rotpuz",
        .view = "zoom12",
        .tiles = ringSlide(),
        .placeStem = "m",
        .moveSeconds = 0.5,
        .glow = rt::GlowFilter{.color = 0xFFFFFF, .alpha = 1, .blurX = 6, .blurY = 6, .strength = 2, .quality = 1},
        .solvedFlag = "swape_done12",
        .skip = {"skip_btn", "mirror_color", "skipclkfun1"},
        .openDelayMs = 200,
        .reward = {"oc", 10, "fishingrod_taken1"},
        .takesOut = 9,
    };
    return table;
}

}  // namespace

Puzzles::Puzzles(kit::GameMc& level) : host(level), ring(host, ringTable()), wheels(host), discs(host) {}

}  // namespace wm::levels::level12
