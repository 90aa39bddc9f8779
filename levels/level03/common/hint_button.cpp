/*
 * Switches the hint clip between its stages: each arrival stops the clip, then "s1" goes straight
 * to "s2" if the clue flag is already set, while "s2" and "s3" each arm one button leading to the
 * other.
 */
#include "levels/level03/common/hint_button.h"

#include <string>

#include "levels/level03/common/steps.h"
#include "levels/level03/game_mc3.h"

namespace wm::levels::level03 {

namespace {

void armOnce(const rt::ClipPtr& hint, const char* child, const char* key, const char* to) {
    rt::ClipPtr b = hint->child(child);
    rt::WeakClip wh = hint, wb = b;
    armClick(b, key, [wh, wb, key, to] {
        // Every arrival at the stage arms the button afresh, so the old listener must go before
        // the jump.
        if (rt::ClipPtr btn = wb.lock()) btn->removeEventListener(rt::EventType::Click, key);
        if (rt::ClipPtr h = wh.lock()) h->gotoAndStop(to);
    });
}

}  // namespace

void bindHintButton(GameMc3& g, const char* clueFlag) {
    rt::ClipPtr hint = g.child("hint_btn");
    if (!hint) return;
    bindStageSteps(g, hint, [&g, clueFlag](const rt::ClipPtr& h, const std::string& stage) {
        h->stop();
        if (stage == "s1") {
            if (g.flag(clueFlag)) h->gotoAndStop("s2");
        } else if (stage == "s2") {
            armOnce(h, "btn1", "hint_btnclk", "s3");
        } else if (stage == "s3") {
            armOnce(h, "btn", "hint_btnclk1", "s2");
        }
    });
}

}  // namespace wm::levels::level03
