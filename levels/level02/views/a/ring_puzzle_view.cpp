// The ring puzzle puzz6 of "zoom6" (its row: tables/puzzles/ring_puzzle.cpp).
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/a/handlers.h"

namespace wm::levels::level02 {

void zoom6Handler(GameMc2& g) {
    g.backFrame = "main1";
    g.puzzles.ring6.bind(g.child("puzz6"));
}

}  // namespace wm::levels::level02
