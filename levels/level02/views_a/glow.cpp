/*
 * Builds the glow afresh on each call, so callers can change their copy.
 */
#include "levels/level02/views_a/glow.h"

namespace wm::levels::level02 {

rt::GlowFilter tileGlow() {
    rt::GlowFilter glow;
    glow.color = 16777215;
    glow.alpha = 1;
    glow.blurX = 10;
    glow.blurY = 10;
    glow.inner = false;
    return glow;
}

}  // namespace wm::levels::level02
