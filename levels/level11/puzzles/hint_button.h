// Level 11's hint buttons, one row each, on the kit's hint button (kit/scene/hint_button.h).
#pragma once

#include "kit/scene/hint_button.h"

namespace wm::levels::level11 {

// The hint button of a close view ("zoom34", "zoom63", "zoom67"); null when it has none.
const kit::HintButton* hintButtonOf(const char* view);

}  // namespace wm::levels::level11
