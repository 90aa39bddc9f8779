// zoom16: the ten-tile swap on the kit's engine (its row in tables/puzzles), with the hint button
// that opens once the clue paper was read.
#include "kit/scene/hint_button.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/views_1/handlers.h"

namespace wm::levels::level03 {

void zoom16Handler(GameMc3& g) {
    g.backFrame = "main3";
    g.puzzles.tileSwap16.bind(g.child("m3zoom16"));
    kit::bindHintButton(g, g.child("hint_btn"), {.clueFlag = "cluepaper3_clicked", .openKey = "hint_btnclk", .closeKey = "hint_btnclk1"});
}

}  // namespace wm::levels::level03
