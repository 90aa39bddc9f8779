#include "kit/scene/hint_button.h"

#include "kit/game/game_mc.h"
#include "kit/scene/clip_steps.h"

namespace wm::kit {

namespace {

// At one stage the button child takes one tap, which sends the clip on to the other stage.
void armStageButton(const rt::ClipPtr& hint, const char* button, const char* key, const char* to) {
    const rt::WeakClip weak = hint;
    armClick(hint->child(button), key, [weak, button, key, to] {
        rt::ClipPtr h = weak.lock();
        if (!h) return;
        disarm(h->child(button), key);
        h->gotoAndStop(to);
    });
}

}  // namespace

void bindHintButton(GameMc& g, const rt::ClipPtr& hint, const HintButton& row) {
    if (!hint) return;
    const auto atS1 = [&g, row](const rt::ClipPtr& h) {
        h->stop();
        if ((!row.clueFlag || g.flag(row.clueFlag)) && h->currentLabel() == "s1") h->gotoAndStop("s2");
    };
    bindAtLabel(hint, "s1", atS1);
    bindAtLabel(hint, "s2", [row](const rt::ClipPtr& h) {
        h->stop();
        armStageButton(h, row.openButton, row.openKey, "s3");
    });
    bindAtLabel(hint, "s3", [row](const rt::ClipPtr& h) {
        h->stop();
        armStageButton(h, row.closeButton, row.closeKey, "s2");
    });
    // a clip already standing on "s1" when bound takes its step now
    if (hint->currentLabel() == "s1") atS1(hint);
}

}  // namespace wm::kit
