#include "levels/level02/views_c/view_steps.h"

#include "levels/level02/game_mc2.h"

namespace wm::levels::level02::views_c {

using rt::EventType;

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

void bindStageSteps(GameMc2& g, const rt::ClipPtr& clip,
                    std::function<void(const rt::ClipPtr&, const std::string&)> step) {
    if (!clip || !step) return;
    clip->stop();
    rt::WeakClip weak = clip;
    g.bindStages(clip, [weak, step = std::move(step)](const std::string& stage) {
        if (rt::ClipPtr c = weak.lock()) step(c, stage);
    });
}

void showLastFrame(const rt::ClipPtr& clip) {
    if (clip) clip->gotoAndStop(clip->totalFrames());
}

void showStage(const rt::ClipPtr& clip, const char* stage) {
    if (clip && clip->hasLabel(stage)) clip->gotoAndStop(stage);
}

void armClick(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn) {
    if (!clip) return;
    clip->setButtonMode(true);
    clip->removeEventListener(EventType::Click, key);
    clip->addEventListener(EventType::Click, key, [fn = std::move(fn)](rt::Event&) { fn(); });
}

void armPress(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn) {
    if (!clip) return;
    clip->setButtonMode(true);
    clip->removeEventListener(EventType::MouseDown, key);
    clip->addEventListener(EventType::MouseDown, key, [fn = std::move(fn)](rt::Event&) { fn(); });
}

void disarm(const rt::ClipPtr& clip, const std::string& key) {
    if (!clip) return;
    clip->setButtonMode(false);
    clip->removeEventListener(EventType::Click, key);
    clip->removeEventListener(EventType::MouseDown, key);
}

void laterUnderLock(GameMc2& g, int ms, std::function<void()> step) {
    g.later(ms, g.inThisScene(std::move(step), [&g] { g.enabletrue(); }), kit::StepScope::Game);
}

}  // namespace wm::levels::level02::views_c
