// Where each close view's back arrow leads.
#pragma once

namespace wm::levels::level10 {

// The room (or view) the back arrow of "zoom<n>" leads to; nullptr for a label not a close view.
const char* backFrameOf(const char* view);

}  // namespace wm::levels::level10
