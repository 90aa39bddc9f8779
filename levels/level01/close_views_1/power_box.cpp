// "zoom5": the power box of "main1". The key (item 24) opens its door; behind it the two-dial lock
// Pwr, whose solving powers the board of "zoom22" and shows a text box.
#include "levels/level01/close_views_1/handlers.h"
#include "levels/level01/close_views_1/view_steps.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/tables/level01_tables.h"

namespace wm::levels::level01 {

namespace {

void fmain1_power_Pwr_startfun(GameMc1& g, const rt::ClipPtr& pwr) {
    pwr->stop();
    if (g.flag("num21_Corrected")) return showLastFrame(pwr);
    // no confirm button: it checks after every dial click
    if (const DialLockRow* row = dialLock("ansarr21"))
        g.openLock(pwr, row->dials, row->solvedFlag, row->answer, "", "a1", "N", "", nullptr);
}

void fmain1_power_Pwr_stopfun(GameMc1& g, const rt::ClipPtr& pwr) {
    g.enabletrue();
    pwr->stop();
}

void fmain1_power_startfun(GameMc1& g, const rt::ClipPtr& clip) {
    clip->stop();
    if (g.flag("i24_Hit")) showLastFrame(clip);
}

void fmain1_power_stopfun(GameMc1& g, const rt::ClipPtr& clip) {
    g.enabletrue();
    clip->stop();
    bindFirstAndLast(
        clip->child("Pwr"), [&g](const rt::ClipPtr& c) { fmain1_power_Pwr_startfun(g, c); },
        [&g](const rt::ClipPtr& c) { fmain1_power_Pwr_stopfun(g, c); });
}

}  // namespace

void bindFmain1Power(GameMc1& g, const rt::ClipPtr& clip) {
    bindFirstAndLast(
        clip, [&g](const rt::ClipPtr& c) { fmain1_power_startfun(g, c); },
        [&g](const rt::ClipPtr& c) { fmain1_power_stopfun(g, c); });
}

void zoom5Handler(GameMc1& g) {
    g.backFrame = "main1";
    // shown on every entry once the lock is solved, until its close button is clicked
    if (rt::ClipPtr box = g.child("firsttextbox")) {
        box->setVisible(false);
        if (g.flag("num21_Corrected") && !g.flag("firsttextbox_vis1")) showTextBox(g, box, kPowerBoxText);
    }
    bindFmain1Power(g, g.child("fmain1_power"));
}

}  // namespace wm::levels::level01
