// The menu's sound and information buttons: each slides the menu shut without the input lock and
// shows its view.
#include "kit/host/play_host.h"
#include "kit/menu/menu.h"
#include "kit/menu/menu_form.h"

namespace wm::kit {

using rt::EventType;

void InGameMenu::soundActions() {
    const MenuForm& f = menuForm(host_.levelNumber());
    if (f.godownOnViews) host_.callGodown();
    slide("s22", false);
    if (rt::ClipPtr panel = host_.child("_soundmc")) panel->setVisible(true);
    if (f.fadeOnViews) host_.playFade();
}

void InGameMenu::infrmfun() {
    const MenuForm& f = menuForm(host_.levelNumber());
    if (f.fadeOnViews) host_.playFade();
    if (f.godownOnViews) host_.callGodown();
    slide("s22", false);
    rt::ClipPtr infrm = host_.child("infrm");
    if (!infrm || infrm->currentFrame() != 1) return;
    infrm->gotoAndStop(2);
    infrm->setButtonMode(true);
    infrm->addEventListener(EventType::Click, "infrmfun1", [this](rt::Event&) { infrmfun1(); });
}

// A click anywhere on the overlay hides it.
void InGameMenu::infrmfun1() {
    if (menuForm(host_.levelNumber()).fadeOnViews) host_.playFade();
    rt::ClipPtr infrm = host_.child("infrm");
    if (!infrm) return;
    infrm->removeEventListener(EventType::Click, "infrmfun1");
    infrm->gotoAndStop(1);
}

}  // namespace wm::kit
