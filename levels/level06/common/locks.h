// Level 6's dial locks as the kit's scene engines read them: a row's lock is its view's.
#pragma once

#include <optional>

#include "kit/scene/stateful_views.h"

namespace wm::levels::level06 {

std::optional<kit::LockSpec> lockOfView(const kit::StatefulClip& row);

}  // namespace wm::levels::level06
