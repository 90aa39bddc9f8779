/*
 * Turns the scroll bar's fraction into a vertical slide of the container.
 * ScrollbarContentExampleView binds a bar with a callback into update, which looks the container
 * up afresh, gets its target y from offsetFor, records it in the host and starts a tween towards
 * it.
 */
#include "kit/scroll_list/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "kit/host/play_host.h"
#include "runtime/tween/tween.h"
#include "runtime/ui/scroll_bar.h"
#include "shell/contract/platform_services.h"

namespace wm::kit {

ScrollList::ScrollList(PlayHost& host) : host_(host) {}

// Defined here, where ScrollBar is a complete type: the header only declares it, and unique_ptr
// cannot delete it there.
ScrollList::~ScrollList() = default;

double ScrollList::offsetFor(double containerHeight, double fraction) {
    // a container shorter than the window has nothing to scroll: it stays where it rests
    const double hidden = std::max(0.0, containerHeight - kShown);
    // Height 1001 at fraction 0.5: 201 hidden, 100.5 wanted, so y is -101.
    return -std::floor(hidden * fraction + 0.5);
}

void ScrollList::ScrollbarContentExampleView() {
    // Dropped before the lookup, so a missing clip leaves no bar from an earlier game.
    mcScrollbar_.reset();
    rt::ClipPtr graphics = host_.child("_mcScrollbar");
    if (!graphics) return;
    std::string why;
    mcScrollbar_ = rt::ScrollBar::bind(graphics, [this](double f) { update(f); }, &why);
    if (!mcScrollbar_) host_.warn("scroll list: " + why);
}

void ScrollList::update(double fraction) {
    rt::ClipPtr container = host_.child("mcContent/mcContainer");
    if (!container) return;
    const double offset = offsetFor(container->height(), fraction);
    // The host holds the target at once, while the clip is still on its way there.
    host_.scrollOffset() = offset;
    host_.platformServices().tweens.tween(container, rt::TweenProp::Y, offset, 0.5, rt::Ease::ExpoOut);
}

}  // namespace wm::kit
