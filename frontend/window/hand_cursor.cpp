/*
 * Walks from the clip under the point up through its parents, so art inside a button counts.
 */
#include "frontend/window/hand_cursor.h"

#include "runtime/display/stage.h"

namespace wm::frontend {

bool wantsHandCursor(const rt::Stage& stage, rt::Point p) {
    rt::ClipPtr target = stage.hitTarget(p);
    for (const rt::Clip* c = target.get(); c; c = c->parent())
        if (c->buttonMode()) return true;
    return false;
}

}  // namespace wm::frontend
