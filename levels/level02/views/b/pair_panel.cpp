// zoom32: the kit's pair matching (its row: tables/puzzles/pair_panel.cpp).
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/b/handlers.h"

namespace wm::levels::level02 {

void zoom32Handler(GameMc2& g) {
    g.backFrame = "main3";
    g.puzzles.pairs32.bind(g.child("puzz32"));
}

}  // namespace wm::levels::level02
