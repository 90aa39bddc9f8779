/*
 * Sets button mode behind a null check, so callers can pass a child lookup unchecked.
 */
#include "levels/level01/rooms/frame_steps.h"

namespace wm::levels::level01 {

void showAsButton(const rt::ClipPtr& hotspot) {
    if (hotspot) hotspot->setButtonMode(true);
}

}  // namespace wm::levels::level01
