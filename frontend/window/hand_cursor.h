// Whether the pointer at p stands over a button: its target or an ancestor has buttonMode.
#pragma once

#include "runtime/display/geometry.h"

namespace wm::rt {
class Stage;
}

namespace wm::frontend {

bool wantsHandCursor(const rt::Stage& stage, rt::Point p);

}  // namespace wm::frontend
