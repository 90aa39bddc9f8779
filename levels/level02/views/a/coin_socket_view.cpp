// puzz19 of "zoom19": on frame 1 a socket of four coin places i1 to i4 (the drop rules fill each
// with its own coin); on frame 2 the kit's tile swap of twelve places i1 to i12 (its row:
// tables/puzzles/tile_swap19.cpp); from frame 3 on its solved animation, whose last frame gives
// the access card.
#include <string>

#include "levels/level02/game_mc2.h"
#include "levels/level02/views/a/handlers.h"
#include "levels/level02/common/clip_steps.h"

namespace wm::levels::level02 {

namespace {

constexpr int kCoinPlaces = 4;
constexpr const char* kCoinStem = "coin_hit";  // coin place k is filled once coin_hit<k> is set
constexpr const char* kCoinsIn = "puzzlesolved17";
constexpr int kSolvedFrame = 3;

void startpuzz19(GameMc2& g, const rt::ClipPtr& puzz19) {
    puzz19->stop();
    if (g.flag(kCoinsIn)) return puzz19->gotoAndStop(2);
    for (int k = 1; k <= kCoinPlaces; ++k) {
        rt::ClipPtr coin = puzz19->child("i" + std::to_string(k));
        if (!coin) {
            g.warn("puzz19 of zoom19 lacks its coin place i" + std::to_string(k));
            continue;
        }
        coin->setAlpha(g.flag(kCoinStem + std::to_string(k)) ? 1 : 0);
    }
}

// Frame 2: the swap, with input free whatever led here; the coin places, hidden on frame 1 until
// filled, are its first four places and show again.
void midpuzz19(GameMc2& g, kit::TileSwapClip& swap, const rt::ClipPtr& puzz19) {
    g.enabletrue();
    for (int k = 1; k <= swap.puzzle().places(); ++k)
        if (rt::ClipPtr place = puzz19->child("i" + std::to_string(k))) place->setAlpha(1);
    swap.start(puzz19);
}

}  // namespace

void zoom19Handler(GameMc2& g) {
    g.backFrame = "main2";
    rt::ClipPtr puzz19 = g.child("puzz19");
    if (!puzz19) return g.warn("zoom19 has no clip puzz19");
    if (puzz19->totalFrames() < kSolvedFrame) g.warn("puzz19 of zoom19 needs its solved animation from frame 3");
    kit::TileSwapClip& swap = g.puzzles.swap19;
    bindEnds(
        puzz19, [&g](const rt::ClipPtr& c) { startpuzz19(g, c); }, [&swap](const rt::ClipPtr& c) { swap.stop(c); });
    puzz19->stop();
    bindFrame(puzz19, 2, [&g, &swap](const rt::ClipPtr& c) { midpuzz19(g, swap, c); });
}

}  // namespace wm::levels::level02
