// The sliding tiles puzz11 of "zoom11" (its row: tables/puzzles/sliding_tiles.cpp).
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/a/handlers.h"

namespace wm::levels::level02 {

void zoom11Handler(GameMc2& g) {
    g.backFrame = "main2";
    g.puzzles.tiles11.bind(g.child("puzz11"));
}

}  // namespace wm::levels::level02
