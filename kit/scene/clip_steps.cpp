#include "kit/scene/clip_steps.h"

#include "kit/game/game_mc.h"

namespace wm::kit {

void bindEnds(const rt::ClipPtr& clip, ClipStep first, ClipStep last) {
    if (!clip) return;
    clip->stop();
    // weak: a clip that held itself through its own scripts would never be freed
    rt::WeakClip weak = clip;
    auto run = [weak](const ClipStep& step) {
        if (!step) return;
        if (rt::ClipPtr c = weak.lock()) step(c);
    };
    const int end = clip->totalFrames();
    if (end <= 1) {
        clip->addFrameScript(1, [run, first = std::move(first), last = std::move(last)] {
            run(first);
            run(last);
        });
        return;
    }
    clip->addFrameScript(1, [run, first = std::move(first)] { run(first); });
    clip->addFrameScript(end, [run, last = std::move(last)] { run(last); });
}

void bindFirstAndLast(const rt::ClipPtr& clip, ClipStep first, ClipStep last) {
    if (!clip) return;
    if (clip->totalFrames() > 1) return bindEnds(clip, std::move(first), std::move(last));
    bindEnds(clip, nullptr, std::move(last));
}

void showLastFrame(const rt::ClipPtr& clip) {
    if (clip) clip->gotoAndStop(clip->totalFrames());
}

void armClick(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn) {
    if (!clip) return;
    clip->setButtonMode(true);
    clip->removeEventListener(rt::EventType::Click, key);
    clip->addEventListener(rt::EventType::Click, key, [fn = std::move(fn)](rt::Event&) { fn(); });
}

void laterUnderLock(GameMc& g, int ms, std::function<void()> step) {
    g.later(ms, g.inThisScene(std::move(step), [&g] { g.enabletrue(); }), StepScope::Game);
}

void goToRoom(GameMc& g, const char* label) {
    if (g.thisAccess && g.thisAccess->hasLabel(label)) g.thisAccess->gotoAndStop(label);
}

bool levelShows(const GameMc& g, const char* label) { return g.thisAccess && g.thisAccess->currentLabel() == label; }

}  // namespace wm::kit
