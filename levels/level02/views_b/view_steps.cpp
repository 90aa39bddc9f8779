#include "levels/level02/views_b/view_steps.h"

#include "levels/level02/game_mc2.h"

namespace wm::levels::level02 {

void bindClipFrame(const rt::ClipPtr& clip, int frame, ClipStep step) {
    if (!clip || frame < 1 || frame > clip->totalFrames()) return;
    // weak: a clip that held itself through its own scripts would never be freed
    rt::WeakClip weak = clip;
    clip->addFrameScript(frame, [weak, step = std::move(step)] {
        if (rt::ClipPtr c = weak.lock()) step(c);
    });
}

}  // namespace wm::levels::level02
