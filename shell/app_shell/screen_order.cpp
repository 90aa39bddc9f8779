#include "shell/app_shell/screen_order.h"

#include <algorithm>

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

void record(std::vector<rt::ClipPtr>& shown, const rt::ClipPtr& clip) {
    if (clip && std::find(shown.begin(), shown.end(), clip) == shown.end()) shown.push_back(clip);
}

}  // namespace wm::shell
