// "zoom9": the candy box of "main2", opened by pressing its five buttons a set number of times
// each, in any order, once the card's close-up gave the clue. Room "main2" shows the same box.
#include <array>

#include "levels/level01/views/a/handlers.h"
#include "levels/level01/common/steps.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/tables/puzzle_tables.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

using rt::EventType;

namespace {

constexpr int kButtons = 5;
static_assert(kCounterPresses.size() == kButtons + 1 && CloseViews1{}.mcount.size() == kButtons + 1);

rt::ClipPtr button(const rt::ClipPtr& candy, int k) { return candy->child("N" + std::to_string(k)); }

void disarmButtons(const rt::ClipPtr& candy) {
    for (int k = 1; k <= kButtons; ++k) {
        if (rt::ClipPtr b = button(candy, k)) {
            b->setButtonMode(false);
            b->removeEventListener(EventType::Click, "count_click_fun");
        }
    }
}

void countcheck_fun(GameMc1& g, const rt::ClipPtr& candy) {
    for (int k = 1; k <= kButtons; ++k)
        if (g.views1.mcount[k] != kCounterPresses[k]) return;
    if (!g.flag("CountClue_saw1") || g.flag("num7_Corrected")) return;
    g.setFlag("num7_Corrected");
    disarmButtons(candy);
    g.visiblefalse(1);  // the card gave its clue
    g.playsound(kSlide);
    rt::WeakClip weak = candy;
    g.later(200, [&g, weak] {
        g.playsound(kSlide);
        if (rt::ClipPtr c = weak.lock()) c->gotoAndPlay(2);
    });
}

void count_click_fun(GameMc1& g, const rt::ClipPtr& candy, const rt::ClipPtr& btn, int k) {
    btn->play();  // its press animation; the counting does not wait for it
    ++g.views1.mcount[k];
    countcheck_fun(g, candy);
}

// A button's press animation ends where it started.
void Nfmain2_candy_stopfun(const rt::ClipPtr& btn) { btn->gotoAndStop(1); }

void fmain2_candy_startfun(GameMc1& g, const rt::ClipPtr& candy) {
    candy->stop();
    // its buttons count from the start, but it opens only once the card's clue was read
    g.markWait(candy, {"CountClue_saw1"});
    if (g.flag("num7_Corrected")) return showLastFrame(candy);
    for (int k = 1; k <= kButtons; ++k) g.views1.mcount[k] = 0;
    rt::WeakClip weakCandy = candy;
    for (int k = 1; k <= kButtons; ++k) {
        rt::ClipPtr b = button(candy, k);
        if (!b) continue;
        b->stop();
        b->setButtonMode(true);
        rt::WeakClip weak = b;
        b->removeEventListener(EventType::Click, "count_click_fun");
        b->addEventListener(EventType::Click, "count_click_fun", [&g, weakCandy, weak, k](rt::Event&) {
            rt::ClipPtr c = weakCandy.lock();
            rt::ClipPtr btn = weak.lock();
            if (c && btn) count_click_fun(g, c, btn, k);
        });
        b->addFrameScript(b->totalFrames(), [weak] {
            if (rt::ClipPtr btn = weak.lock()) Nfmain2_candy_stopfun(btn);
        });
    }
}

void fmain2_candy_stopfun(GameMc1& g, const rt::ClipPtr& candy) {
    g.enabletrue();
    candy->stop();
    g.offerReward(candy->child("oc"), 15, "magnifier_taken1");
}

}  // namespace

void bindFmain2Candy(GameMc1& g, const rt::ClipPtr& clip) {
    bindFirstAndLast(
        clip, [&g](const rt::ClipPtr& c) { fmain2_candy_startfun(g, c); },
        [&g](const rt::ClipPtr& c) { fmain2_candy_stopfun(g, c); });
}

void zoom9Handler(GameMc1& g) {
    g.backFrame = "main2";
    bindFmain2Candy(g, g.child("fmain2_candy"));
}

}  // namespace wm::levels::level01
