/*
 * Arms and disarms clip listeners and runs steps by stage label, passing over null clips.
 * Listeners are told apart by key, so disarming needs the key used for arming.
 */
#include "levels/level02/views_c/view_steps.h"

#include "levels/level02/game_mc2.h"

namespace wm::levels::level02::views_c {

using rt::EventType;

void bindStageSteps(GameMc2& g, const rt::ClipPtr& clip,
                    std::function<void(const rt::ClipPtr&, const std::string&)> step) {
    if (!clip || !step) return;
    clip->stop();
    // Held weakly, so the stored callback does not keep the clip alive and does nothing once it is
    // gone.
    rt::WeakClip weak = clip;
    g.bindStages(clip, [weak, step = std::move(step)](const std::string& stage) {
        if (rt::ClipPtr c = weak.lock()) step(c, stage);
    });
}

void showStage(const rt::ClipPtr& clip, const char* stage) {
    if (clip && clip->hasLabel(stage)) clip->gotoAndStop(stage);
}

void armPress(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn) {
    if (!clip) return;
    clip->setButtonMode(true);
    clip->removeEventListener(EventType::MouseDown, key);
    clip->addEventListener(EventType::MouseDown, key, [fn = std::move(fn)](rt::Event&) { fn(); });
}

void disarm(const rt::ClipPtr& clip, const std::string& key) {
    if (!clip) return;
    // Button mode goes off for the whole clip, even if a listener under another key stays.
    clip->setButtonMode(false);
    clip->removeEventListener(EventType::Click, key);
    clip->removeEventListener(EventType::MouseDown, key);
}

}  // namespace wm::levels::level02::views_c
