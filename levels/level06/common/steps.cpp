#include "levels/level06/common/steps.h"

#include "levels/level06/game_mc6.h"

namespace wm::levels::level06 {

void toLabel(const rt::ClipPtr& clip, const std::string& label) {
    if (clip && clip->hasLabel(label)) clip->gotoAndStop(label);
}

void toFrame(const rt::ClipPtr& clip, int frame) {
    if (clip) clip->gotoAndStop(frame > 0 ? frame : clip->totalFrames());
}

void stopAndUnlock(GameMc6& g, const rt::ClipPtr& clip) {
    clip->stop();
    g.enabletrue();
}

void hideOnce(GameMc6& g, const rt::ClipPtr& clip, const char* flag) {
    if (clip && flag && g.flag(flag)) clip->setVisible(false);
}

void showHoles(GameMc6& g, const rt::ClipPtr& clip, int n, const std::string& flagStem, const char* stem) {
    if (!clip) return;
    for (int k = 1; k <= n; ++k)
        if (rt::ClipPtr hole = clip->child(stem + std::to_string(k)))
            hole->setAlpha(g.flag(flagStem + std::to_string(k)) ? 1 : 0);
}

}  // namespace wm::levels::level06
