// Where each close view's back arrow leads: every close-view handler sets backFrame from here.
#pragma once

#include <string_view>

namespace wm::levels::level06 {

// The room view of close view "zoom<n>"; nullptr for a label that is not a close view of level 6.
const char* backFrameOf(std::string_view label);

}  // namespace wm::levels::level06
