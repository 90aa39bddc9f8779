#include "shell/app_shell/screen_order.h"

#include <algorithm>
#include <cmath>

namespace wm::shell {

void addOnTop(const rt::ClipPtr& parent, const rt::ClipPtr& clip) {
    if (parent && clip) parent->addChild(clip);
}

void takeOff(const rt::ClipPtr& clip) {
    if (clip) clip->removeFromParent();
}

void takeOffAll(const std::vector<rt::ClipPtr>& shown) {
    for (const auto& c : shown) takeOff(c);
}

void shieldStage(const rt::ClipPtr& clip, const std::string& name, double stageWidth, double stageHeight) {
    if (!clip) return;
    rt::ClipPtr shield = clip->child(name);
    if (!shield) {
        shield = rt::Clip::create(name);
        shield->setAlpha(0);
        clip->addChildAt(shield, 0);
    }
    // the screen's own children, placed again by its timeline, may have come in below it
    clip->setChildIndex(shield, 0);
    const rt::Point a = clip->globalToLocal({0, 0}), b = clip->globalToLocal({stageWidth, stageHeight});
    shield->setX(std::min(a.x, b.x));
    shield->setY(std::min(a.y, b.y));
    shield->setShape(rt::RectDesc{0, 0, std::abs(b.x - a.x), std::abs(b.y - a.y)});
}

void record(std::vector<rt::ClipPtr>& shown, const rt::ClipPtr& clip) {
    if (clip && std::find(shown.begin(), shown.end(), clip) == shown.end()) shown.push_back(clip);
}

}  // namespace wm::shell
