// The level menu: pages of icons a1..a12 with two arrows, the large picture of the selected level,
// and txtInfo. Everything acts on mouse down.
#include <string>

#include "shell/app_shell/app_shell.h"

namespace wm::shell {
namespace {

// An icon's frame 2 marks the level the picture shows, the one a press on the picture opens.
constexpr int kIconPlain = 1, kIconChosen = 2;

}  // namespace

void AppShell::selectGame() {
    auto page = frameChild("icon_clip1");
    if (!page) return;
    for (int n = 1; n <= numTotalLevels; ++n) {
        auto icon = page->child("a" + std::to_string(n));
        if (!icon) continue;
        // The icon's id is its level number, carried by its handler.
        icon->addEventListener(rt::EventType::MouseDown, "gameSelected",
                               onEvent([this, n](rt::Event&) { gameSelected(n); }));
        icon->stop();
    }
    markChosenIcon();
}

void AppShell::gameSelected(int id) {
    auto picture = frameChild("icon_clip2");
    if (!picture) return;
    picture->gotoAndStop(id);
    if (auto mc = picture->child("mc")) mc->stop();
    markChosenIcon();
}

// Only the page shown has icons; a page turned to comes back marked by selectGame.
void AppShell::markChosenIcon() {
    auto page = frameChild("icon_clip1");
    auto picture = frameChild("icon_clip2");
    if (!page || !picture) return;
    const int chosen = picture->currentFrame();
    for (int n = 1; n <= numTotalLevels; ++n) {
        auto icon = page->child("a" + std::to_string(n));
        if (icon && icon->totalFrames() >= kIconChosen) icon->gotoAndStop(n == chosen ? kIconChosen : kIconPlain);
    }
}

void AppShell::funNavigate(const rt::ClipPtr& arrow) {
    auto pages = frameChild("icon_clip1");
    auto l1 = frameChild("L1");
    auto l2 = frameChild("L2");
    if (!pages || !arrow) return;
    if (arrow->name() == "L1") {
        pages->prevFrame();
        if (pages->currentFrame() == 1 && l1) l1->setVisible(false);
        if (l2) l2->setVisible(true);
    } else {
        pages->nextFrame();
        if (pages->currentFrame() == pages->totalFrames() && l2) l2->setVisible(false);
        if (l1) l1->setVisible(true);
    }
    selectGame();
}

void AppShell::checkGameEntryStatus() { loadGame(); }

void AppShell::loadGame() {
    // One opening at a time: a second press while the first is under way would bind one level's
    // package under another's number.
    if (openingLevel_) return;
    auto picture = frameChild("icon_clip2");
    if (!picture) return;
    setInfo(kLoadingWords);
    selectedLevel = picture->currentFrame();
    str = std::to_string(selectedLevel);
    if (loadimg) loadimg->setVisible(true);
    promo_autoload = true;
    openingLevel_ = true;
    promointrolistfun();
}

void AppShell::levelComplete() {
    const int n = levelNumber();
    setInfo(n ? "Level " + std::to_string(n) + " complete" : "Level complete");
}

}  // namespace wm::shell
