/*
 * Shows a text box and arms its close button, whose click hides the box and records that it was
 * closed.
 */
#include "levels/level01/close_views_1/view_steps.h"

#include "levels/level01/game_mc1.h"

namespace wm::levels::level01 {

using rt::EventType;

void showTextBox(GameMc1& g, const rt::ClipPtr& box, const char* closedFlag) {
    if (!box) return;
    box->setVisible(true);
    rt::ClipPtr close = box->child("clsbn");
    if (!close) return;
    close->setButtonMode(true);
    // The listener belongs to a button inside the box, so a strong pointer to the box would keep
    // both alive in a cycle.
    rt::WeakClip weak = box;
    // Removed under the same key first, so showing the box again does not stack a second listener.
    close->removeEventListener(EventType::Click, "clsbn");
    // Only the pointer closedFlag is captured, so its text must outlive the button; a literal or a
    // constant does.
    close->addEventListener(EventType::Click, "clsbn", [&g, weak, closedFlag](rt::Event&) {
        if (rt::ClipPtr b = weak.lock()) b->setVisible(false);
        g.setFlag(closedFlag);
    });
}

}  // namespace wm::levels::level01
