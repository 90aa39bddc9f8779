#include "kit/puzzles/puzzle_steps.h"

#include "kit/puzzles/puzzle_host.h"
#include "kit/scene/clip_steps.h"

namespace wm::kit {

rt::ClipPtr numbered(const rt::ClipPtr& clip, const char* stem, int k) {
    return clip ? clip->child(stem + std::to_string(k)) : nullptr;
}

void disarmClick(const rt::ClipPtr& clip, const std::string& key) {
    if (!clip) return;
    clip->removeEventListener(rt::EventType::Click, key);
    clip->setButtonMode(false);
}

bool inCloseView(const PuzzleHost& host, const char* view) {
    if (!view) return true;
    const rt::ClipPtr level = host.levelClip();
    return level && level->currentLabel() == view;
}

void offerPuzzleReward(PuzzleHost& host, const rt::ClipPtr& clip, const PuzzleReward& reward) {
    if (!reward.child || !reward.takenFlag) return;
    const rt::ClipPtr child = clip ? clip->child(reward.child) : nullptr;
    if (!child) {
        host.warn(std::string("no child ") + reward.child + " to offer item " + std::to_string(reward.picture));
        return;
    }
    host.offerReward(child, reward.picture, reward.takenFlag, reward.reg);
}

void armPuzzleSkip(PuzzleHost& host, const rt::ClipPtr& clip, const PuzzleSkip& skip, const std::string& skipKey,
                   std::function<void()> onSkipped) {
    const rt::ClipPtr button = clip && skip.child ? clip->child(skip.child) : nullptr;
    if (!button) return;
    disarmClick(button, skip.key);
    const bool shown = !skip.clueFlag || host.flag(skip.clueFlag);
    button->setVisible(shown);
    if (!shown) return;
    armClick(button, skip.key, [&host, skipKey, onSkipped = std::move(onSkipped)] {
        host.skipcallfunction(onSkipped, skipKey);
    });
}

}  // namespace wm::kit
