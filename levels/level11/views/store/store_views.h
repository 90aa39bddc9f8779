// The store's box of the gas tube rod, bound in the close view zoom62 and in the store.
#pragma once

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc11;
}

namespace wm::levels::level11 {

// The box of the gas tube rod on a box7: the close view's, or the store's copy, which plays the
// same. Opened by the rod, its key hole i1 takes key 64 and gives the file.
void bindGasRodBox(GameMc11& g, const rt::ClipPtr& box7);

}  // namespace wm::levels::level11
