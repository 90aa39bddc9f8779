#include "levels/level11/puzzles/hex_and_slides.h"
#include "levels/level11/scenes/scene_table.h"

#include "levels/level11/game_mc11.h"
#include "levels/level11/puzzles/hint_button.h"
#include "levels/level11/puzzles/tile_slides_view.h"
#include "levels/level11/tables/hex_board.h"

namespace wm::levels::level11 {

HexAndSlides::HexAndSlides(kit::GameMc& level)
    : host(level), hex34(host, hexSwap()), slide63(host, slidingTiles63()), slide67(host, slidingTiles67()) {}

namespace {

// The board stands beside the hint button, which stays available once the board is solved.
void zoom34Handler(GameMc11& g) {
    g.hexAndSlides.hex34.bind(g.child("puzzle_clip1"));
    if (const kit::HintButton* row = hintButtonOf("zoom34")) kit::bindHintButton(g, g.child("hint_btn"), *row);
}

constexpr SceneEntry kScenes[] = {
    {"zoom34", zoom34Handler},
    {"zoom63", zoom63Handler},
    {"zoom67", zoom67Handler},
};

}  // namespace

std::span<const SceneEntry> hexAndSlideScenes() { return kScenes; }

}  // namespace wm::levels::level11
