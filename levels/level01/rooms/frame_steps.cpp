#include "levels/level01/rooms/frame_steps.h"

namespace wm::levels::level01 {

void onFrame(const rt::ClipPtr& clip, int frame, std::function<void()> step) {
    if (!clip || frame < 1 || frame > clip->totalFrames()) return;
    clip->addFrameScript(frame, std::move(step));
}

void bindStageSteps(GameMc1& game, const rt::ClipPtr& clip, std::span<const StageStep> steps) {
    if (!clip) return;
    for (const StageStep& s : steps)
        if (auto f = clip->frameOf(s.label)) clip->addFrameScript(*f, [&game, step = s.step] { step(game); });
}

void showAsButton(const rt::ClipPtr& hotspot) {
    if (hotspot) hotspot->setButtonMode(true);
}

}  // namespace wm::levels::level01
