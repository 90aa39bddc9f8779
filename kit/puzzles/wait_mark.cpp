// The package's "Locked until ..." words on a lock, shown only while the lock does not answer yet.
#include <algorithm>

#include "kit/game/game_mc.h"
#include "kit/manifest/clip_needs.h"

namespace wm::kit {

void GameMc::markWait(const rt::ClipPtr& lock, std::vector<std::string> untilSet) {
    if (!lock) return;
    std::erase_if(untilSet, [](const std::string& f) { return f.empty(); });
    // one mark a clip, the latest binding's; marks of clips gone with their frames go too
    std::erase_if(waitMarks_, [&](const WaitMark& m) {
        const rt::ClipPtr c = m.lock.lock();
        return !c || c == lock;
    });
    waitMarks_.push_back({lock, std::move(untilSet)});
    showWaitMarks();
}

void GameMc::showWaitMarks() {
    for (const WaitMark& m : waitMarks_) {
        const rt::ClipPtr lock = m.lock.lock();
        const rt::ClipPtr mark = lock ? lock->child(kWaitMark) : nullptr;
        if (!mark) continue;
        mark->setVisible(std::any_of(m.untilSet.begin(), m.untilSet.end(), [this](const std::string& f) { return !flag(f); }));
    }
}

}  // namespace wm::kit
