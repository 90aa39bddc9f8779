/*
 * Wraps clip and timer calls so that a missing clip, step or label ends in a quiet return or a
 * warning.
 */
#include "levels/level02/views_a/view_steps.h"

#include "levels/level02/game_mc2.h"

namespace wm::levels::level02 {

void bindViewFrame(const rt::ClipPtr& clip, int frame, ClipStep step) {
    if (!clip || !step) return;
    clip->stop();
    rt::WeakClip weak = clip;
    // With frame 0 the last frame is looked up now, at binding, not when the script runs.
    clip->addFrameScript(frame > 0 ? frame : clip->totalFrames(), [weak, step = std::move(step)] {
        if (rt::ClipPtr c = weak.lock()) step(c);
    });
}

void disarmViewClick(const rt::ClipPtr& clip, const std::string& key) {
    if (!clip) return;
    clip->setButtonMode(false);
    clip->removeEventListener(rt::EventType::Click, key);
}

void laterInView(GameMc2& g, int ms, std::function<void()> step, std::function<void()> dropped) {
    // The timer has game scope so that it outlasts the view and dropped can still run.
    g.later(ms, g.inThisScene(std::move(step), std::move(dropped)), kit::StepScope::Game);
}

void leaveViewFor(GameMc2& g, const char* label) {
    if (!g.thisAccess) return;
    if (!g.thisAccess->hasLabel(label)) {
        levelWarn(g, std::string("the level clip has no label \"") + label + "\"");
        return;
    }
    g.thisAccess->gotoAndStop(label);
}

}  // namespace wm::levels::level02
