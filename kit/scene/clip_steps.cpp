/*
 * Binds steps to frames, labels, clicks and timers of clips that may be absent. The frame binders
 * all end in bindFrame, which checks the frame and wraps the step; timed steps all go through
 * laterInScene. Frame and stage scripts hold their clip weakly and lock it when they run, so a
 * step is skipped once its clip is gone.
 */
#include "kit/scene/clip_steps.h"

#include "kit/game/game_mc.h"

namespace wm::kit {

void bindFrame(const rt::ClipPtr& clip, int frame, ClipStep step) {
    if (!clip || !step) return;
    // Zero is resolved before the range test: on a clip of 12 frames, 0 becomes 12, while 13 or -1
    // binds nothing.
    if (frame == 0) frame = clip->totalFrames();
    if (frame < 1 || frame > clip->totalFrames()) return;
    // weak: a clip that held itself through its own scripts would never be freed
    rt::WeakClip weak = clip;
    clip->addFrameScript(frame, [weak, step = std::move(step)] {
        if (rt::ClipPtr c = weak.lock()) step(c);
    });
}

void bindAtLabel(const rt::ClipPtr& clip, const std::string& label, ClipStep step) {
    if (!clip) return;
    if (auto frame = clip->frameOf(label)) bindFrame(clip, *frame, std::move(step));
}

void bindStageSteps(GameMc& g, const rt::ClipPtr& clip, ClipStageStep step) {
    if (!clip || !step) return;
    clip->stop();
    rt::WeakClip weak = clip;
    g.bindStages(clip, [weak, step = std::move(step)](const std::string& stage) {
        if (rt::ClipPtr c = weak.lock()) step(c, stage);
    });
}

void bindEnds(const rt::ClipPtr& clip, ClipStep first, ClipStep last) {
    if (!clip) return;
    clip->stop();
    // First and last are the same frame here, so both steps go into one script, which fixes their
    // order. With only one step given, that one is bound; with none, bindFrame returns without
    // binding.
    if (clip->totalFrames() <= 1) {
        if (!first || !last) return bindFrame(clip, 1, first ? std::move(first) : std::move(last));
        return bindFrame(clip, 1, [first = std::move(first), last = std::move(last)](const rt::ClipPtr& c) {
            first(c);
            last(c);
        });
    }
    bindFrame(clip, 1, std::move(first));
    bindFrame(clip, 0, std::move(last));
}

void bindFirstAndLast(const rt::ClipPtr& clip, ClipStep first, ClipStep last) {
    if (!clip) return;
    if (clip->totalFrames() > 1) return bindEnds(clip, std::move(first), std::move(last));
    // The null first step makes bindEnds bind the last one alone; the first is discarded.
    bindEnds(clip, nullptr, std::move(last));
}

void showLastFrame(const rt::ClipPtr& clip) {
    if (clip) clip->gotoAndStop(clip->totalFrames());
}

void armClick(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn) {
    if (!clip) return;
    clip->setButtonMode(true);
    // Removing the listener under this key first means that arming twice still runs fn once a
    // click. Listeners under other keys stay.
    clip->removeEventListener(rt::EventType::Click, key);
    clip->addEventListener(rt::EventType::Click, key, [fn = std::move(fn)](rt::Event&) { fn(); });
}

void disarm(const rt::ClipPtr& clip, const std::string& key) {
    if (!clip) return;
    // Button mode belongs to the clip, not to the key, so the hand cursor goes even if a listener
    // under another key remains.
    clip->setButtonMode(false);
    clip->removeEventListener(rt::EventType::Click, key);
    clip->removeEventListener(rt::EventType::MouseDown, key);
}

void markButton(const rt::ClipPtr& hotspot) {
    if (!hotspot) return;
    hotspot->setButtonMode(true);
    hotspot->setMouseChildren(false);
}

void laterUnderLock(GameMc& g, int ms, std::function<void()> step) {
    // The lock is lifted here only when the step is dropped. When the step does run, lifting the
    // lock is up to it or to what it starts, such as a door's last frame.
    laterInScene(g, ms, std::move(step), [&g] { g.enabletrue(); });
}

void laterInScene(GameMc& g, int ms, std::function<void()> step, std::function<void()> dropped) {
    // inThisScene is called now, while arming, not when the time is up, so the step is tied to the
    // scene that armed it.
    g.later(ms, g.inThisScene(std::move(step), std::move(dropped)), StepScope::Game);
}

void goToRoom(GameMc& g, const char* label) {
    if (!g.thisAccess) return;
    // On a missing label the level clip stays where it is.
    if (!g.thisAccess->hasLabel(label)) return g.warn(std::string("the level clip has no label \"") + label + "\"");
    g.thisAccess->gotoAndStop(label);
}

bool levelShows(const GameMc& g, const char* label) { return g.thisAccess && g.thisAccess->currentLabel() == label; }

}  // namespace wm::kit
