/*
 * Steps on a clip that both do nothing when it is null.
 */
#include "levels/level02/views/c/view_steps.h"

#include "levels/level02/game_mc2.h"

namespace wm::levels::level02::views_c {

using rt::EventType;

void showStage(const rt::ClipPtr& clip, const char* stage) {
    // An unknown label leaves the clip on its present frame.
    if (clip && clip->hasLabel(stage)) clip->gotoAndStop(stage);
}

void armPress(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn) {
    if (!clip) return;
    clip->setButtonMode(true);
    // Without this, arming twice would make one press run both callbacks.
    clip->removeEventListener(EventType::MouseDown, key);
    clip->addEventListener(EventType::MouseDown, key, [fn = std::move(fn)](rt::Event&) { fn(); });
}

}  // namespace wm::levels::level02::views_c
