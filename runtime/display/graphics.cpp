/*
 * Turns pen moves into stored segments, each keeping the style in force when it was added.
 */
#include "runtime/display/clip.h"

namespace wm::rt {

void Graphics::lineStyle(double width, uint32_t color, double alpha) {
    width_ = width;
    color_ = color;
    alpha_ = alpha;
}

void Graphics::moveTo(double x, double y) { pen_ = {x, y}; }

void Graphics::lineTo(double x, double y) {
    Point to{x, y};
    segments_.push_back({pen_, to, width_, color_, alpha_});
    pen_ = to;
}

void Graphics::clear() {
    segments_.clear();
    // The pen returns to the origin, but the line style stays.
    pen_ = {};
}

}  // namespace wm::rt
