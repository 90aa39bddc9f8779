// zoom43: the kit's token path (its row: tables/puzzles/token_path.cpp).
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/b/handlers.h"

namespace wm::levels::level02 {

void zoom43Handler(GameMc2& g) {
    g.backFrame = "main4";
    g.puzzles.path43.bind(g.child("puzz43"));
}

}  // namespace wm::levels::level02
