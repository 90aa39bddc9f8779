#include "levels/level02/views_a/view_steps.h"

#include <cstdio>

#include "levels/level02/game_mc2.h"

namespace wm::levels::level02 {

void bindViewFrame(const rt::ClipPtr& clip, int frame, ViewFrameStep step) {
    if (!clip || !step) return;
    clip->stop();
    rt::WeakClip weak = clip;
    clip->addFrameScript(frame > 0 ? frame : clip->totalFrames(), [weak, step = std::move(step)] {
        if (rt::ClipPtr c = weak.lock()) step(c);
    });
}

void bindViewEnds(const rt::ClipPtr& clip, ViewFrameStep first, ViewFrameStep last) {
    if (!clip) return;
    if (clip->totalFrames() <= 1) {
        bindViewFrame(clip, 1, [first = std::move(first), last = std::move(last)](const rt::ClipPtr& c) {
            if (first) first(c);
            if (last) last(c);
        });
        return;
    }
    bindViewFrame(clip, 1, std::move(first));
    bindViewFrame(clip, 0, std::move(last));
}

void showViewEnd(const rt::ClipPtr& clip) {
    if (clip) clip->gotoAndStop(clip->totalFrames());
}

void armViewClick(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn) {
    if (!clip) return;
    clip->setButtonMode(true);
    clip->removeEventListener(rt::EventType::Click, key);
    clip->addEventListener(rt::EventType::Click, key, [fn = std::move(fn)](rt::Event&) { fn(); });
}

void disarmViewClick(const rt::ClipPtr& clip, const std::string& key) {
    if (!clip) return;
    clip->setButtonMode(false);
    clip->removeEventListener(rt::EventType::Click, key);
}

void laterInView(GameMc2& g, int ms, std::function<void()> step, std::function<void()> dropped) {
    g.later(ms, g.inThisScene(std::move(step), std::move(dropped)), kit::StepScope::Game);
}

void leaveViewFor(GameMc2& g, const char* label) {
    if (!g.thisAccess) return;
    if (!g.thisAccess->hasLabel(label)) {
        viewWarn(g, std::string("the level clip has no label \"") + label + "\"");
        return;
    }
    g.thisAccess->gotoAndStop(label);
}

void viewWarn(const GameMc2& g, const std::string& message) {
    const std::string line = "GameMc2: " + message;
    if (g.log)
        g.log(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace wm::levels::level02
