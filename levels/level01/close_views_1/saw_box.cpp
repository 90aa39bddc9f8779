// "zoom33": the saw box of "main6". The saw (item 26) cuts it open, a click on its lid L opens it,
// and the book (item 27) lies inside. Room "main6" shows it too.
#include "levels/level01/close_views_1/handlers.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

namespace {

void startfmain6_key1(GameMc1& g, const rt::ClipPtr& box) {
    box->stop();
    if (g.flag("i26_Hit")) box->gotoAndStop("b");
}

void middlefmain6_key1(GameMc1& g, const rt::ClipPtr& box) {
    g.enabletrue();
    box->stop();
    if (g.flag("Lmoveclick_Lock")) {
        box->gotoAndStop("c");
        return;
    }
    g.Click_Movefun(box->child("L"), box, "Lmoveclick_Lock", "b1", kDrawerOpening);
}

void lastfmain6_key1(GameMc1& g, const rt::ClipPtr& box) {
    g.enabletrue();
    box->stop();
    g.offerReward(box->child("oc"), 27, "brownbook_taken3");
}

}  // namespace

void bindFmain6Key2(GameMc1& g, const rt::ClipPtr& clip) {
    if (!clip) return;
    clip->stop();
    rt::WeakClip weak = clip;
    g.bindStages(clip, [&g, weak](const std::string& stage) {
        rt::ClipPtr box = weak.lock();
        if (!box) return;
        if (stage == "a") return startfmain6_key1(g, box);
        if (stage == "b") return middlefmain6_key1(g, box);
        if (stage == "c") return lastfmain6_key1(g, box);
    });
}

void zoom33Handler(GameMc1& g) {
    g.backFrame = "main6";
    bindFmain6Key2(g, g.child("fmain6_key2"));
}

}  // namespace wm::levels::level01
