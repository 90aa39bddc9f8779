// The menu's frame scripts and its open, close, Home and episode-list buttons.
#include "kit/menu/menu.h"

#include <functional>

#include "kit/feed/links.h"
#include "kit/host/play_host.h"
#include "shell/contract/shell_services.h"

namespace wm::kit {

using rt::EventType;

// pause_ calls the lambda at the start of pauseGame. It passes false, so that slide shuts the menu
// without taking the input lock.
InGameMenu::InGameMenu(PlayHost& host, Links& links)
    : host_(host), links_(links), pause_(host, [this] { slide("s22", false); }) {}

// Looked up again on each call instead of being kept, so the result may be null and callers test
// it before use.
rt::ClipPtr InGameMenu::menu() const { return host_.child("menuclip"); }

void InGameMenu::setUp() {
    rt::ClipPtr m = menu();
    if (!m) return;  // what a package lacks is the package checker's to say
    // Set only once menuclip has been found; until then removeListeners returns at once.
    setUp_ = true;
    m->stop();
    m->addFrameScript(1, [this] { menucallfun1(); });
    m->addFrameScript(kOpenFrame, [this] { menucallfun2(); });
    // The "s22" slide ends on this frame, whatever length the art gives it.
    m->addFrameScript(m->totalFrames(), [this] { menucallfun3(); });
    // a menu that already stood on frame 1 would not arrive there again
    if (m->currentFrame() == 1) menucallfun1();
}

// A slide whose label the art lacks would leave the pointer locked for good. The lock goes on
// before the slide, whose end lifts it.
void InGameMenu::slide(const char* label, bool lock) {
    rt::ClipPtr m = menu();
    if (!m) return;
    if (!m->hasLabel(label)) {
        host_.warn(std::string("menuclip has no label \"") + label + "\"");
        return;
    }
    // menucallfun2 lifts the lock of "s11" at frame 30, menucallfun3 that of "s22" on the last
    // frame.
    if (lock) host_.enablefalse();
    m->gotoAndPlay(label);
}

// Runs again whenever menucallfun3 sends the menu back to "s1", which arms mc1 anew after
// menunclickfun1 took its listener off.
void InGameMenu::menucallfun1() {
    rt::ClipPtr m = menu();
    if (!m) return;
    m->stop();
    if (rt::ClipPtr mc1 = m->child("mc1")) {
        mc1->setButtonMode(true);
        mc1->addEventListener(EventType::MouseDown, "menunclickfun1", [this](rt::Event&) { menunclickfun1(); });
    }
}

void InGameMenu::menunclickfun1() {
    rt::ClipPtr m = menu();
    if (!m) return;
    // Taken off before the slide, so a second press cannot start "s11" over.
    if (rt::ClipPtr mc1 = m->child("mc1")) mc1->removeEventListener(EventType::MouseDown, "menunclickfun1");
    slide("s11", true);
}

void InGameMenu::menucallfun2() {
    rt::ClipPtr m = menu();
    if (!m) return;
    m->stop();
    host_.enabletrue();
    // Returns the clip, or null where the art lacks it, so a menu without one of these buttons
    // still gets the others.
    auto arm = [&m](const char* name, EventType type, const char* key, std::function<void()> fn) {
        rt::ClipPtr b = m->child(name);
        if (!b) return b;
        b->setButtonMode(true);
        b->addEventListener(type, key, [fn = std::move(fn)](rt::Event&) { fn(); });
        return b;
    };
    arm("mc2", EventType::MouseDown, "menunclickfun2", [this] { menunclickfun2(); });
    arm("Home_btn", EventType::MouseDown, "Homeclickfun", [this] { host_.Homeclickfun(); });
    arm("promo_btn", EventType::MouseDown, "promoclickfun", [this] { promoclickfun(); });
    if (rt::ClipPtr b = m->child("btnMute")) b->gotoAndStop(1);
    // Kept as a weak reference, like pausebut_ below, for removeListeners to use later without
    // owning the clip.
    btnMute_ = arm("btnMute", EventType::Click, "soundActions", [this] { soundActions(); });
    if (rt::ClipPtr b = m->child("pausebut")) b->gotoAndStop(1);
    pausebut_ = arm("pausebut", EventType::MouseDown, "pauseGame", [this] { pause_.pauseGame(); });
    // infrm belongs to the host, not to the menu. It has to rest on frame 1, because infrmfun
    // opens it only from there.
    if (rt::ClipPtr i = host_.child("infrm")) i->gotoAndStop(1);
    arm("infrm_btn", EventType::Click, "infrmfun", [this] { infrmfun(); });
    links_.armShare(m);
}

void InGameMenu::menunclickfun2() {
    rt::ClipPtr m = menu();
    if (!m) return;
    if (rt::ClipPtr mc2 = m->child("mc2")) mc2->removeEventListener(EventType::MouseDown, "menunclickfun2");
    slide("s22", true);
}

// Unlocks before looking for the menu, so input comes back even when the clip is gone. Slides that
// took no lock end here too.
void InGameMenu::menucallfun3() {
    host_.enabletrue();
    if (rt::ClipPtr m = menu()) m->gotoAndStop("s1");
}

void InGameMenu::promoclickfun() { host_.shellServices().promocallfunction(); }

void InGameMenu::removeListeners() {
    if (!setUp_) return;
    // A clip that no longer exists locks to null and is skipped.
    if (rt::ClipPtr b = btnMute_.lock()) b->removeEventListener(EventType::Click, "soundActions");
    if (rt::ClipPtr b = pausebut_.lock()) b->removeEventListener(EventType::MouseDown, "pauseGame");
}

}  // namespace wm::kit
