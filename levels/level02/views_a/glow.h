// The white glow that marks the tiles the puzzles of these views are moving.
#pragma once

#include "runtime/display/clip.h"

namespace wm::levels::level02 {

// White (16777215), alpha 1, blur 10 by 10, outer; the glow's default strength.
rt::GlowFilter tileGlow();

}  // namespace wm::levels::level02
