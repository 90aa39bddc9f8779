// The one-tap opener: a click-to-open clip that records nothing, because the clip it opens (a
// lock's cover) restores itself from the lock's own solved flag.
#include "kit/game/game_mc.h"

namespace wm::kit {

using rt::EventType;

void GameMc::Click_openfun(const rt::ClipPtr& clicked, const rt::ClipPtr& second, const std::string& label,
                           const std::string& sound) {
    if (!clicked) return;
    // the register is the click-to-open one: arming either form replaces what the other armed
    clickOpen_ = {clicked, second, "", label, sound};
    clicked->setButtonMode(true);
    rt::WeakClip wc = clicked;
    clicked->removeEventListener(EventType::Click, "Movieclip_clk_fun");
    clicked->removeEventListener(EventType::Click, "Movieclip_openclk_fun");
    clicked->addEventListener(EventType::Click, "Movieclip_openclk_fun", [this, wc, label](rt::Event&) {
        rt::ClipPtr c = wc.lock();
        if (!c) return;
        if (!c->hasLabel(label)) {  // a package fault: the clip stays as it is
            warn("one-tap opener has no label \"" + label + "\" to go to");
            return;
        }
        c->removeEventListener(EventType::Click, "Movieclip_openclk_fun");
        c->setButtonMode(false);
        c->gotoAndStop(label);
    });
}

}  // namespace wm::kit
