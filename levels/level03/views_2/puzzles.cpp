// The puzzles of the last rooms on the kit's engines (their rows in tables/puzzles): the slide of
// zoom50 with its hint button, the sequence buttons of zoom55 and the ring-and-pipe puzzle of zoom56.
#include "kit/scene/hint_button.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/views_2/handlers.h"

namespace wm::levels::level03 {

void zoom50Handler(GameMc3& g) {
    g.backFrame = "main5";
    g.puzzles.slide50.bind(g.child("m5zoom50"));
    kit::bindHintButton(g, g.child("hint_btn"), {.clueFlag = "cluepaper1_clicked", .openKey = "hint_btnclk", .closeKey = "hint_btnclk1"});
}

void zoom55Handler(GameMc3& g) {
    g.backFrame = "main4";
    g.puzzles.sequence55.bind(g.child("m5zoom55"));
}

void zoom56Handler(GameMc3& g) {
    g.backFrame = "main5";
    g.puzzles.rings56.bind(g.child("m5zoom56"));
}

}  // namespace wm::levels::level03
