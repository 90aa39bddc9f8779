/*
 * Ties steps to clips for the room views: at a clip's two ends, on a click, or after a delay.
 */
#include "levels/level02/rooms/clip_steps.h"

#include <cstdio>

#include "levels/level02/game_mc2.h"

namespace wm::levels::level02 {

void bindEnds(const rt::ClipPtr& clip, ClipStep first, ClipStep last) {
    if (!clip) return;
    clip->stop();
    // The clip keeps these scripts, so a strong pointer in them would make it hold itself alive.
    rt::WeakClip weak = clip;
    auto run = [weak](const ClipStep& step) {
        if (!step) return;
        if (rt::ClipPtr c = weak.lock()) step(c);
    };
    const int end = clip->totalFrames();
    // First and last frame coincide here, so one script runs both steps in order; a clip of four
    // frames gets scripts on 1 and 4.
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

void toLastFrame(const rt::ClipPtr& clip) {
    if (clip) clip->gotoAndStop(clip->totalFrames());
}

void markButton(const rt::ClipPtr& hotspot) {
    if (!hotspot) return;
    hotspot->setButtonMode(true);
    hotspot->setMouseChildren(false);
}

void armClick(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn) {
    if (!clip) return;
    clip->setButtonMode(true);
    // A first-frame step may arm the clip on each return; without this, one click would run fn
    // several times.
    clip->removeEventListener(rt::EventType::Click, key);
    clip->addEventListener(rt::EventType::Click, key, [fn = std::move(fn)](rt::Event&) { fn(); });
}

void laterInRoom(GameMc2& g, int ms, std::function<void()> step) {
    // Game scope lets the delay outlast the scene, so enabletrue can still run in place of the
    // step.
    g.later(ms, g.inThisScene(std::move(step), [&g] { g.enabletrue(); }), kit::StepScope::Game);
}

void roomWarn(const GameMc2& g, const std::string& message) {
    const std::string line = "GameMc2: " + message;
    if (g.log)
        g.log(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace wm::levels::level02
