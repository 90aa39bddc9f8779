// Private state of a Stage, shared by the display sources only.
#pragma once

#include <optional>

#include "runtime/display/stage.h"

namespace wm::rt {

struct Stage::Impl {
    WeakClip pressed;  // what took the last mouse down, for click
    WeakClip dragged;
    Point dragOffset;  // clip position minus pointer, in the clip's parent space
    std::optional<Rect> dragBounds;
};

}  // namespace wm::rt
