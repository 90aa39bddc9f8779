#include "tools/levelpkg/engine/layout.h"

#include <algorithm>

namespace wm::tools {

bool overlaps(const Box& a, const Box& b, double gap) {
    return a.x < b.right() + gap && b.x < a.right() + gap && a.y < b.bottom() + gap && b.y < a.bottom() + gap;
}

// Candidates are the area's corner and the places right of and below each box already there; the
// topmost, then leftmost, that fits wins. Few boxes per scene, so the square cost is nothing.
std::optional<Box> findRoom(double w, double h, const Box& area, const std::vector<Box>& taken, double gap) {
    struct Spot {
        double x, y;
    };
    std::vector<Spot> spots{{area.x, area.y}};
    for (const Box& t : taken) {
        spots.push_back({t.right() + gap, std::max(area.y, t.y)});
        spots.push_back({std::max(area.x, t.x), t.bottom() + gap});
        spots.push_back({area.x, t.bottom() + gap});
    }
    std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    for (const Spot& s : spots) {
        const Box b{s.x, s.y, w, h};
        if (b.x < area.x || b.y < area.y || b.right() > area.right() || b.bottom() > area.bottom()) continue;
        if (std::none_of(taken.begin(), taken.end(), [&](const Box& t) { return overlaps(b, t, gap); })) return b;
    }
    return std::nullopt;
}

}  // namespace wm::tools
