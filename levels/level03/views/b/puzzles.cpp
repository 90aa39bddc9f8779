// The puzzles of the last rooms on the kit's engines (their rows in tables/puzzles): the slide of
// zoom50 with its hint button, the sequence buttons of zoom55 and the ring-and-pipe puzzle of zoom56.
#include "kit/scene/bound_views.h"
#include "kit/scene/hint_button.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/views/b/handlers.h"

namespace wm::levels::level03 {

namespace {

constexpr kit::HintButton kHint50 = {.clueFlag = "cluepaper1_clicked", .openKey = "hint_btnclk", .closeKey = "hint_btnclk1"};

// clang-format off
constexpr kit::BoundView<GameMc3> kPuzzles[] = {
    {.view = "zoom50", .back = "main5", .clip = "m5zoom50", .bind = [](GameMc3& g, const rt::ClipPtr& c) {
         g.puzzles.slide50.bind(c);
         kit::bindHintButton(g, g.child("hint_btn"), kHint50);
     }},
    {.view = "zoom55", .back = "main4", .clip = "m5zoom55", .bind = [](GameMc3& g, const rt::ClipPtr& c) { g.puzzles.sequence55.bind(c); }},
    {.view = "zoom56", .back = "main5", .clip = "m5zoom56", .bind = [](GameMc3& g, const rt::ClipPtr& c) { g.puzzles.rings56.bind(c); }},
};
// clang-format on

}  // namespace

void puzzleView(GameMc3& g, const char* view) { kit::enterBoundView(g, kPuzzles, view); }

}  // namespace wm::levels::level03
