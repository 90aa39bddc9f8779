// Close views that hold nothing but their back arrow: the kit has recorded the resume point.
#pragma once

#include "levels/level10/common/lock_views.h"

namespace wm::levels::level10 {

template <class Game>
void backArrowOnly(Game& g, const char* view) {
    setBack(g, view);
}

}  // namespace wm::levels::level10
