// zoom59: the kit's tile swap (its row: tables/puzzles/tile_swap59.cpp).
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/c/handlers.h"

namespace wm::levels::level02 {

void zoom59Handler(GameMc2& g) {
    g.backFrame = "main5";
    g.puzzles.swap59.bind(g.child("puzz59"));
}

}  // namespace wm::levels::level02
