// zoom45: the kit's step-dial panel (its row: tables/puzzles/step_dials.cpp).
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/c/handlers.h"

namespace wm::levels::level02 {

void zoom45Handler(GameMc2& g) {
    g.backFrame = "main4";
    g.puzzles.dials45.bind(g.child("puzz45"));
}

}  // namespace wm::levels::level02
