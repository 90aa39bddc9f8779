// Finding room for boxes: the first free place, top to bottom and left to right, that keeps a gap
// to every box already there.
#pragma once

#include <optional>
#include <vector>

namespace wm::tools {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

bool overlaps(const Box& a, const Box& b, double gap = 0);

// A place for a w by h box inside area that keeps gap to every box of taken; nothing when none.
std::optional<Box> findRoom(double w, double h, const Box& area, const std::vector<Box>& taken, double gap);

}  // namespace wm::tools
