// Spreading a scene's clips over its area: rows of about the area's shape, the spare room shared
// out between the rows and between the clips of a row, so that hotspots stand well apart.
#pragma once

#include <vector>

#include "tools/levelpkg/engine/layout.h"

namespace wm::tools {

// A place for each box (only its size is read), in the same order. Boxes that do not fit the area
// side by side come out packed from the top left instead, the tallest first and those marked late
// (popups, which keep out of the way of what opens over the scene) after all others; the caller
// checks what they overlap.
std::vector<Box> spreadOver(const std::vector<Box>& sizes, const Box& area, double gap,
                            const std::vector<bool>& late = {});

}  // namespace wm::tools
