// The steps of their own that the rows of rooms 1 and 2 name.
#include "kit/scene/clip_steps.h"
#include "levels/level10/common/lock_views.h"
#include "levels/level10/common/own_steps.h"
#include "levels/level10/game_mc10.h"

namespace wm::levels::level10 {

namespace {

// checkarrow1: the arrow on its second-to-last frame is the gate of zoom17, kept once found.
void btnfun(kit::GameMc& g, const rt::ClipPtr& arrow) {
    g.playsound(kClickSound);
    if (arrow->currentFrame() >= arrow->totalFrames())
        arrow->gotoAndStop(1);
    else
        arrow->gotoAndStop(arrow->currentFrame() + 1);
    if (arrow->currentFrame() == arrow->totalFrames() - 1) g.setFlag("puzzlesolved9");
}

}  // namespace

// stoppuzz15: the arrow dial
void armArrowDial15(kit::GameMc& g, const rt::ClipPtr& clip) {
    rt::ClipPtr arrow = clip->child("arrow1");
    rt::ClipPtr btn = clip->child("btn");
    if (!arrow || !btn) return g.warn("puzz15 lacks its arrow1 or btn");
    arrow->stop();
    kit::armClick(btn, "btnfun", [&g, weak = rt::WeakClip(arrow)] {
        if (rt::ClipPtr a = weak.lock()) btnfun(g, a);
    });
}

}  // namespace wm::levels::level10
