// "zoom5": the power box of "main1". The key (item 24) opens its door; behind it the two-dial lock
// Pwr, whose solving powers the board of "zoom22" and shows a text box.
#include "levels/level01/views/a/handlers.h"
#include "levels/level01/common/steps.h"
#include "levels/level01/game_mc1.h"

namespace wm::levels::level01 {

void zoom5Handler(GameMc1& g) {
    // shown on every entry once the lock is solved, until its close button is clicked
    if (rt::ClipPtr box = g.child("firsttextbox")) {
        box->setVisible(false);
        if (g.flag("num21_Corrected") && !g.flag("firsttextbox_vis1")) showTextBox(g, box, kPowerBoxText);
    }
    kit::enterStatefulView(g, statefulViews1(), "zoom5");
}

}  // namespace wm::levels::level01
