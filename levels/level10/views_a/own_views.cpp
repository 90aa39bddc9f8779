// The close views of rooms 1 and 2 with steps of their own.
#include "kit/scene/clip_steps.h"
#include "levels/level10/common/lock_views.h"
#include "levels/level10/game_mc10.h"
#include "levels/level10/views_a/handlers.h"

namespace wm::levels::level10 {

namespace {

constexpr int kCoinHoles = 3;

// midpuzz7: the lock stage. Solved, clip and confirm button stand at their last frames.
void midpuzz7(GameMc10& g, const rt::ClipPtr& clip) {
    clip->stop();
    g.enabletrue();
    rt::ClipPtr confirm = g.child("lz7");
    if (g.flag("puzzlesolved47")) {
        if (confirm) confirm->gotoAndStop(confirm->totalFrames());
        return kit::showLastFrame(clip);
    }
    const DialLockRow* lock = dialLockOf("zoom7");
    g.openLock(clip, lock->dials, lock->solvedFlag, lock->answer, "", kPlayLabel, kDialStem, kOpeningSound, confirm);
}

// startpuzz7: the socket shows the coins in; once all three are, the lock stage at once.
void startpuzz7(GameMc10& g, const rt::ClipPtr& clip) {
    clip->stop();
    if (g.flag("puzzlesolved3")) return clip->gotoAndStop(2);
    for (int k = 1; k <= kCoinHoles; ++k)
        if (rt::ClipPtr hole = clip->child("i" + std::to_string(k)))
            hole->setAlpha(g.flag("colorcoin_hit" + std::to_string(k)) ? 1 : 0);
}

// stoppuzz7: the door is open; the player is sent back to see it the first time only.
void stoppuzz7(GameMc10& g, const rt::ClipPtr& clip) {
    clip->stop();
    g.enabletrue();
    if (g.flag("puzzlesolved48") || !kit::levelShows(g, "zoom7")) return;
    g.setFlag("puzzlesolved48");
    kit::goToRoom(g, "main1");
}

// checkarrow1: the arrow on its second-to-last frame is the gate of zoom17, kept once found.
void btnfun(GameMc10& g, const rt::ClipPtr& arrow) {
    g.playsound(kClickSound);
    if (arrow->currentFrame() >= arrow->totalFrames())
        arrow->gotoAndStop(1);
    else
        arrow->gotoAndStop(arrow->currentFrame() + 1);
    if (arrow->currentFrame() == arrow->totalFrames() - 1) g.setFlag("puzzlesolved9");
}

}  // namespace

void zoom2Handler(GameMc10& g) {
    g.backFrame = "main1";
    g.puzzles.ring2.bind(g.child("puzz2"));
}

void zoom7Handler(GameMc10& g) {
    g.backFrame = "main1";
    rt::ClipPtr clip = g.child("puzz7");
    if (!clip) return g.warn("no puzz7 in zoom7");
    if (rt::ClipPtr confirm = g.child("lz7")) confirm->stop();
    clip->stop();
    kit::bindFrame(clip, 2, [&g](const rt::ClipPtr& c) { midpuzz7(g, c); });
    kit::bindFirstAndLast(
        clip, [&g](const rt::ClipPtr& c) { startpuzz7(g, c); }, [&g](const rt::ClipPtr& c) { stoppuzz7(g, c); });
}

void zoom8Handler(GameMc10& g) {
    g.backFrame = "main2";
    g.setFlag("puzzlesolved51");
}

void zoom9Handler(GameMc10& g) {
    g.backFrame = "main2";
    g.puzzles.taps9.bind(g.child("puzz9"));
}

void zoom15Handler(GameMc10& g) {
    g.backFrame = "main2";
    rt::ClipPtr clip = g.child("puzz15");
    if (!clip) return g.warn("no puzz15 in zoom15");
    clip->stop();
    // midpuzz15: the battery's place
    kit::bindAtLabel(clip, "a2", [&g](const rt::ClipPtr& c) {
        c->stop();
        g.enabletrue();
        if (g.flag("battery_hit")) c->gotoAndStop("a3");
    });
    auto startpuzz15 = [&g](const rt::ClipPtr& c) {
        c->stop();
        if (g.flag("puzzlesolved8")) return c->gotoAndStop("a2");
        rt::ClipPtr h1 = c->child("h1");
        if (!h1) return g.warn("no h1 to open puzz15 with");
        g.Click_Movefun(h1, c, "puzzlesolved8", "a1", kClickSound);
    };
    // stoppuzz15: the arrow dial
    auto stoppuzz15 = [&g](const rt::ClipPtr& c) {
        c->stop();
        g.enabletrue();
        rt::ClipPtr arrow = c->child("arrow1");
        rt::ClipPtr btn = c->child("btn");
        if (!arrow || !btn) return g.warn("puzz15 lacks its arrow1 or btn");
        arrow->stop();
        kit::armClick(btn, "btnfun", [&g, weak = rt::WeakClip(arrow)] {
            if (rt::ClipPtr a = weak.lock()) btnfun(g, a);
        });
    };
    kit::bindFirstAndLast(clip, startpuzz15, stoppuzz15);
}

}  // namespace wm::levels::level10
