// The words a package draws over a symbol's box (its "label"): the stand-in art's own marking of
// what a clip is for, drawn by the window like the box itself.
#pragma once

#include "frontend/window/paint_shapes.h"
#include "frontend/window/text_cache.h"

namespace wm::rt {
class Clip;
struct TextDesc;
}  // namespace wm::rt

namespace wm::frontend {

// The label of the clip's symbol, or null (a clip made by code, a symbol without one).
const rt::TextDesc* symbolLabel(const rt::Clip& c);

// Draws c's label in the space m maps from, at the clip's alpha. Nothing for a clip without one.
void drawSymbolLabel(PaintTarget& target, TextCache& text, const rt::Clip& c, const rt::Matrix& m, double alpha);

}  // namespace wm::frontend
