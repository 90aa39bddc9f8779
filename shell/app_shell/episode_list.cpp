// The episode list: one page per level with its intro (a<p>) and ending (b<p>) scene, opened from
// a level's in-game menu over the paused level. Its controls act on click.
#include <string>

#include "shell/app_shell/app_shell.h"
#include "shell/app_shell/screen_order.h"

namespace wm::shell {
namespace {

constexpr double kListY = 30;

}  // namespace

void AppShell::promocallfunction() {
    if (!promoclip) return;
    promoclip->setY(kListY);
    addOnTop(shellClip, promoclip);
    record(promocliparr, promoclip);
    userIdele();
    // Back to the first page at each opening; this must come before prolistfun(), which reads the
    // current frame to choose buttons and arrows.
    if (auto mc = promoclip->child("mc")) mc->gotoAndStop(1);
    for (const char* name : {"l1", "l2"}) {
        if (auto arrow = promoclip->child(name)) {
            arrow->setButtonMode(true);
            arrow->addEventListener(rt::EventType::Click, "nextclickfun",
                                    onEvent([this](rt::Event& e) { nextclickfun(e.currentTarget); }));
        }
    }
    promo_clickload = true;
    if (auto close = promoclip->child("_closeBtn")) {
        close->setButtonMode(true);
        close->addEventListener(rt::EventType::Click, "promoremovefun",
                                onEvent([this](rt::Event&) { promoremovefun(); }));
    }
    prolistfun();
}

// Fits the controls to the page now showing, so it has to run again after each page change.
void AppShell::prolistfun() {
    auto mc = promoclip ? promoclip->child("mc") : nullptr;
    if (!mc) return;
    int p = mc->currentFrame();
    // Scene buttons are armed only while a level clip is on screen; otherwise the pages can still
    // be turned, but this step leaves their scenes without a click handler.
    if (onScreenLevelClip()) {
        for (const char* stem : {"a", "b"}) {
            // The frame number picks the pair: page 3 looks for a3 and b3, and a page lacking one
            // still arms the other.
            auto button = mc->child(stem + std::to_string(p));
            if (!button) continue;
            button->gotoAndStop(2);
            button->setButtonMode(true);
            button->addEventListener(rt::EventType::Click, "promointrolistfun",
                                     onEvent([this](rt::Event& e) { promointrolistfun(e.currentTarget); }));
        }
    }
    auto l1 = promoclip->child("l1");
    auto l2 = promoclip->child("l2");
    // Each arrow hides at its own end of the list: with 12 pages, l1 is gone on page 1 and l2 on
    // page 12.
    if (l1) l1->setVisible(p != 1);
    if (l2) l2->setVisible(p != mc->totalFrames());
}

void AppShell::nextclickfun(const rt::ClipPtr& arrow) {
    auto mc = promoclip ? promoclip->child("mc") : nullptr;
    if (!mc || !arrow) return;
    if (arrow->name() == "l2")
        mc->nextFrame();
    else if (arrow->name() == "l1")
        mc->prevFrame();
    prolistfun();
}

// The promoclip member keeps its clip, so promocallfunction() can show the same list again.
void AppShell::promoremovefun() {
    promo_clickload = false;
    takeOffAll(promocliparr);
}

}  // namespace wm::shell
